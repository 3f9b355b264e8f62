/*
 * Checks the R100 unit, drive and controller routines against an emulated controller, comparing
 * returned values, error codes and, in some tests, the requests sent. SetUp builds one world of
 * three units for every test, so the expected numbers below come from that tree and change with
 * it. A test may then edit the emulator's state, plant odd answers with AnswerParam or make a read
 * fail with FailParam before it calls a routine with the two words of an ID. Refusals are read
 * from LibraryCode and firmware failures from ControllerCode, straight after the call that caused
 * them.
 */
#include "library/backend/r100/r100_units.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "library/api/object_id_codec.h"
#include "library/backend/r100/r100_command.h"
#include "library/backend/r100/r100_controller.h"
#include "library/backend/r100/r100_drives.h"
#include "library/dispatch/backend_objects.h"
#include "library/dispatch/family_world_fixture.h"

namespace {

// Unit 0: RAID 5 on ports 0-2, member 1 degraded. Unit 1: RAID 10 of two
// mirrors (ports 4, 5 and 6, 7), the second rebuilding. Unit 2: a spare on
// port 8. Port 3 is empty, port 9 reports status 1 (no drive). Raw unit
// states as the family reports them: 0xFF, 0xDE (rebuilding), 0xFD.
class R100Units : public FamilyWorld {
 protected:
  void SetUp() override {
    FamilyWorld::SetUp();
    EmuController& c = Emu(kR100);
    c.port_count = 12;
    // Ports 3, 10 and 11 get no drive entry at all, while port 9 gets one with status 1. The drive
    // list must leave out both kinds.
    for (int p : {0, 1, 2, 4, 5, 6, 7, 8, 9}) {
      EmuDrive d;
      d.port = p;
      d.status = p == 9 ? 1 : 0xFF;
      d.capacity = 2048;
      c.drives.push_back(d);
    }
    EmuUnitNode raid5 = Group(5, {0, 1, 2});
    // A stripe code, not a size: DescriptorParts expects 64 KB for this 7 and 16 KB for the 5 of
    // the RAID 10.
    raid5.stripe = 7;
    raid5.children[1].status = 0xEF;
    // Made does not add up the tree, so the capacity is passed in: three members of 2048 blocks
    // less one for parity is 4096. The other two units keep 0, which DescriptorParts also expects.
    c.units.push_back(Made(0, 5, raid5, 4096));

    EmuUnitNode raid10;
    raid10.type = 6;
    raid10.stripe = 5;
    raid10.status = 0xDE;
    raid10.children = {Group(2, {4, 5}), Group(2, {6, 7})};
    raid10.children[1].status = 0xDF;
    // The Status test expects 0xEF for this member although 0xDF is stored, while the sub-unit
    // above it does read back as 0xDF.
    raid10.children[1].children[0].status = 0xDF;  // sub-unit 1, member 0
    raid10.children[1].progress = 50;
    // The unit's own entry must not be taken for its first sub-unit's.
    raid10.progress = 30;
    c.units.push_back(Made(1, 6, raid10));

    // The spare has no children: its root node is itself the drive, which is why Unit(2, 0) is
    // refused everywhere.
    EmuUnitNode spare;
    spare.type = 13;
    spare.port = 8;
    spare.status = 0xFD;
    c.units.push_back(Made(2, 13, spare));

    // Indexed by port, so its length must match the loop bound. Port 3 has no drive and is
    // skipped; port 9 lies past the end and keeps its default.
    const int unit_of[] = {0, 0, 0, 0xFF, 1, 1, 1, 1, 2};
    for (int p = 0; p < 9; ++p)
      if (EmuDrive* d = c.Drive(p)) d->unit = unit_of[p];
  }

