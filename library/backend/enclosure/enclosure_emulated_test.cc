// Enclosure services on the emulator's enclosures: the list and its IDs,
// element mapping over LUNs, sense data, and the SAF-TE writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "library/api/api_enclosures.h"
#include "library/api/api_unit_settings.h"
#include "library/api/object_id_codec.h"
#include "library/backend/enclosure/enclosure_transport.h"
#include "library/messages/last_error.h"
#include "sim/emulated_world_fixture.h"
#include "sim/example_world.h"

namespace {

class EnclosureOnEmulator : public EmulatedWorldFixture {
 protected:
  void SetUp() override {
    world_ = MakeExampleWorld();
    clear_last_error();
  }
  static KQ_ObjectId Controller(int host) {
    KQ_ObjectId id = KQ_ObjectId::Empty();
    id.bytes[0] = 1;
    id.bytes[1] = static_cast<uint8_t>(host);
    return id;
  }
  KQ_ShortIdList List(int host) {
    KQ_ShortIdList list;
    std::memset(&list, 0, sizeof list);
    const KQ_ObjectId c = Controller(host);
    EXPECT_EQ(0, get_enclosure_list(c.lo(), c.hi(), &list));
    return list;
  }
  EmuEnclosure& Enclosure(int host) { return world_.controllers[static_cast<size_t>(host)].enclosures[0]; }
};

TEST_F(EnclosureOnEmulator, ListIdsCarryProtocolKindAndLun) {
  Install();
  const KQ_ShortIdList ses = List(2);
  ASSERT_EQ(1, ses.count);
  EXPECT_EQ(4, ses.ids[0].bytes[0]);
  EXPECT_EQ(64, ses.ids[0].bytes[4]);
  EXPECT_EQ(0, ses.ids[0].bytes[5]);
  EXPECT_EQ(2, ses.ids[0].bytes[6]);
  EXPECT_EQ(1, ses.ids[0].bytes[7]);
  const KQ_ShortIdList safte = List(1);
  ASSERT_EQ(1, safte.count);
  EXPECT_EQ(0xFF, safte.ids[0].bytes[5]);
  EXPECT_EQ(0, safte.ids[0].bytes[7]);
}

// A SAF-TE enclosure's position travels in the LUN word, not the target.
TEST_F(EnclosureOnEmulator, SaftePositionIsFoundThroughTheLunWord) {
  Enclosure(1).position = 5;
  Install();
  const KQ_ShortIdList safte = List(1);
  ASSERT_EQ(1, safte.count);
  EXPECT_EQ(64 + 5, safte.ids[0].bytes[4]);
}

// Three LUNs of one target: the ID keeps the last, and fans are mapped
// to the LUN that holds them.
TEST_F(EnclosureOnEmulator, ElementsMapToTheirLun) {
  EmuEnclosure& e = Enclosure(2);
  e.luns = 3;
  for (int lun = 1; lun < 3; ++lun) {
    e.elements.push_back(EmuElement{0x0E, {1, 0, 0, 0}, -1, lun});
    e.elements.push_back(EmuElement{0x03, {1, 0, static_cast<int>(10 * lun), 0x21}, -1, lun});
  }
  Install();
  const KQ_ShortIdList list = List(2);
  ASSERT_EQ(1, list.count);
  EXPECT_EQ(1, list.ids[0].bytes[6]);
  EXPECT_EQ(2, list.ids[0].bytes[5]);
  KQ_ObjectId third = KQ_ObjectId::Empty();
  ASSERT_EQ(0, make_fan_id(list.ids[0].lo(), list.ids[0].hi(), 2, &third));
  EXPECT_EQ(1, third.bytes[5]);
  EXPECT_EQ(0, third.bytes[3]);
  int32_t rpm = 0, count = 0;
  ASSERT_EQ(0, get_fan_rpm(third.lo(), third.hi(), &rpm));
  EXPECT_EQ(100, rpm);
  ASSERT_EQ(0, get_fan_count(list.ids[0].lo(), list.ids[0].hi(), &count));
  EXPECT_EQ(4, count);
}

TEST_F(EnclosureOnEmulator, CheckConditionGivesStatusAndSense) {
  Install();
  const KQ_ShortIdList list = List(2);
  const uint8_t unknown[6] = {0xEE};
  uint8_t status = 0, sense[32] = {}, data[64] = {};
  EXPECT_EQ(-1, enclosure_scsi_command_sense(list.ids[0].lo(), list.ids[0].hi(), unknown, 6,
                                             &status, sense, sizeof sense, data, sizeof data, 0));
  EXPECT_EQ(0x02, status);
  EXPECT_EQ(0x70, sense[0]);
  EXPECT_EQ(0x05, sense[2] & 0x0F);
  EXPECT_EQ(0x20, sense[12]);
  EXPECT_EQ(-1, enclosure_scsi_command_sense(list.ids[0].lo(), list.ids[0].hi(), unknown, 0,
                                             &status, sense, sizeof sense, data, sizeof data, 0));
  EXPECT_EQ(0x7Au, last_error().library_code);
}

// The whole length travels in CDB bytes 6-8: a 2048-byte write carries
// its command instead of a length of 0.
TEST_F(EnclosureOnEmulator, SafteWritesOfTheWholeBufferArrive) {
  Install();
  const KQ_ShortIdList list = List(1);
  KQ_ObjectId alarm = KQ_ObjectId::Empty(), fan = KQ_ObjectId::Empty();
  ASSERT_EQ(0, make_alarm_id(list.ids[0].lo(), list.ids[0].hi(), 0, &alarm));
  ASSERT_EQ(0, make_fan_id(list.ids[0].lo(), list.ids[0].hi(), 1, &fan));
  ASSERT_EQ(0, enable_alarm_sound(alarm.lo(), alarm.hi()));
  EXPECT_EQ(1, Enclosure(1).global_flags & 1);
  EXPECT_EQ(0, world_.controllers[1].lock.pid);
  ASSERT_EQ(0, disable_alarm_sound(alarm.lo(), alarm.hi()));
  EXPECT_EQ(0, Enclosure(1).global_flags & 1);
  ASSERT_EQ(0, set_fan_speed_step(fan.lo(), fan.hi(), 7));
  EXPECT_EQ(4, Enclosure(1).elements[10].status[3] & 0x07);
}

TEST_F(EnclosureOnEmulator, SafteIdentityComesFromItsInquiry) {
  Install();
  const KQ_ShortIdList list = List(1);
  char vendor[9] = "........", product[17] = {}, revision[5] = "....";
  ASSERT_EQ(0, get_enclosure_vendor(list.ids[0].lo(), list.ids[0].hi(), vendor));
  ASSERT_EQ(0, get_enclosure_product_id(list.ids[0].lo(), list.ids[0].hi(), product));
  ASSERT_EQ(0, get_enclosure_product_revision(list.ids[0].lo(), list.ids[0].hi(), revision));
  EXPECT_STREQ("OXIN    ", vendor);
  EXPECT_STREQ("KQ-SATA-8BAY    ", product);
  EXPECT_STREQ("0102", revision);
}

TEST_F(EnclosureOnEmulator, HelpTextSizeQueryAndTooLongText) {
  Enclosure(2).help_text = std::string(3000, 'h');
  Install();
  const KQ_ShortIdList list = List(2);
  uint32_t size = 0;
  EXPECT_EQ(-1, get_enclosure_help_text(list.ids[0].lo(), list.ids[0].hi(), nullptr, &size));
  EXPECT_EQ(0x74u, last_error().library_code);
  EXPECT_EQ(2044u, size);  // what arrived of the page, not what it claims
  std::string text(size, '\0');
  ASSERT_EQ(0, get_enclosure_help_text(list.ids[0].lo(), list.ids[0].hi(), &text[0], &size));
  EXPECT_EQ(std::string(2044, 'h'), text);
}

TEST_F(EnclosureOnEmulator, ListOfAnOlderFamilyIsRefused) {
  Install();
  KQ_ShortIdList list;
  const KQ_ObjectId c = Controller(0);
  EXPECT_EQ(-1, get_enclosure_list(c.lo(), c.hi(), &list));
  EXPECT_EQ(0x02u, last_error().library_code);
}

}  // namespace

