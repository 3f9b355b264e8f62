// The enclosure pass-through, the enclosure table's configuration block and
// protocol, the door lock state and the element state reads, on the
// example world: host 0 family 4, host 1 family 6 with a SAF-TE enclosure,
// host 2 family 8 with an SES one, host 3 the R100.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "library/api/api_enclosure_access.h"
#include "library/api/api_enclosures.h"
#include "library/api/object_id_codec.h"
#include "library/dispatch/dispatch_enclosures.h"
#include "library/messages/last_error.h"
#include "library/os/library_context.h"
#include "sim/emulated_world_fixture.h"
#include "sim/example_world.h"

namespace {

constexpr int kR300 = 0, kSafte = 1, kSes = 2, kR100 = 3;

class EnclosureAccess : public EmulatedWorldFixture {
 protected:
  void SetUp() override { world_ = MakeExampleWorld(); }
  // Installs the world and lists the host's one enclosure.
  KQ_ObjectId Enclosure(int host) {
    Install();
    KQ_ShortIdList list;
    const KQ_ObjectId c = ControllerId(host);
    EXPECT_EQ(0, get_enclosure_list(c.lo(), c.hi(), &list));
    EXPECT_EQ(1, list.count);
    requests_.clear();
    clear_last_error();
    return list.ids[0];
  }
  EmuEnclosure& Emu(int host) { return world_.Controller(host)->enclosures[0]; }
  // The last SCSI pass-through request (opcode 0x10).
  const SeenRequest* LastPassThrough() const {
    for (auto r = requests_.rbegin(); r != requests_.rend(); ++r)
      if (r->control == 0x108 && r->packet()[0] == 0x10) return &*r;
    return nullptr;
  }
  size_t PassThroughs() const {
    size_t n = 0;
    for (const SeenRequest& r : requests_) n += r.control == 0x108 && r.packet()[0] == 0x10;
    return n;
  }
  static uint32_t LibraryCode() { return last_error().library_code; }
  static uint32_t ControllerCode() { return last_error().controller_code; }
};

TEST_F(EnclosureAccess, InquiryThroughBothProtocols) {
  world_.Controller(kSafte)->enclosures[0].position = 3;
  for (int host : {kSes, kSafte}) {
    const KQ_ObjectId e = Enclosure(host);
    uint8_t cdb[16] = {0x12, 0, 0, 0, 0xFF};
    uint8_t data[256] = {};
    ASSERT_EQ(0, send_scsi_command(e.lo(), e.hi(), cdb, data, sizeof data)) << host;
    const SeenRequest* r = LastPassThrough();
    ASSERT_NE(nullptr, r);
    if (host == kSes) {
      EXPECT_EQ(0x0D, data[0] & 0x1F);
      EXPECT_EQ(0, std::memcmp(data + 8, "KQENCL  ", 8));
      EXPECT_EQ(64, r->packet()[1]);
      EXPECT_EQ(0, emu_bytes::Get16(r->packet(), 2));
      EXPECT_EQ(0x00, cdb[1]);
    } else {
      // The SAF-TE position travels in the LUN bits, also those of CDB
      // byte 1, and the caller sees the CDB as it went.
      EXPECT_EQ(0, std::memcmp(data + 44, "SAF-TE", 6));
      EXPECT_EQ(0x40, r->packet()[1]);
      EXPECT_EQ(0x3000, emu_bytes::Get16(r->packet(), 2));
      EXPECT_EQ(0x60, r->packet()[9]);
      EXPECT_EQ(0x60, cdb[1]);
    }
    EXPECT_EQ(16, r->packet()[5]);
    EXPECT_EQ(256u, r->length());
  }
}

// A unit's ID addresses the unit's own target, with LUN 0; the emulator
// has no unit targets, and its refusal comes back.
TEST_F(EnclosureAccess, UnitTargetAndItsRefusal) {
  Install();
  KQ_ObjectId unit = KQ_ObjectId::Empty();
  ASSERT_EQ(0, make_unit_id(kR300, 0xFF, 1, 0xFF, 0xFF, &unit));
  requests_.clear();
  uint8_t cdb[16] = {0x00};
  EXPECT_EQ(-1, send_enclosure_scsi_command_no_sense(unit.lo(), unit.hi(), cdb, nullptr, 0));
  EXPECT_EQ(0x10Au, ControllerCode());
  const SeenRequest* r = LastPassThrough();
  ASSERT_NE(nullptr, r);
  EXPECT_EQ(1, r->packet()[1]);
  EXPECT_EQ(0, emu_bytes::Get16(r->packet(), 2));
  EXPECT_EQ(0, emu_bytes::Get16(r->packet(), 6));
  EXPECT_EQ(0u, r->length());
}

TEST_F(EnclosureAccess, StatusAndSense) {
  const KQ_ObjectId e = Enclosure(kSes);
  const uint8_t ready[6] = {0x00};
  uint8_t status = 0xEE, sense[32];
  std::memset(sense, 0xEE, sizeof sense);
  ASSERT_EQ(0, send_scsi_command_with_sense(e.lo(), e.hi(), ready, 6, &status, sense,
                                            sizeof sense, nullptr, 0));
  EXPECT_EQ(0, status);
  EXPECT_EQ(0xEE, sense[0]);  // nothing to report, nothing copied
  const uint8_t request_sense[6] = {0x03, 0, 0, 0, 18};
  uint8_t data[18] = {};
  ASSERT_EQ(0, send_enclosure_scsi_command(e.lo(), e.hi(), request_sense, 6, &status, sense,
                                           sizeof sense, data, sizeof data));
  EXPECT_EQ(0x70, data[0]);
  EXPECT_EQ(0, data[2] & 0x0F);
  // An opcode no enclosure knows: CHECK CONDITION, ILLEGAL REQUEST,
  // invalid command operation code.
  const uint8_t unknown[10] = {0x28};
  EXPECT_EQ(-1, send_scsi_command_with_sense(e.lo(), e.hi(), unknown, 10, &status, sense, 8,
                                             nullptr, 0));
  EXPECT_EQ(0x02, status);
  EXPECT_EQ(0x70, sense[0]);
  EXPECT_EQ(0x05, sense[2] & 0x0F);
  EXPECT_EQ(0xEE, sense[8]);  // no more than the size given
}

TEST_F(EnclosureAccess, PassThroughRefusals) {
  const KQ_ObjectId ses = Enclosure(kSes);
  const KQ_ObjectId safte = Enclosure(kSafte);
  KQ_ObjectId fan = KQ_ObjectId::Empty();
  ASSERT_EQ(0, make_fan_id(ses.lo(), ses.hi(), 0, &fan));
  KQ_ObjectId r300 = ses, r100 = ses, missing = ses;
  r300.bytes[1] = kR300;
  r100.bytes[1] = kR100;
  missing.bytes[1] = 9;
  const uint8_t cdb6[6] = {0x00};
  uint8_t status = 0, sense[8];
  struct Case {
    const char* name;
    KQ_ObjectId id;
    uint32_t cdb_length;
    uint32_t code;  // 0: record untouched
  } with_sense[] = {
      {"fan ID", fan, 6, 0x5C},          {"family 6", safte, 6, 0x02},
      {"family 4", r300, 6, 0x02},       {"family 3", r100, 6, 0x02},
      {"no controller", missing, 6, 0},  {"CDB length 0", ses, 0, 0x7A},
      {"CDB length 17", ses, 17, 0x7A},
  };
  for (const Case& c : with_sense) {
    record_library_error(0x55);
    requests_.clear();
    EXPECT_EQ(-1, send_scsi_command_with_sense(c.id.lo(), c.id.hi(), cdb6, c.cdb_length, &status,
                                               sense, sizeof sense, nullptr, 0))
        << c.name;
    EXPECT_EQ(c.code != 0 ? c.code : 0x55u, LibraryCode()) << c.name;
    EXPECT_EQ(0u, PassThroughs()) << c.name;
  }
  // The plain pass-through serves family 4 as well, but not the R100; a
  // CDB is needed, and data for a length.
  uint8_t cdb[16] = {0x12, 0, 0, 0, 36};
  uint8_t data[36];
  struct Plain {
    const char* name;
    KQ_ObjectId id;
    uint8_t* cdb;
    void* data;
    uint32_t code;
  } plain[] = {
      {"family 3", r100, cdb, data, 0x02},
      {"no CDB", ses, nullptr, data, 0x7A},
      {"length without data", ses, cdb, nullptr, 0x7A},
  };
  for (const Plain& c : plain) {
    requests_.clear();
    EXPECT_EQ(-1, send_scsi_command(c.id.lo(), c.id.hi(), c.cdb, c.data, sizeof data)) << c.name;
    EXPECT_EQ(c.code, LibraryCode()) << c.name;
    EXPECT_EQ(0u, PassThroughs()) << c.name;
  }
  requests_.clear();
  EXPECT_EQ(-1, send_scsi_command(r300.lo(), r300.hi(), cdb, data, sizeof data));
  EXPECT_EQ(0x10Au, ControllerCode());  // sent: family 4 has no enclosure there
  EXPECT_EQ(1u, PassThroughs());
}

TEST_F(EnclosureAccess, ConfigurationBlockIsTheControllers) {
  Install();
  std::vector<uint8_t> block(1024), back(1024, 0xEE);
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i * 7 + 1);
  const KQ_ObjectId ses = ControllerId(kSes), safte = ControllerId(kSafte);
  ASSERT_EQ(0, set_enclosure_config_block(ses.lo(), ses.hi(), block.data()));
  ASSERT_EQ(0, get_enclosure_parameter3_data(ses.lo(), ses.hi(), back.data()));
  EXPECT_EQ(block, back);
  EXPECT_EQ(block, Param(kSes, 8, 3));
  // Another controller keeps its own.
  ASSERT_EQ(0, get_enclosure_config_block(safte.lo(), safte.hi(), back.data()));
  EXPECT_EQ(std::vector<uint8_t>(1024, 0), back);
  uint8_t protocol = 9;
  ASSERT_EQ(0, get_controller_enclosure_protocol(safte.lo(), safte.hi(), &protocol));
  EXPECT_EQ(0, protocol);
  ASSERT_EQ(0, get_controller_enclosure_protocol(ses.lo(), ses.hi(), &protocol));
  EXPECT_EQ(1, protocol);
  for (int host : {kR300, kR100}) {
    const KQ_ObjectId c = ControllerId(host);
    requests_.clear();
    EXPECT_EQ(-1, set_enclosure_config_block(c.lo(), c.hi(), block.data())) << host;
    EXPECT_EQ(0x02u, LibraryCode()) << host;
    EXPECT_EQ(-1, get_controller_enclosure_protocol(c.lo(), c.hi(), &protocol)) << host;
    EXPECT_TRUE(requests_.empty()) << host;
  }
}