  // The type is held both in the unit and in the root of its tree; callers pass the same number
  // for both.
  static EmuUnit Made(int number, int type, const EmuUnitNode& tree, uint64_t capacity = 0) {
    EmuUnit u;
    u.number = number;
    u.type = type;
    u.tree = tree;
    u.capacity = capacity;  // blocks
    return u;
  }
  // The order of the ports sets the member index: in Group(2, {6, 7}) member 0 is port 6, so
  // Unit(1, 1, 0) names the drive on port 6.
  static EmuUnitNode Group(int type, const std::vector<int>& ports) {
    EmuUnitNode n;
    n.type = type;
    for (int p : ports) {
      EmuUnitNode m;
      m.type = 12;
      m.port = p;
      m.capacity = 2048;
      n.children.push_back(m);
    }
    return n;
  }
  /// Requests of the R100 host sent so far.
  // The R100 host's requests; the others see the family look-up.
  std::vector<SeenRequest> Sent() const {
    std::vector<SeenRequest> sent;
    for (const SeenRequest& r : requests_)
      if (r.host == static_cast<int>(kR100)) sent.push_back(r);
    return sent;
  }
  // An index left at 0xFF is not named, which sets the depth: Unit(1) is the whole unit, Unit(1,
  // 1) its second mirror and Unit(1, 1, 0) that mirror's first member.
  static KQ_ObjectId Unit(int unit, int first = 0xFF, int second = 0xFF) {
    KQ_ObjectId id;
    make_unit_id(kR100, 0xFF, unit, first, second, &id);
    return id;
  }
  static KQ_ObjectId Drive(int port) {
    KQ_ObjectId id;
    make_drive_id(kR100, port, &id);
    return id;
  }
  // Byte 2 of a drive or port ID is the port. Only the first count entries are read, as those
  // after them hold no result.
  static std::vector<int> Ports(const KQ_ObjectIdList& list) {
    std::vector<int> ports;
    for (int i = 0; i < list.count; ++i) ports.push_back(list.ids[i].bytes[2]);
    return ports;
  }
  const KQ_R100BackendState* be = &KQ_R100Backend;
};

TEST_F(R100Units, DescriptorParts) {
  struct Case {
    KQ_ObjectId id;
    uint32_t type;
    uint32_t count;
    int32_t stripe;
    uint64_t capacity;
  };
  const Case cases[] = {
      {Unit(0), 5, 3, 64, 4096}, {Unit(0, 1), 12, 0, -1, 2048},    {Unit(1), 6, 2, 16, 0},
      {Unit(1, 1), 2, 2, -1, 0}, {Unit(1, 1, 0), 12, 0, -1, 2048}, {Unit(2), 13, 0, -1, 0},
  };
  for (const Case& c : cases) {
    // Each output starts at a value that no case expects, so a routine that returns 0 without
    // writing its result is caught.
    uint32_t type = 0, count = 99;
    int32_t stripe = 0;
    uint64_t capacity = 1;
    ASSERT_EQ(0, r100_get_unit_type(be, c.id.lo(), c.id.hi(), &type));
    EXPECT_EQ(c.type, type);
    ASSERT_EQ(0, r100_get_subunit_count(be, c.id.lo(), c.id.hi(), &count));
    EXPECT_EQ(c.count, count);
    ASSERT_EQ(0, r100_get_unit_stripe_size(be, c.id.lo(), c.id.hi(), &stripe));
    EXPECT_EQ(c.stripe, stripe) << type;
    ASSERT_EQ(0, r100_get_unit_capacity(be, c.id.lo(), c.id.hi(), &capacity));
    EXPECT_EQ(c.capacity, capacity);
  }
  // Indexes past what the descriptor holds are refused, not read.
  for (const KQ_ObjectId& id : {Unit(0, 3), Unit(0, 1, 0), Unit(1, 2), Unit(1, 0, 2), Unit(2, 0)}) {
    // Each ID goes one step too far: index 3 of three members, a level below a plain drive, index
    // 2 of two mirrors, index 2 of two members, and a child of the spare.
    uint32_t type = 0;
    EXPECT_EQ(-1, r100_get_unit_type(be, id.lo(), id.hi(), &type));
    EXPECT_EQ(0x0Du, LibraryCode());
  }
  uint32_t type = 0;
  // A unit that does not exist gives 0x09, not the 0x0D of a bad index, so callers can tell the
  // two apart.
  KQ_ObjectId absent = Unit(3);
  EXPECT_EQ(-1, r100_get_unit_type(be, absent.lo(), absent.hi(), &type));
  EXPECT_EQ(0x09u, LibraryCode());
}

TEST_F(R100Units, DescriptorLength) {
  std::vector<uint8_t> big(512, 0);
  big[1] = 15;
  // Odd answers: no unit of the emulator encodes to 512 bytes.
  AnswerParam(kR100, 0x302, 5, {0x03, 0x02});  // 515: a whole 512-byte request
  AnswerParam(kR100, 0x302, 6, big);
  // Cleared so that the check for a non-empty list proves this call sent something. The descriptor
  // read is the last request, hence back() below.
  requests_.clear();
  uint32_t type = 0;
  KQ_ObjectId id = Unit(2);
  ASSERT_EQ(0, r100_get_unit_type(be, id.lo(), id.hi(), &type));
  ASSERT_FALSE(Sent().empty());
  EXPECT_EQ(516u, Sent().back().length());
  EXPECT_EQ(0, Sent().back().data()[3]);  // the size byte
  // 515 was accepted above and 516 is refused, which pins the upper limit; 2 is too short. The
  // length is stored low byte first, so 516 (0x204) becomes 0x04, 0x02.
  for (uint16_t bad : {516, 2}) {
    AnswerParam(kR100, 0x302, 5, {static_cast<uint8_t>(bad), static_cast<uint8_t>(bad >> 8)});
    EXPECT_EQ(-1, r100_get_unit_type(be, id.lo(), id.hi(), &type)) << bad;
    EXPECT_EQ(0x0Du, LibraryCode());
  }
}

TEST_F(R100Units, Status) {
  struct Case {
    KQ_ObjectId id;
    uint8_t raw;
    uint8_t status;
  };
  const Case cases[] = {
      {Unit(0), 0xFF, 0xFF},       {Unit(0, 0), 0xFF, 0xFF}, {Unit(0, 1), 0xEF, 0xEF},
      {Unit(1), 0xDE, 0xDF},       {Unit(1, 1), 0xDF, 0xDF}, {Unit(1, 1, 0), 0xEF, 0xEF},
      {Unit(1, 1, 1), 0xFF, 0xFF}, {Unit(2), 0xFD, 0xFF},    {Unit(3), 0x00, 0x00},
  };
  for (const Case& c : cases) {
    // Starts at 1 because the absent Unit(3) must succeed and write 0 to both outputs, unlike the
    // type read, which fails for it.
    uint8_t raw = 1, status = 1;
    ASSERT_EQ(0, r100_get_unit_raw_status(be, c.id.lo(), c.id.hi(), &raw));
    EXPECT_EQ(c.raw, raw);
    ASSERT_EQ(0, r100_get_unit_status(be, c.id.lo(), c.id.hi(), &status));
    EXPECT_EQ(c.status, status);
  }
  uint8_t raw = 0;
  // A third level is refused on a RAID 5 with 0x2B, and a member of the spare below with 0x10. The
  // type read answers 0x0D for these same two IDs.
  KQ_ObjectId deep = Unit(0, 1, 0);
  EXPECT_EQ(-1, r100_get_unit_raw_status(be, deep.lo(), deep.hi(), &raw));
  EXPECT_EQ(0x2Bu, LibraryCode());
  KQ_ObjectId spare_member = Unit(2, 0);
  EXPECT_EQ(-1, r100_get_unit_raw_status(be, spare_member.lo(), spare_member.hi(), &raw));
  EXPECT_EQ(0x10u, LibraryCode());
}

TEST_F(R100Units, RawStatusMapping) {
  // In each known case the result is the raw byte with its two low bits set, as 0xF9 gives 0xFB.
  // Unknown patterns give 0x11: 0xDB clears bits 5 and 2 together, and 0x80 shows that bit 7 alone
  // is not taken for an absent unit.
  const std::pair<uint8_t, uint8_t> cases[] = {
      {0xFD, 0xFF}, {0xFC, 0xFF}, {0xF9, 0xFB}, {0xF5, 0xF7}, {0xED, 0xEF},
      {0xDE, 0xDF}, {0x00, 0x00}, {0x80, 0x11}, {0xF0, 0x11}, {0xDB, 0x11}};
  for (const auto& c : cases)
    EXPECT_EQ(c.second, r100_unit_status_from_raw(c.first)) << int(c.first);
}

TEST_F(R100Units, Raid10ProgressAveragesItsSubunits) {
  int32_t percent = 0;
  KQ_ObjectId id = Unit(1);
  ASSERT_EQ(0, r100_get_unit_percent_complete(be, id.lo(), id.hi(), &percent));
  // Sub-unit 0 is not rebuilding and counts as 100. Had the unit's own 30 been used in its place,
  // the result would be 40.
  EXPECT_EQ(75, percent);  // (100 + 50) / 2
  // Nothing busy: 0.
  Emu(kR100).Unit(1)->tree.children[1].status = 0xFF;
  // With no sub-unit rebuilding the answer is 0, not the 100 that averaging two finished halves
  // would give, even though the unit's own status is still 0xDE.
  ASSERT_EQ(0, r100_get_unit_percent_complete(be, id.lo(), id.hi(), &percent));
  EXPECT_EQ(0, percent);
  KQ_ObjectId raid0 = Unit(2);
  EXPECT_EQ(-1, r100_get_unit_percent_complete(be, raid0.lo(), raid0.hi(), &percent));
  EXPECT_EQ(0x11u, LibraryCode());
}

TEST_F(R100Units, Lists) {
  KQ_ObjectIdList list;
  KQ_ObjectId controller = KQ_ObjectId::FromWords(Lo(kR100), Hi());
  ASSERT_EQ(0, r100_get_unit_list(be, controller.lo(), controller.hi(), &list));
  ASSERT_EQ(3, list.count);
  EXPECT_EQ(1, list.ids[2].bytes[3]);
  EXPECT_EQ(2, list.ids[2].bytes[4]);
  // The entry just after the last result must be an empty ID, so the routine has to leave the rest
  // of the list blank.
  EXPECT_EQ(0xFF, list.ids[3].bytes[0]);
  ASSERT_EQ(0, r100_get_drive_list(be, controller.lo(), controller.hi(), &list));
  EXPECT_EQ((std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8}), Ports(list));
  ASSERT_EQ(0, r100_get_port_list(be, controller.lo(), controller.hi(), &list));
  // The port list counts all 12 ports whether or not they hold a drive, unlike the drive list
  // above.
  EXPECT_EQ(12, list.count);
  KQ_ObjectId u = Unit(1);
  ASSERT_EQ(0, r100_get_unit_drive_list(be, u.lo(), u.hi(), &list));
  // The drives of both mirrors come back as one flat list in tree order.
  EXPECT_EQ((std::vector<int>{4, 5, 6, 7}), Ports(list));
  u = Unit(2);
  ASSERT_EQ(0, r100_get_unit_drive_list(be, u.lo(), u.hi(), &list));
  EXPECT_EQ((std::vector<int>{8}), Ports(list));
  u = Unit(0);
  ASSERT_EQ(0, r100_get_subunit_list(be, u.lo(), u.hi(), &list));
  ASSERT_EQ(3, list.count);
  // Byte 5 holds the sub-unit index, counted from 0, so the third ID carries 2.
  EXPECT_EQ(2, list.ids[2].bytes[5]);
  u = Unit(3);
  EXPECT_EQ(-1, r100_get_unit_drive_list(be, u.lo(), u.hi(), &list));
  EXPECT_EQ(0x3Du, LibraryCode());
  // The third level is the deepest an ID can name, so there is nothing below it to list.
  u = Unit(1, 0, 1);
  EXPECT_EQ(-1, r100_get_subunit_list(be, u.lo(), u.hi(), &list));
  EXPECT_EQ(0x2Cu, LibraryCode());
}