namespace {

// The host-wide list walks the controllers that carry enclosures.
TEST_F(EnclosureOnEmulator, AllEnclosuresOfEveryControllerInOneList) {
  Install();
  KQ_ShortIdList all;
  std::memset(&all, 0, sizeof all);
  ASSERT_EQ(0, get_all_enclosure_list(&all));
  ASSERT_EQ(2, all.count);
  EXPECT_EQ(4, all.ids[0].bytes[0]);
  EXPECT_EQ(4, all.ids[1].bytes[0]);
  EXPECT_NE(all.ids[0].bytes[1], all.ids[1].bytes[1]);
  EXPECT_EQ(0xFF, all.ids[2].bytes[0]);
  int32_t count = -1;
  ASSERT_EQ(0, get_all_enclosure_count(&count));
  EXPECT_EQ(2, count);
}

TEST_F(EnclosureOnEmulator, MoreEnclosuresThanTheListHoldsFail) {
  for (int position = 1; position < 16; ++position) {
    EmuEnclosure extra = Enclosure(2);
    extra.position = position;
    world_.controllers[2].enclosures.push_back(extra);
  }
  Install();
  KQ_ShortIdList all;
  std::memset(&all, 0xAB, sizeof all);
  EXPECT_EQ(-1, get_all_enclosure_list(&all));
  KQ_LastError record;
  get_last_error(&record);
  EXPECT_EQ(0x74u, record.library_code);
  EXPECT_EQ(0xAB, all.ids[0].bytes[0]);  // nothing written
  int32_t count = -1;
  EXPECT_EQ(-1, get_all_enclosure_count(&count));
  EXPECT_EQ(-1, count);
}

}  // namespace

