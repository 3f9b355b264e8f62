// The library's unit and drive reads over unit trees kept by the emulator,
// and what the world's hardware events change in them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "library/api/api_drives.h"
#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "library/messages/last_error.h"
#include "sim/emulated_world_fixture.h"
#include "sim/example_world.h"
#include "sim/world_actions.h"

namespace {

constexpr int kHost = 1;  // the example world's R355VA controller
constexpr uint64_t kDriveBlocks = 1000000;

// A leaf of type 12, which is also the whole tree of a CBOD. Cases that need another one-drive
// unit overwrite the type afterwards.
EmuUnitNode Disk(int port, int status = 0xFF) {
  EmuUnitNode n;
  n.type = 12;
  n.port = port;
  n.status = status;
  n.capacity = kDriveBlocks;
  return n;
}

EmuUnitNode Group(int type, std::vector<EmuUnitNode> children, int status = 0xFF,
                  int progress = 0, bool running = false) {
  EmuUnitNode n;
  n.type = type;
  n.status = status;
  n.progress = progress;
  n.running = running;
  // The children are moved here, so the capacity below has to count n.children and not the emptied
  // parameter. It is the plain sum whatever the RAID type: three disks give 3000000 blocks.
  n.children = std::move(children);
  n.capacity = kDriveBlocks * n.children.size();
  return n;
}

// The number is 0 to match what Link writes into the drives and what Id asks for. The default
// capacity of 5000 is far from any tree's sum, so a read that took the tree's capacity would fail
// the checks.
EmuUnit Unit(int type, EmuUnitNode tree, uint64_t capacity = 5000) {
  EmuUnit u;
  u.number = 0;
  u.type = type;
  u.tree = std::move(tree);
  u.capacity = capacity;
  return u;
}

class UnitTreeReadsTest : public EmulatedWorldFixture {
 protected:
  void SetUp() override {
    world_ = MakeExampleWorld();
    Install();
  }
  EmuController& Ctl() { return *world_.Controller(kHost); }
  // Makes the unit the controller's only one and links its drives to it.
  void Put(const EmuUnit& u) {
    Ctl().units = {u};
    // The example world's own units are gone by now, so their drives must be released (0xFF)
    // before Link claims those of the new tree.
    for (EmuDrive& d : Ctl().drives) d.unit = 0xFF;
    Link(u.tree);
  }
  void Link(const EmuUnitNode& n) {
    // Only leaves claim a drive. A port named twice, as in a migration whose source and
    // destination share drives, is just set to 0 again, and a port without a drive is passed over.
    if (n.port >= 0 && n.children.empty()) {
      if (EmuDrive* d = Ctl().Drive(n.port)) d->unit = 0;
    }
    for (const auto& c : n.children) Link(c);
  }
  // 0xFF means the level is not given: Id() is the unit, Id(1) its second child, and Id(0, 1) the
  // second drive of its first group.
  static KQ_ObjectId Id(uint8_t l2 = 0xFF, uint8_t l3 = 0xFF) {
    KQ_ObjectId id;
    EXPECT_EQ(0, make_unit_id(kHost, 0xFF, 0, l2, l3, &id));
    return id;
  }
  static uint8_t Status(const KQ_ObjectId& id) {
    // No case expects 0x42, so a read that reports success without storing a status is noticed.
    uint8_t s = 0x42;
    EXPECT_EQ(0, get_unit_status(id.lo(), id.hi(), &s));
    return s;
  }
  // A failed read becomes the value -1 and not a test failure, because the CBOD case expects
  // exactly that.
  static int32_t Percent(const KQ_ObjectId& id) {
    int32_t p = -1;
    if (get_unit_percent_complete(id.lo(), id.hi(), &p) != 0) return -1;
    return p;
  }
};

TEST_F(UnitTreeReadsTest, EveryRaidTypeAndState) {
  // The root is left at 0xFF and progress 0, so the expected 0xDF and 65 must come from the
  // mirrors: the idle one counts as 100, and (100 + 30) / 2 is 65.
  EmuUnitNode raid10 = Group(0, {Group(2, {Disk(0), Disk(1)}),
                                 Group(2, {Disk(2), Disk(3)}, 0xDF, 30, true)});
  // Here the groups disagree: the running verify (0xFB) is what the unit must read, ahead of the
  // other group's 0xAF. The idle group again counts as 100, so (50 + 100) / 2 gives 75.
  EmuUnitNode raid50 = Group(0, {Group(5, {Disk(0), Disk(1), Disk(2)}, 0xFB, 50, true),
                                 Group(5, {Disk(3), Disk(4), Disk(5)}, 0xAF)});
  // Source and destination share ports 0 and 1. The percent comes from the root's own progress,
  // 40, and not from a mean of two idle children.
  EmuUnitNode migrating = Group(32, {Group(2, {Disk(0), Disk(1)}),
                                     Group(5, {Disk(0), Disk(1), Disk(2)})},
                                0xAF, 40, true);
  EmuUnitNode cbod = Disk(7);
  EmuUnitNode single = Disk(6);
  single.type = 11;
  EmuUnitNode spare = Disk(8);
  spare.type = 13;
  EmuUnitNode jbod = Disk(9);
  jbod.type = 15;
  struct Case {
    const char* name;
    EmuUnit unit;
    uint32_t type;
    uint8_t status;
    int32_t percent;  // -1: no percent for this unit
  };
  const Case cases[] = {
      {"raid 0", Unit(0, Group(0, {Disk(0), Disk(1)})), 0, 0xFF, 0},
      {"raid 1 initialising", Unit(2, Group(2, {Disk(0), Disk(1)}, 0xF7, 40, true)), 2,
       0xF7, 40},
      {"raid 5 verifying", Unit(5, Group(5, {Disk(0), Disk(1), Disk(2)}, 0xFB, 50, true)),
       5, 0xFB, 50},
      {"raid 5 inoperable", Unit(5, Group(5, {Disk(0, 0), Disk(1, 0), Disk(2)}, 0x00)), 5,
       0x00, 0},
      {"raid 6 recovery", Unit(7, Group(7, {Disk(0), Disk(1), Disk(2), Disk(3)}, 0xBF)), 7,
       0xBF, 0},
      {"raid 10 rebuilding", Unit(6, raid10), 6, 0xDF, 65},
      {"raid 50 verifying", Unit(8, raid50), 8, 0xFB, 75},
      {"migrating", Unit(32, migrating), 32, 0xAF, 40},
      {"single", Unit(11, single), 11, 0xFF, 0},
      {"spare", Unit(13, spare), 13, 0xFF, 0},
      {"jbod", Unit(15, jbod), 15, 0xFF, 0},
      {"cbod", Unit(12, cbod), 12, 0xFF, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put(c.unit);
    const KQ_ObjectId id = Id();
    // 99 is the type of no case, so a value left unwritten would not pass.
    uint32_t type = 99;
    uint64_t capacity = 0;
    ASSERT_EQ(0, get_unit_type(id.lo(), id.hi(), &type));
    EXPECT_EQ(c.type, type);
    EXPECT_EQ(c.status, Status(id));
    EXPECT_EQ(c.percent, Percent(id));
    ASSERT_EQ(0, get_unit_capacity(id.lo(), id.hi(), &capacity));
    EXPECT_EQ(5000u, capacity);
  }
}

TEST_F(UnitTreeReadsTest, MigrationSourceAndDestination) {
  EmuUnit u = Unit(32, Group(32, {Group(2, {Disk(0), Disk(1)}),
                                  Group(5, {Disk(0), Disk(1), Disk(2)})}, 0xAF));
  // The destination's capacity is kept beside the tree. Child 0 must read the unit's own 5000 and
  // child 1 this 9000, while the sums in the tree are 2000000 and 3000000.
  u.migration_capacity = 9000;
  Put(u);
  uint32_t type = 0;
  uint64_t capacity = 0;
  ASSERT_EQ(0, get_unit_type(Id(1).lo(), Id(1).hi(), &type));
  EXPECT_EQ(5u, type);
  ASSERT_EQ(0, get_unit_capacity(Id(0).lo(), Id(0).hi(), &capacity));
  EXPECT_EQ(5000u, capacity);
  ASSERT_EQ(0, get_unit_capacity(Id(1).lo(), Id(1).hi(), &capacity));
  EXPECT_EQ(9000u, capacity);
}

TEST_F(UnitTreeReadsTest, FailedDriveDegradesTheUnitAndNamesTheMember) {
  Put(Unit(5, Group(5, {Disk(0), Disk(1), Disk(2)})));
  std::string err;
  // One failure shows in three places: the unit and the member both read 0xEF, while the drive
  // itself reads 0xEC. The neighbours stay at 0xFF.
  ASSERT_TRUE(FailDrive(&Ctl(), 1, &err)) << err;
  EXPECT_EQ(0xEF, Status(Id()));
  EXPECT_EQ(0xFF, Status(Id(0)));
  EXPECT_EQ(0xEF, Status(Id(1)));
  EXPECT_EQ(0xFF, Status(Id(2)));
  uint8_t drive = 0;
  KQ_ObjectId port;
  ASSERT_EQ(0, make_drive_id(kHost, 1, &port));
  ASSERT_EQ(0, get_drive_status(port.lo(), port.hi(), &drive));
  EXPECT_EQ(0xEC, drive);
}

TEST_F(UnitTreeReadsTest, DegradedRaid10AndRaid6) {
  Put(Unit(6, Group(0, {Group(2, {Disk(0), Disk(1)}), Group(2, {Disk(2), Disk(3)})})));
  std::string err;
  // DegradeUnit is given no port. The checks below pin its choice to the first drive of the first
  // mirror, and the second mirror must stay untouched.
  ASSERT_TRUE(DegradeUnit(&Ctl(), 0, &err)) << err;
  EXPECT_EQ(0xEF, Status(Id()));
  EXPECT_EQ(0xEF, Status(Id(0)));
  EXPECT_EQ(0xFF, Status(Id(1)));
  EXPECT_EQ(0xEF, Status(Id(0, 0)));
  EXPECT_EQ(0xFF, Status(Id(0, 1)));

  Put(Unit(7, Group(7, {Disk(0), Disk(1), Disk(2), Disk(3)})));
  // Losing two drives still leaves a RAID 6 degraded (0xEF) and not inoperable (0x00).
  ASSERT_TRUE(FailDrive(&Ctl(), 2, &err)) << err;
  ASSERT_TRUE(FailDrive(&Ctl(), 3, &err)) << err;
  EXPECT_EQ(0xEF, Status(Id()));
  EXPECT_EQ(0xFF, Status(Id(0)));
  EXPECT_EQ(0xEF, Status(Id(2)));
  EXPECT_EQ(0xEF, Status(Id(3)));
  KQ_ObjectIdList elements;
  ASSERT_EQ(0, get_unit_parity_list(Id().lo(), Id().hi(), &elements));
  ASSERT_EQ(2, elements.count);
  EXPECT_EQ(0xEF, Status(elements.ids[1]));
}

TEST_F(UnitTreeReadsTest, AdvancingATaskShowsInTheNextRead) {
  Put(Unit(5, Group(5, {Disk(0), Disk(1), Disk(2)}, 0xDF, 10, true)));
  EXPECT_EQ(10, Percent(Id()));
  std::string err;
  // The percent is the new position and not a step: from 10 the task goes to 73, not 83. Reaching
  // 100 below ends it and returns the status to 0xFF.
  ASSERT_TRUE(AdvanceTask(&Ctl(), 0, 73, &err)) << err;
  EXPECT_EQ(73, Percent(Id()));
  uint8_t running = 0;
  ASSERT_EQ(0, get_unit_task_running(Id().lo(), Id().hi(), &running));
  EXPECT_EQ(1, running);
  ASSERT_TRUE(AdvanceTask(&Ctl(), 0, 100, &err)) << err;
  EXPECT_EQ(0xFF, Status(Id()));
}

TEST_F(UnitTreeReadsTest, PulledDriveLeavesTheDriveList) {
  KQ_ObjectId controller;
  ASSERT_EQ(0, make_controller_id(kHost, &controller));
  KQ_ObjectIdList before, after;
  ASSERT_EQ(0, get_drive_list(controller.lo(), controller.hi(), &before));
  std::string err;
  ASSERT_TRUE(PullDrive(&Ctl(), 4, &err)) << err;
  ASSERT_EQ(0, get_drive_list(controller.lo(), controller.hi(), &after));
  EXPECT_EQ(before.count - 1, after.count);
  // Byte 2 of a drive id carries the port, so the loop shows that it was port 4 that left the list
  // and not some other drive.
  for (int i = 0; i < after.count; ++i) EXPECT_NE(4, after.ids[i].bytes[2]);
  KQ_ObjectId port;
  ASSERT_EQ(0, make_drive_id(kHost, 4, &port));
  // The empty port's table still answers, with an empty identity.
  char model[64];
  ASSERT_EQ(0, get_drive_model(port.lo(), port.hi(), model));
  EXPECT_STREQ("", model);
}

TEST_F(UnitTreeReadsTest, SmartAndIdentifyComeFromTheDrive) {
  KQ_ObjectId port;
  ASSERT_EQ(0, make_drive_id(kHost, 3, &port));
  const EmuDrive& d = *Ctl().Drive(3);
  uint8_t data[512] = {};
  ASSERT_EQ(0, get_drive_identify_data(port.lo(), port.hi(), data));
  std::string model;
  // ATA identify strings hold two characters per 16-bit word with the first in the high byte, so i
  // ^ 1 swaps each pair: i = 0 reads byte 55 and i = 1 byte 54. The field is padded, hence the
  // comparison of a prefix only.
  for (int i = 0; i < 40; ++i) model += static_cast<char>(data[54 + (i ^ 1)]);
  EXPECT_EQ(d.model, model.substr(0, d.model.size()));
  uint64_t blocks = 0;
  // The 48-bit sector count starts at word 100, byte 200, lowest byte first, so the loop builds it
  // from byte 207 down.
  for (int i = 7; i >= 0; --i) blocks = blocks << 8 | data[200 + i];
  EXPECT_EQ(d.capacity, blocks);
  ASSERT_EQ(0, get_drive_smart_data(port.lo(), port.hi(), data));
  // The last byte of the SMART sector is a checksum that makes all 512 bytes add up to 0 modulo
  // 256.
  uint8_t sum = 0;
  for (uint8_t b : data) sum = static_cast<uint8_t>(sum + b);
  EXPECT_EQ(0, sum);
  EXPECT_EQ(9, data[2 + 12]);  // power-on hours attribute
  // The table starts at byte 2 with 12 bytes an entry, so this is the second entry; its raw value
  // starts 5 bytes in. Two bytes are compared, enough for 65535 hours.
  EXPECT_EQ(static_cast<uint32_t>(d.power_on_hours),
            data[2 + 12 + 5] | data[2 + 12 + 6] << 8);
}

TEST_F(UnitTreeReadsTest, LunsOfAUnit) {
  EmuUnit u = Unit(5, Group(5, {Disk(0), Disk(1), Disk(2)}));
  // Three different sizes, so that reading 300 through ids[2] also proves the list keeps the order
  // of the unit's LUNs.
  u.luns = {100, 200, 300};
  Put(u);
  KQ_ObjectIdList luns;
  ASSERT_EQ(0, get_unit_lun_list(Id().lo(), Id().hi(), &luns));
  ASSERT_EQ(3, luns.count);
  uint64_t sectors = 0;
  ASSERT_EQ(0, get_lun_capacity(luns.ids[2].lo(), luns.ids[2].hi(), &sectors));
  EXPECT_EQ(300u, sectors);
}

}  // namespace
