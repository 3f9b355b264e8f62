// Unit creation on the R300 families over the emulator: the ordered
// checks, what reaches the firmware, the unit in the world, the notice to
// the operating system and the undo when that notice fails.
#include "library/api/api_unit_create.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/messages/last_error.h"
#include "sim/free_drives_fixture.h"

namespace {

constexpr int kHost = 1;  // the example's R355VA controller, 12 ports

class R300UnitCreateTest : public FreeDrivesFixture {
 protected:
  R300UnitCreateTest() : FreeDrivesFixture(kHost) {}
  void SetUp() override {
    FreeDrivesFixture::SetUp();
    ReplaceDrives(12, 1000000, 1000);
    ForgetScsiDevices();
  }
  // Creates through the public entry; the unit number, or -1.
  int Create(const std::vector<int>& ports, uint32_t type, uint32_t stripe = 7,
             uint8_t notify = 1, uint32_t group = 0, uint64_t v0 = 0) {
    Start();
    clear_last_error();
    KQ_ObjectIdList list = Ports(ports);
    KQ_ObjectId unit = KQ_ObjectId::Empty();
    int rc = create_unit_with_group_and_volume_size(&list, type, stripe, notify, &unit, group,
                                                     v0);
    if (rc != 0) return -1;
    EXPECT_EQ(kKindUnit, unit.bytes[0]);
    EXPECT_EQ(1, unit.bytes[3]);
    return unit.bytes[4];
  }
  EmuUnit* Unit(int n) { return Ctl().Unit(n); }
  // A one-drive unit of `type` on the port, as the firmware keeps it.
  void Hold(int number, int type, int port) {
    EmuUnit u;
    u.number = number;
    u.type = type;
    u.tree.type = type;
    u.tree.port = port;
    Ctl().units.push_back(u);
    Ctl().Drive(port)->unit = number;
  }
};

TEST_F(R300UnitCreateTest, EachShapeReachesTheWorld) {
  struct Case {
    uint32_t type;
    std::vector<int> ports;
    uint32_t group;
    int root_type;
    size_t children;
  } cases[] = {
      {0, {0, 1}, 0, 0, 2},          {2, {2, 3}, 0, 2, 2},
      {5, {4, 5, 6}, 0, 5, 3},       {7, {7, 8, 9, 10, 11}, 0, 7, 5},
  };
  for (const Case& c : cases) {
    int n = Create(c.ports, c.type);
    ASSERT_GE(n, 0) << c.type << ": " << last_error().text;
    ASSERT_NE(nullptr, Unit(n));
    EXPECT_EQ(static_cast<int>(c.type), Unit(n)->type);
    EXPECT_EQ(c.root_type, Unit(n)->tree.type);
    EXPECT_EQ(c.children, Unit(n)->tree.children.size());
    for (int p : c.ports) EXPECT_EQ(n, Ctl().Drive(p)->unit);
  }
  EXPECT_EQ(4u, Ctl().units.size());
  // Unit 0 (RAID 0 of the two smallest drives) holds twice the smaller.
  EXPECT_EQ(2000000u, Unit(0)->capacity);
}

TEST_F(R300UnitCreateTest, GroupedShapes) {
  int n = Create({0, 1, 2, 3, 4, 5}, 6);
  ASSERT_EQ(0, n) << last_error().text;
  EXPECT_EQ(6, Unit(0)->type);
  ASSERT_EQ(3u, Unit(0)->tree.children.size());
  EXPECT_EQ(2, Unit(0)->tree.children[2].type);
  n = Create({6, 7, 8, 9, 10, 11}, 8, 9, 1, 3);
  ASSERT_EQ(1, n) << last_error().text;
  EXPECT_EQ(8, Unit(1)->type);
  ASSERT_EQ(2u, Unit(1)->tree.children.size());
  EXPECT_EQ(9, Unit(1)->tree.children[0].stripe);
}

TEST_F(R300UnitCreateTest, NewUnitIsToldToTheOs) {
  ASSERT_EQ(0, Create({0, 1, 2}, 5));
  EXPECT_EQ((std::vector<std::string>{"/proc/scsi/scsi: scsi add-single-device 1 0 0 0"}),
            world_.system.os_notifications);
  ASSERT_EQ(1, Create({3}, 13));  // a spare is never announced
  ASSERT_EQ(2, Create({4, 5}, 0, 7, 0));  // nor a unit made with notify off
  EXPECT_EQ(1u, world_.system.os_notifications.size());
  EXPECT_EQ(6, Unit(1)->flags);  // complete, not exported
  const auto& events = Ctl().events.events;
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(0x1F, events.back().code);
  EXPECT_EQ("unit=2", events.back().text);
}

TEST_F(R300UnitCreateTest, FirstVolume) {
  ASSERT_EQ(0, Create({0, 1, 2}, 5, 7, 1, 0, 100));
  ASSERT_EQ(2u, Unit(0)->luns.size());
  EXPECT_EQ(200u, Unit(0)->luns[0]);
  // Both LUNs are announced.
  EXPECT_EQ(2u, world_.system.os_notifications.size());
}

// The library's checks, in their order, before anything is sent.
TEST_F(R300UnitCreateTest, LibraryRefusals) {
  Ctl().drives[5].present = false;
  Ctl().drives[6].status = 0x80;  // present but failed
  Hold(0, 5, 7);                  // port 7 belongs to a unit
  Ctl().identity.features = "0000000000000000";
  struct Case {
    std::vector<int> ports;
    uint32_t type, stripe;
    uint32_t code;
  } cases[] = {
      {{0}, 0, 7, 0x1A},           {{0, 1, 2}, 6, 7, 0x1A},   {{0, 1, 2, 3, 4}, 6, 7, 0x1A},
      {{0, 1, 2}, 2, 0, 0x1A},     {{0, 1}, 1, 0, 0x21},      {{0, 1}, 14, 0, 0x21},
      {{0, 1, 2}, 5, 3, 0x1B},     {{0, 1, 2}, 5, 12, 0x1B},  {{0, 1, 0}, 5, 7, 0x1D},
      {{0, 5, 1}, 5, 7, 0x1E},     {{0, 6, 1}, 5, 7, 0x20},   {{0, 7, 1}, 5, 7, 0x1F},
      {{0, 1, 2, 3, 4}, 7, 7, 0x02}, {{0, 1, 2, 3, 4, 8, 9}, 8, 7, 0x23},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(-1, Create(c.ports, c.type, c.stripe)) << c.type;
    EXPECT_EQ(c.code, Code()) << c.type << " on " << c.ports.size() << " drives";
  }
  EXPECT_EQ(1u, Ctl().units.size());
  EXPECT_TRUE(world_.system.os_notifications.empty());
}

// Drives of different controllers are refused before any drive is read.
TEST_F(R300UnitCreateTest, DrivesOfTwoControllers) {
  Install();
  KQ_ObjectIdList list = Ports({0, 1});
  list.ids[1].bytes[1] = 2;
  KQ_ObjectId unit;
  clear_last_error();
  EXPECT_EQ(-1, create_unit(&list, 0, 7, 1, &unit));
  EXPECT_EQ(0x1Cu, Code());
}

// A CBOD on a listed drive is given up only once every check has passed.
TEST_F(R300UnitCreateTest, CbodIsDeletedOnlyWhenAllChecksPass) {
  Hold(0, 12, 0);
  Hold(1, 5, 2);
  EXPECT_EQ(-1, Create({0, 1, 2}, 5));
  EXPECT_EQ(0x1Fu, Code());
  ASSERT_NE(nullptr, Unit(0)) << "the CBOD stays when a later drive is refused";
  EXPECT_EQ(-1, Create({0, 1, 3, 4, 5, 6, 7}, 8, 7, 1, 3));
  EXPECT_EQ(0x23u, Code());
  ASSERT_NE(nullptr, Unit(0)) << "and when the grouping is refused";

  ASSERT_EQ(0, Create({0, 1, 3}, 5)) << last_error().text;
  EXPECT_EQ(5, Unit(0)->type);
  EXPECT_EQ(0, Ctl().Drive(0)->unit);
}

// A drive whose unit cannot be read is not taken as free.
TEST_F(R300UnitCreateTest, FailedUnitQueryRefusesTheDrive) {
  EmuFirmwareFault f;
  f.opcode = 0x12;
  f.table = 0x201;
  f.param = 11;
  f.code = 0x10C;
  world_.faults.firmware_errors.push_back(f);
  EXPECT_EQ(-1, Create({0, 1, 2}, 5));
  EXPECT_EQ(0x10Cu, FirmwareCode());
  EXPECT_TRUE(Ctl().units.empty());
}

// What the firmware itself refuses comes back as its error.
TEST_F(R300UnitCreateTest, FirmwareRefusals) {
  EXPECT_EQ(-1, Create({0, 1, 2}, 5, 8));  // 128 KB is no stripe of this family
  EXPECT_EQ(0x25Cu, FirmwareCode());
  Ctl().params[ParamKey(0x403, 40)] = {2, 0};
  EXPECT_EQ(-1, Create({0, 1, 2}, 5));
  EXPECT_EQ(0x25Au, FirmwareCode());
  EXPECT_EQ(-1, Create({0, 1}, 0, 7, 1, 0, 2000000));  // a first volume larger than the unit
  EXPECT_EQ(0x253u, FirmwareCode());
  EXPECT_TRUE(Ctl().units.empty());
}

// Where neither of the operating system's roads can be used, the new unit
// is taken back and the notice's error is the one reported.
TEST_F(R300UnitCreateTest, UnitTheOsCannotSeeIsTakenBack) {
  world_.system.missing = {"/proc/scsi/scsi", "/sys/class/scsi_host"};
  EXPECT_EQ(-1, Create({0, 1, 2}, 5));
  EXPECT_EQ(0x15u, Code());
  EXPECT_TRUE(Ctl().units.empty());
  EXPECT_EQ(0xFF, Ctl().Drive(0)->unit);
  // Unannounced units need no road.
  EXPECT_EQ(0, Create({0, 1, 2}, 5, 7, 0));
}

// On the sysfs road alone a creation goes through.
TEST_F(R300UnitCreateTest, SysfsRoad) {
  world_.system.missing = {"/proc/scsi/scsi"};
  ASSERT_EQ(0, Create({0, 1}, 0));
  EXPECT_EQ((std::vector<std::string>{"/sys/class/scsi_host/host1/scan: 0 0 0"}),
            world_.system.os_notifications);
}

}  // namespace