TEST_F(R100Units, FailedMapsFailTheLists) {
  // An unreadable map is an error, not an empty controller or a full one.
  KQ_ObjectIdList list;
  // A marker that both failing calls must leave alone; a count of 0 would look like an empty
  // controller.
  list.count = 42;
  FailParam(kR100, 3, 3, 0x16C1);
  EXPECT_EQ(-1, r100_get_unit_list(be, Lo(kR100), Hi(), &list));
  FailParam(kR100, 2, 3, 0x16C1);
  EXPECT_EQ(-1, r100_get_drive_list(be, Lo(kR100), Hi(), &list));
  EXPECT_EQ(42, list.count);
  EXPECT_EQ(0x16C1u, ControllerCode());
}

TEST_F(R100Units, DriveToUnit) {
  struct Case {
    int port;
    KQ_ObjectId unit;
  };
  // The answer for a drive in no unit: success, with an ID that is empty except for its first
  // byte.
  KQ_ObjectId none = KQ_ObjectId::Empty();
  none.bytes[0] = 2;
  const Case cases[] = {{1, Unit(0, 1)}, {5, Unit(1, 0, 1)}, {6, Unit(1, 1, 0)}, {8, Unit(2)}};
  for (const Case& c : cases) {
    KQ_ObjectId out = KQ_ObjectId::Empty();
    KQ_ObjectId d = Drive(c.port);
    ASSERT_EQ(0, r100_get_drive_unit_id(be, d.lo(), d.hi(), &out)) << c.port;
    // All 8 bytes are compared, so stray values in the unused index bytes fail too.
    EXPECT_EQ(0, std::memcmp(c.unit.bytes, out.bytes, 8)) << c.port;
  }
  Emu(kR100).Drive(4)->unit = 0xFF;
  KQ_ObjectId out, d = Drive(4);
  ASSERT_EQ(0, r100_get_drive_unit_id(be, d.lo(), d.hi(), &out));
  EXPECT_EQ(0, std::memcmp(none.bytes, out.bytes, 8));
  // An empty port is an error with its own code, whereas a drive that belongs to no unit is a
  // success.
  d = Drive(3);
  EXPECT_EQ(-1, r100_get_drive_unit_id(be, d.lo(), d.hi(), &out));
  EXPECT_EQ(0x3Eu, LibraryCode());
  Emu(kR100).Drive(2)->unit = 1;  // names a unit that does not hold it
  d = Drive(2);
  EXPECT_EQ(-1, r100_get_drive_unit_id(be, d.lo(), d.hi(), &out));
  EXPECT_EQ(0x12u, LibraryCode());
}