// The door lock state: SAF-TE writes it into the global flags under the
// driver lock, SES takes it for an existing door without a word to it.
TEST_F(EnclosureAccess, DoorLockState) {
  for (int host : {kSafte, kSes}) world_.Controller(host)->enclosures[0].elements.push_back(
      EmuElement{5, {1, 0, 0, 0}, -1, 0});
  const KQ_ObjectId safte = Enclosure(kSafte);
  const KQ_ObjectId ses = Enclosure(kSes);
  KQ_LibraryContext* context = library_context();
  KQ_ObjectId door = KQ_ObjectId::Empty(), alarm = KQ_ObjectId::Empty();
  ASSERT_EQ(0, make_door_id(safte.lo(), safte.hi(), 0, &door));
  ASSERT_EQ(0, make_alarm_id(safte.lo(), safte.hi(), 0, &alarm));
  ASSERT_EQ(0, dispatch_set_door_lock_state(context, door.lo(), door.hi(), 0x101));
  EXPECT_EQ(1, Emu(kSafte).elements.back().status[3] & 0x01);
  EXPECT_EQ(0x0400, Emu(kSafte).global_flags & 0x0400);
  EXPECT_EQ(0, world_.Controller(kSafte)->lock.pid);
  int32_t state = 0;
  ASSERT_EQ(0, get_door_lock_state(door.lo(), door.hi(), &state));
  EXPECT_EQ(1, state);
  // Sounding the alarm writes the flags again; the door stays locked.
  ASSERT_EQ(0, enable_alarm_sound(alarm.lo(), alarm.hi()));
  EXPECT_EQ(1, Emu(kSafte).elements.back().status[3] & 0x01);
  ASSERT_EQ(0, dispatch_set_door_lock_state(context, door.lo(), door.hi(), 0));
  EXPECT_EQ(0, Emu(kSafte).elements.back().status[3] & 0x01);
  EXPECT_EQ(1, Emu(kSafte).global_flags & 0x01);

  KQ_ObjectId ses_door = KQ_ObjectId::Empty();
  ASSERT_EQ(0, make_door_id(ses.lo(), ses.hi(), 0, &ses_door));
  requests_.clear();
  EXPECT_EQ(0, dispatch_set_door_lock_state(context, ses_door.lo(), ses_door.hi(), 1));
  EXPECT_EQ(0u, PassThroughs());

  KQ_ObjectId second = door, past = door, r300 = door, fan = KQ_ObjectId::Empty();
  second.bytes[2] = 1;
  past.bytes[2] = 0xFF;
  r300.bytes[1] = kR300;
  ASSERT_EQ(0, make_fan_id(safte.lo(), safte.hi(), 0, &fan));
  KQ_ObjectId ses_second = ses_door;
  ses_second.bytes[2] = 1;
  const struct {
    const char* name;
    KQ_ObjectId id;
    uint32_t code;
  } refused[] = {{"second SAF-TE door", second, 0x62}, {"door 0xFF", past, 0x62},
                 {"second SES door", ses_second, 0x62}, {"fan ID", fan, 0x5E},
                 {"family 4", r300, 0x02}};
  for (const auto& c : refused) {
    const uint32_t before = static_cast<uint32_t>(world_.Controller(kSafte)->lock.pid);
    EXPECT_EQ(-1, dispatch_set_door_lock_state(context, c.id.lo(), c.id.hi(), 1)) << c.name;
    EXPECT_EQ(c.code, LibraryCode()) << c.name;
    EXPECT_EQ(before, static_cast<uint32_t>(world_.Controller(kSafte)->lock.pid)) << c.name;
  }
  EXPECT_EQ(0, Emu(kSafte).elements.back().status[3] & 0x01);
}