namespace {

// Element indexes of the example world's SES enclosure (controller 2).
constexpr size_t kSesFan0 = 13;
constexpr size_t kSesSupply0 = 15;
constexpr size_t kSesAlarm = 19;

class SesControlOnEmulator : public EnclosureOnEmulator {
 protected:
  KQ_ObjectId Element(int (*make)(uint32_t, uint32_t, uint32_t, KQ_ObjectId*), uint32_t n) {
    const KQ_ShortIdList list = List(2);
    KQ_ObjectId id = KQ_ObjectId::Empty();
    EXPECT_EQ(0, make(list.ids[0].lo(), list.ids[0].hi(), n, &id));
    return id;
  }
  EmuElement& At(size_t index) { return Enclosure(2).elements[index]; }
};

// Mute is bit 6 of byte 3 both ways: the control bit written and the status
// bit read back and reported as MUTED.
TEST_F(SesControlOnEmulator, AlarmMuteIsBit6OfByte3WrittenAndRead) {
  At(kSesAlarm).status[0] = 3;     // non-critical: sounding
  At(kSesAlarm).status[3] = 0x01;  // its tone
  Install();
  const KQ_ObjectId alarm = Element(make_alarm_id, 0);
  int32_t status = -1;
  ASSERT_EQ(0, get_alarm_status(alarm.lo(), alarm.hi(), &status));
  EXPECT_EQ(1, status);  // ON
  ASSERT_EQ(0, disable_alarm_sound(alarm.lo(), alarm.hi()));
  EXPECT_EQ(0x41, At(kSesAlarm).status[3]);
  ASSERT_EQ(0, get_alarm_status(alarm.lo(), alarm.hi(), &status));
  EXPECT_EQ(3, status);  // MUTED
  ASSERT_EQ(0, enable_alarm_sound(alarm.lo(), alarm.hi()));
  EXPECT_EQ(0x01, At(kSesAlarm).status[3]);
  ASSERT_EQ(0, get_alarm_status(alarm.lo(), alarm.hi(), &status));
  EXPECT_EQ(1, status);
}

TEST_F(SesControlOnEmulator, AlarmNotInstalledIsRefused) {
  At(kSesAlarm).status[0] = 5;
  Install();
  const KQ_ObjectId alarm = Element(make_alarm_id, 0);
  EXPECT_EQ(-1, disable_alarm_sound(alarm.lo(), alarm.hi()));
  EXPECT_EQ(0x63u, last_error().library_code);
  EXPECT_EQ(0, At(kSesAlarm).status[3]);
}

// Elements that take a control write without acting on it: every verified
// write reports the failure instead of success.
TEST_F(SesControlOnEmulator, WritesAnElementIgnoresFail) {
  for (size_t index : {kSesFan0, kSesSupply0, kSesAlarm}) At(index).ignores_writes = true;
  At(kSesFan0).status[1] = 0x80;  // identify stuck on
  Install();
  const KQ_ObjectId fan = Element(make_fan_id, 0);
  const KQ_ObjectId supply = Element(make_power_supply_id, 0);
  const KQ_ObjectId alarm = Element(make_alarm_id, 0);
  EXPECT_EQ(-1, set_fan_speed_step(fan.lo(), fan.hi(), 5));
  EXPECT_EQ(0x80u, last_error().library_code);  // running, at its old speed
  EXPECT_EQ(-1, set_fan_identify(fan.lo(), fan.hi(), 0));
  EXPECT_EQ(0x02u, last_error().library_code);
  EXPECT_EQ(-1, disable_fan(fan.lo(), fan.hi()));
  EXPECT_EQ(0x02u, last_error().library_code);
  EXPECT_EQ(-1, disable_power_supply(supply.lo(), supply.hi()));
  EXPECT_EQ(0x02u, last_error().library_code);
  EXPECT_EQ(-1, disable_alarm_sound(alarm.lo(), alarm.hi()));
  EXPECT_EQ(0x02u, last_error().library_code);
  EXPECT_EQ(0x23, At(kSesFan0).status[3]);
  EXPECT_EQ(0x80, At(kSesFan0).status[1]);
  EXPECT_EQ(0x20, At(kSesSupply0).status[3]);
  EXPECT_EQ(0, At(kSesAlarm).status[3]);
}

TEST_F(SesControlOnEmulator, PowerSupplyOffAndOnAreTaken) {
  Install();
  const KQ_ObjectId supply = Element(make_power_supply_id, 0);
  int32_t status = -1;
  ASSERT_EQ(0, disable_power_supply(supply.lo(), supply.hi()));
  ASSERT_EQ(0, get_power_supply_status(supply.lo(), supply.hi(), &status));
  EXPECT_EQ(3, status);  // OFF
  ASSERT_EQ(0, enable_power_supply(supply.lo(), supply.hi()));
  ASSERT_EQ(0, get_power_supply_status(supply.lo(), supply.hi(), &status));
  EXPECT_EQ(0, status);
}

// Index of the SES enclosure's first temperature sensor.
constexpr size_t kSesTemp0 = 17;

// The SEND DIAGNOSTIC requests seen so far and how many elements each
// page selects.
std::vector<int> SelectedPerControlPage(const std::vector<SeenRequest>& requests) {
  std::vector<int> selected;
  for (const SeenRequest& r : requests) {
    if (r.control != 0x108 || (r.packet()[0] & 0x1F) != 0x10 || r.packet()[8] != 0x1D) continue;
    int n = 0;
    for (uint32_t at = 8; at + 4 <= r.length(); at += 4) n += (r.data()[at] & 0x80) ? 1 : 0;
    selected.push_back(n);
  }
  return selected;
}

// The identify check sets the identify on and back: every other bit of the
// element and every other element stay as they were, whatever their
// status bytes hold, and each write selects the checked element alone.
TEST_F(SesControlOnEmulator, IdentifyCheckLeavesEveryElementAsItWas) {
  using Make = int (*)(uint32_t, uint32_t, uint32_t, KQ_ObjectId*);
  struct Case {
    const char* name;
    size_t index;
    std::array<int, 4> status;
    Make make;
    uint32_t number;
  } const cases[] = {
      {"fan running, not asked on", kSesFan0, {1, 0, 110, 3}, make_fan_id, 0},
      {"fan asked on, stopped", kSesFan0, {1, 0, 0, 0x30}, make_fan_id, 0},
      {"fan predicting failure, disabled", kSesFan0, {0x61, 0, 110, 0x23}, make_fan_id, 0},
      {"the other fan reads bit 7 of byte 0", kSesFan0 + 1, {0x81, 0, 110, 3}, make_fan_id, 0},
      {"supply on, not asked on", kSesSupply0, {1, 0, 0, 0}, make_power_supply_id, 0},
      {"supply failed", kSesSupply0, {2, 0, 0, 0x40}, make_power_supply_id, 0},
      {"sensor failed", kSesTemp0, {2, 0x40, 45, 0}, make_temp_sensor_id, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world_ = MakeExampleWorld();
    std::copy(c.status.begin(), c.status.end(), At(c.index).status);
    requests_.clear();
    Install();
    const std::vector<EmuElement> before = Enclosure(2).elements;
    const KQ_ObjectId id = Element(c.make, c.number);
    int32_t supported = -1;
    ASSERT_EQ(0, get_identify_support(id.lo(), id.hi(), &supported));
    EXPECT_EQ(1, supported);
    for (size_t i = 0; i < before.size(); ++i) {
      for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(before[i].status[b], Enclosure(2).elements[i].status[b]) << i << "/" << b;
      }
    }
    EXPECT_EQ((std::vector<int>{1, 1}), SelectedPerControlPage(requests_));
  }
}

// An identify that reads on answers the check without a write; a check
// whose read-back fails still puts the first state back.
TEST_F(SesControlOnEmulator, IdentifyCheckWritesOnlyWhatItMust) {
  At(kSesFan0).status[1] = 0x80;
  Install();
  const KQ_ObjectId on = Element(make_fan_id, 0);
  const KQ_ObjectId off = Element(make_fan_id, 1);
  int32_t supported = -1;
  requests_.clear();
  ASSERT_EQ(0, get_identify_support(on.lo(), on.hi(), &supported));
  EXPECT_EQ(1, supported);
  EXPECT_TRUE(SelectedPerControlPage(requests_).empty());

  // The read, the page read and write of setting it on, then the read-back.
  EmuFirmwareFault readBack;
  readBack.opcode = 0x10;
  readBack.code = 0x10A;
  readBack.skip = 3;
  readBack.count = 1;
  world_.faults.firmware_errors.push_back(readBack);
  requests_.clear();
  EXPECT_EQ(-1, get_identify_support(off.lo(), off.hi(), &supported));
  EXPECT_EQ((std::vector<int>{1, 1}), SelectedPerControlPage(requests_));
  EXPECT_EQ(0, At(kSesFan0 + 1).status[1] & 0x80);
}

// SAF-TE: a port whose drive no slot names has no slot, and its identify
// is the library's "not connected to a drive slot".
TEST_F(EnclosureOnEmulator, SaftePortWithoutAMatchingSlot) {
  Install();
  KQ_ObjectId port = KQ_ObjectId::Empty(), slot = KQ_ObjectId::Empty();
  ASSERT_EQ(0, make_port_id(1, 9, &port));  // ten drives, eight slots
  EXPECT_EQ(-1, get_port_slot(port.lo(), port.hi(), &slot));
  EXPECT_EQ(0x65u, last_error().library_code);
  uint8_t state = 7;
  EXPECT_EQ(-1, get_port_identify(port.lo(), port.hi(), &state));
  EXPECT_EQ(0x65u, last_error().library_code);
  EXPECT_EQ(7, state);
  ASSERT_EQ(0, make_port_id(1, 7, &port));
  ASSERT_EQ(0, get_port_slot(port.lo(), port.hi(), &slot));
  EXPECT_EQ(9, slot.bytes[0]);
  EXPECT_EQ(7, slot.bytes[2]);
}

}  // namespace