TEST_F(R100Units, WriteCache) {
  KQ_ObjectId spare = Unit(2);
  EXPECT_EQ(-1, r100_enable_unit_write_cache(be, spare.lo(), spare.hi()));
  EXPECT_EQ(0x2Au, LibraryCode());
  Emu(kR100).Unit(0)->cache_flags = 0;
  KQ_ObjectId u = Unit(0);
  ASSERT_EQ(0, r100_enable_unit_write_cache(be, u.lo(), u.hi()));
  // Started from 0, so exactly this one bit must be set. The getter below turns it into a plain 1.
  EXPECT_EQ(0x04, Emu(kR100).Unit(0)->cache_flags);
  uint8_t on = 0;
  ASSERT_EQ(0, r100_get_unit_write_cache(be, u.lo(), u.hi(), &on));
  EXPECT_EQ(1, on);
}

TEST_F(R100Units, TaskRateIsOnePair) {
  // A reference into the emulator, so the checks below see what the routine wrote.
  std::map<std::string, Bytes>& params = Emu(kR100).params;
  params[ParamKey(0x405, 3)] = {0};
  params[ParamKey(0x405, 4)] = {0};
  ASSERT_EQ(0, r100_set_controller_task_rate(be, Lo(kR100), Hi(), 3));
  // One rate is stored as two parameters: 3 becomes 16 and 25, and the getter must turn that pair
  // back into 3.
  EXPECT_EQ((std::vector<uint8_t>{16}), params[ParamKey(0x405, 3)]);
  EXPECT_EQ((std::vector<uint8_t>{25}), params[ParamKey(0x405, 4)]);
  int32_t rate = 0;
  ASSERT_EQ(0, r100_get_controller_task_rate(be, Lo(kR100), Hi(), &rate));
  EXPECT_EQ(3, rate);
  // An invalid rate must be refused before anything is sent, so the count may not grow.
  size_t sent = Sent().size();
  EXPECT_EQ(-1, r100_set_controller_task_rate(be, Lo(kR100), Hi(), 6));
  EXPECT_EQ(0x2Du, LibraryCode());
  EXPECT_EQ(sent, Sent().size());
}