// get_fan_state and get_power_supply_state read what the status reads do.
TEST_F(EnclosureAccess, ElementStatesAreTheStatuses) {
  EmuEnclosure& e = world_.Controller(kSes)->enclosures[0];
  for (EmuElement& el : e.elements) {
    if (el.type == 3) el.status[3] = 0x10;  // a fan that is off
    if (el.type == 2) el.status[0] = 5;     // a power supply not installed
  }
  const KQ_ObjectId ses = Enclosure(kSes);
  KQ_ObjectId fan = KQ_ObjectId::Empty(), supply = KQ_ObjectId::Empty();
  ASSERT_EQ(0, make_fan_id(ses.lo(), ses.hi(), 1, &fan));
  ASSERT_EQ(0, make_power_supply_id(ses.lo(), ses.hi(), 0, &supply));
  int32_t status = -1, state = -1;
  ASSERT_EQ(0, get_fan_status(fan.lo(), fan.hi(), &status));
  ASSERT_EQ(0, get_fan_state(fan.lo(), fan.hi(), &state));
  EXPECT_EQ(3, state);
  EXPECT_EQ(status, state);
  ASSERT_EQ(0, get_power_supply_state(supply.lo(), supply.hi(), &state));
  EXPECT_EQ(2, state);
  EXPECT_EQ(-1, get_fan_state(supply.lo(), supply.hi(), &state));
  EXPECT_EQ(0x5Du, LibraryCode());
  EXPECT_EQ(-1, get_power_supply_state(fan.lo(), fan.hi(), &state));
  EXPECT_EQ(0x75u, LibraryCode());
}

}  // namespace
