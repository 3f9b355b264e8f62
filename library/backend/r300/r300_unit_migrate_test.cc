// Unit migration on the R300 families over the emulator: the library's
// refusals before anything is sent, the migrating unit the firmware keeps
// and the unit it becomes when the migration has run to its end.
#include "library/api/api_unit_migrate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/api/api_unit_create.h"
#include "library/messages/last_error.h"
#include "sim/free_drives_fixture.h"
#include "sim/unit_migration.h"
#include "sim/world_actions.h"

namespace {

constexpr int kHost = 1;  // the example's R355VA controller, 12 ports

class R300UnitMigrateTest : public FreeDrivesFixture {
 protected:
  R300UnitMigrateTest() : FreeDrivesFixture(kHost) {}
  void SetUp() override {
    FreeDrivesFixture::SetUp();
    ReplaceDrives(12, 1000000, 0);
    ForgetScsiDevices();
  }
  // A unit made through the library; its ID.
  KQ_ObjectId Make(const std::vector<int>& ports, uint32_t type, uint32_t stripe = 7) {
    Start();
    KQ_ObjectIdList list = Ports(ports);
    KQ_ObjectId unit = KQ_ObjectId::Empty();
    EXPECT_EQ(0, create_unit_with_group(&list, type, stripe, 0, &unit, 3))
        << last_error().text;
    return unit;
  }
  int Migrate(const KQ_ObjectId& unit, const std::vector<int>& ports, uint32_t type,
              uint32_t stripe = 7, uint32_t group = 0) {
    clear_last_error();
    KQ_ObjectIdList list = Ports(ports);
    return migrate_unit(unit.lo(), unit.hi(), &list, type, stripe, 0, group);
  }
};

TEST_F(R300UnitMigrateTest, SourceToDestinationThroughToTheEnd) {
  struct Case {
    uint32_t from;
    std::vector<int> from_ports;
    uint32_t from_stripe;
    uint32_t to;
    std::vector<int> to_ports;
    uint32_t to_stripe;
    uint32_t group;
    size_t children;  // of the finished unit's root
  } cases[] = {
      {0, {0, 1}, 7, 5, {1, 0, 2}, 7, 0, 3},                // RAID 0 -> 5, a drive added
      {5, {0, 1, 2}, 7, 7, {2, 1, 0, 3, 4}, 7, 0, 5},       // RAID 5 -> 6
      {2, {0, 1}, 0, 6, {1, 0, 2, 3}, 7, 0, 2},             // RAID 1 -> 10
      {5, {0, 1, 2}, 7, 0, {2, 1, 0}, 7, 0, 3},             // type alone
      {0, {0, 1}, 7, 0, {1, 0}, 9, 0, 2},                   // stripe alone
      {5, {0, 1, 2}, 7, 8, {2, 1, 0, 3, 4, 5}, 7, 3, 2},    // RAID 5 -> 50
      {11, {0}, 0, 0, {0, 1}, 5, 0, 2},                     // single -> RAID 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    Ctl().units.clear();
    for (auto& d : Ctl().drives) d.unit = 0xFF;
    const KQ_ObjectId unit = Make(c.from_ports, c.from, c.from_stripe);
    const int n = unit.bytes[4];
    ASSERT_EQ(0, Migrate(unit, c.to_ports, c.to, c.to_stripe, c.group)) << last_error().text;
    EmuUnit* u = Ctl().Unit(n);
    ASSERT_NE(nullptr, u);
    EXPECT_EQ(32, u->type);
    ASSERT_EQ(2u, u->tree.children.size());
    EXPECT_EQ(static_cast<int>(c.from), TreeUnitType(u->tree.children[0]));
    EXPECT_EQ(static_cast<int>(c.to), TreeUnitType(u->tree.children[1]));
    for (int p : c.to_ports) EXPECT_EQ(n, Ctl().Drive(p)->unit) << "port " << p;
    EXPECT_EQ(0x33, Ctl().events.events.back().code);

    std::string err;
    ASSERT_TRUE(AdvanceTask(&Ctl(), n, 40, &err)) << err;
    EXPECT_EQ(32, Ctl().Unit(n)->type);
    ASSERT_TRUE(AdvanceTask(&Ctl(), n, 100, &err)) << err;
    u = Ctl().Unit(n);
    EXPECT_EQ(static_cast<int>(c.to), u->type);
    EXPECT_EQ(c.children, u->tree.children.size());
    EXPECT_FALSE(u->tree.running);
    EXPECT_EQ(u->tree.capacity, u->capacity);
    EXPECT_EQ(0u, u->migration_capacity);
  }
}

// Each refusal leaves the unit as it was.
TEST_F(R300UnitMigrateTest, Refusals) {
  const KQ_ObjectId unit = Make({0, 1, 2}, 5);
  Make({3}, 11);
  struct Case {
    std::vector<int> ports;
    uint32_t type;
    uint32_t stripe;
    uint32_t code;
  } cases[] = {
      {{0, 1, 2}, 5, 7, 0x5B},     // nothing changes
      {{2, 0, 1}, 5, 7, 0x5B},     // the same drives in another order
      {{0, 1}, 0, 7, 0x69},        // a drive left out
      {{0, 1, 2, 3}, 5, 7, 0x1F},  // a drive of another unit
      {{0, 1, 2, 2}, 5, 7, 0x1D},  // a drive twice
      {{0, 1, 2, 4}, 5, 3, 0x1B},  // a stripe out of range
      {{0, 1, 2, 4}, 1, 7, 0x21},  // no such target type
  };
  for (const Case& c : cases) {
    EXPECT_EQ(-1, Migrate(unit, c.ports, c.type, c.stripe));
    EXPECT_EQ(c.code, Code()) << c.ports.size() << " drives to " << c.type;
  }
  Ctl().identity.features = "0000000000000000";
  EXPECT_EQ(-1, Migrate(unit, {0, 1, 2, 4, 5}, 7));
  EXPECT_EQ(0x02u, Code());
  EXPECT_EQ(5, Ctl().Unit(0)->type);
  EXPECT_EQ(0xFF, Ctl().Drive(4)->unit);
}

TEST_F(R300UnitMigrateTest, OtherFamilyIsRefused) {
  world_ = MakeExampleWorld();
  Install();
  constexpr int kR100Host = 3;
  KQ_ObjectId unit = KQ_ObjectId::Empty();
  unit.bytes[0] = kKindUnit;
  unit.bytes[1] = kR100Host;
  unit.bytes[3] = 1;
  unit.bytes[4] = 0;
  KQ_ObjectIdList list = PortIdList({0, 1, 2}, kR100Host);
  clear_last_error();
  EXPECT_EQ(-1, migrate_unit(unit.lo(), unit.hi(), &list, 5, 7, 0, 0));
  EXPECT_EQ(0x02u, Code());
}

TEST_F(R300UnitMigrateTest, FirmwareRefusals) {
  const KQ_ObjectId unit = Make({0, 1, 2}, 5);
  ASSERT_EQ(0, Migrate(unit, {0, 1, 2, 3}, 5));
  // A migrating unit takes no second migration.
  EXPECT_EQ(-1, Migrate(unit, {0, 1, 2, 3, 4}, 5));
  EXPECT_EQ(0x25Au, FirmwareCode());
  std::string err;
  ASSERT_TRUE(AdvanceTask(&Ctl(), 0, 100, &err)) << err;
  EXPECT_EQ(0x35, Ctl().events.events.back().code);
  // RAID 5 to a RAID 0 stripe the firmware does not offer.
  EXPECT_EQ(-1, Migrate(unit, {0, 1, 2, 3}, 0, 6));
  EXPECT_EQ(0x25Cu, FirmwareCode());
  EXPECT_EQ(5, Ctl().Unit(0)->type);
  EXPECT_EQ(4u, Ctl().Unit(0)->tree.children.size());
}

// A single unit and one free drive become a mirror: the CBOD made on the
// drive joins the unit, which migrates to a RAID 1.
TEST_F(R300UnitMigrateTest, SingleTakesAMirror) {
  const KQ_ObjectId unit = Make({3}, 11);
  ASSERT_EQ(0, Migrate(unit, {3, 5}, 2, 0)) << last_error().text;
  ASSERT_EQ(1u, Ctl().units.size());
  EmuUnit* u = Ctl().Unit(0);
  EXPECT_EQ(32, u->type);
  EXPECT_EQ(2, TreeUnitType(u->tree.children[1]));
  EXPECT_EQ(0, Ctl().Drive(5)->unit);
  std::string err;
  ASSERT_TRUE(AdvanceTask(&Ctl(), 0, 100, &err)) << err;
  EXPECT_EQ(2, Ctl().Unit(0)->type);
}

TEST_F(R300UnitMigrateTest, SplitMirrorReturnsTheUnitsMade) {
  const KQ_ObjectId mirror = Make({4, 7}, 2, 0);
  const KQ_ObjectId raid5 = Make({0, 1, 2}, 5);
  KQ_ObjectIdList made;
  clear_last_error();
  EXPECT_EQ(-1, split_mirror_unit(raid5.lo(), raid5.hi(), 0, &made));
  EXPECT_EQ(0x50u, Code());
  EXPECT_EQ(0, made.count);
  EXPECT_EQ(5, Ctl().Unit(1)->type);

  ASSERT_EQ(0, split_mirror_unit(mirror.lo(), mirror.hi(), 0, &made)) << last_error().text;
  ASSERT_EQ(1, made.count);
  EXPECT_EQ(2, made.ids[0].bytes[4]);  // the lowest free number
  EXPECT_EQ(11, Ctl().Unit(0)->type);
  EXPECT_EQ(4, Ctl().Unit(0)->tree.port);
  ASSERT_NE(nullptr, Ctl().Unit(2));
  EXPECT_EQ(11, Ctl().Unit(2)->type);
  EXPECT_EQ(2, Ctl().Drive(7)->unit);
  // A single unit is no mirror any more.
  EXPECT_EQ(-1, split_mirror_unit(mirror.lo(), mirror.hi(), 0, &made));
  EXPECT_EQ(0x50u, Code());
}

}  // namespace