TEST_F(R100Units, PacketsOnTheWire) {
  char model[64];
  Emu(kR100).identity.model = "M";
  requests_.clear();
  ASSERT_EQ(0, r100_get_controller_model(be, Lo(kR100), Hi(), model));
  const std::vector<SeenRequest> sent = Sent();
  ASSERT_FALSE(sent.empty());
  const uint8_t* p = sent[0].packet();
  EXPECT_EQ(0x52, p[0]);
  EXPECT_EQ(4, p[1]);
  EXPECT_EQ(1, p[6]);
  EXPECT_EQ(0, p[7]);
  EXPECT_EQ(20u, sent[0].length());
  EXPECT_STREQ("M", model);
  // Scanning a port not below the port count sends nothing.
  Emu(kR100).port_count = 4;
  requests_.clear();
  // With a count of 4 the ports are 0-3, so 4 is the first one refused.
  KQ_ObjectId port4;
  make_port_id(kR100, 4, &port4);
  EXPECT_EQ(-1, r100_scan_port(be, port4.lo(), port4.hi()));
  EXPECT_EQ(0x18u, LibraryCode());
  EXPECT_EQ(1u, Sent().size());  // the port count read only
}

TEST_F(R100Units, InjectedFailurePerRead) {
  // Each read fails in the firmware in turn: the routine fails with the
  // controller's code and a number output stays as it was.
  KQ_ObjectId u0 = Unit(0), d1 = Drive(1), c = KQ_ObjectId::FromWords(Lo(kR100), Hi());
  struct Case {
    const char* name;
    uint32_t table, param;
    std::function<int(int64_t*)> call;
  };
  // Wraps a routine with a 32-bit output so that all cases share one call shape. The output starts
  // at 77 and is copied to the case's value, which stays 77 only if the failed routine wrote
  // nothing.
  auto num32 = [](int (*fn)(const KQ_R100BackendState*, uint32_t, uint32_t, uint32_t*),
                  KQ_ObjectId id) {
    return [fn, id](int64_t* v) {
      uint32_t out = 77;
      int rc = fn(&KQ_R100Backend, id.lo(), id.hi(), &out);
      *v = out;
      return rc;
    };
  };
  const Case cases[] = {
      {"memory", 0x402, 10, num32(r100_get_controller_memory_size, c)},
      {"unit type: length", 0x300, 5, num32(r100_get_unit_type, u0)},
      {"unit type: descriptor", 0x300, 6, num32(r100_get_unit_type, u0)},
      {"unit type: presence", 3, 3, num32(r100_get_unit_type, u0)},
      {"subunits", 0x300, 6, num32(r100_get_subunit_count, u0)},
      {"task rate", 0x405, 4,
       [](int64_t* v) {
         int32_t out = 77;
         int rc = r100_get_controller_task_rate(&KQ_R100Backend, Lo(kR100), Hi(), &out);
         *v = out;
         return rc;
       }},
      {"drive capacity", 0x201, 2,
       [d1](int64_t* v) {
         uint64_t out = 77;
         int rc = r100_get_drive_capacity(&KQ_R100Backend, d1.lo(), d1.hi(), &out);
         *v = static_cast<int64_t>(out);
         return rc;
       }},
      {"drive unit: status map", 2, 3,
       [d1](int64_t* v) {
         // An ID is not a number, so an output that is still empty (first byte 0xFF) is reported
         // as 77 and a written one as 0. The shared check at the end then fits this case too.
         KQ_ObjectId out = KQ_ObjectId::Empty();
         int rc = r100_get_drive_unit_id(&KQ_R100Backend, d1.lo(), d1.hi(), &out);
         *v = out.bytes[0] == 0xFF ? 77 : 0;
         return rc;
       }},
      {"drive unit: unit number", 0x201, 11,
       [d1](int64_t* v) {
         KQ_ObjectId out = KQ_ObjectId::Empty();
         int rc = r100_get_drive_unit_id(&KQ_R100Backend, d1.lo(), d1.hi(), &out);
         *v = out.bytes[0] == 0xFF ? 77 : 0;
         return rc;
       }},
  };
  for (const Case& k : cases) {
    // Earlier faults and the last error are dropped, so each case fails through its own read and
    // cannot pass on a code left by the one before.
    world_.faults.firmware_errors.clear();
    FailParam(kR100, k.table, k.param, 0x16C1);
    clear_last_error();
    int64_t value = 0;
    EXPECT_EQ(-1, k.call(&value)) << k.name;
    EXPECT_EQ(0x16C1u, ControllerCode()) << k.name;
    EXPECT_EQ(77, value) << k.name;
  }
}

TEST_F(R100Units, TextsAreClearedAndTrimmedEvenWhenTheReadFails) {
  Emu(kR100).Drive(1)->model = " Model \t";
  char text[64];
  // The fill holds no terminator, so the string can only end where the routine ends it.
  std::memset(text, 'x', sizeof text);
  KQ_ObjectId d1 = Drive(1);
  ASSERT_EQ(0, r100_get_drive_model(&KQ_R100Backend, d1.lo(), d1.hi(), text));
  EXPECT_STREQ("Model", text);
  FailParam(kR100, 0x201, 3, 0x16C1);
  std::memset(text, 'x', sizeof text);
  EXPECT_EQ(-1, r100_get_drive_model(&KQ_R100Backend, d1.lo(), d1.hi(), text));
  EXPECT_STREQ("", text);
}

}  // namespace
