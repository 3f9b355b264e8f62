// Unit type, status, progress and capacity as the public entry points
// report them, over unit trees held by a fake R300 firmware.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "library/backend/r300/fake_r300_platform.h"
#include "library/messages/last_error.h"

namespace {

using D = FakeDescriptor;
using Tree = std::vector<D>;

constexpr uint16_t kRunning = 0x8000;

D Drive(uint8_t port, uint8_t status = 0xFF) {
  D d;
  d.port = port;
  d.status = status;
  return d;
}
D Node(uint8_t children, uint8_t type, uint8_t status = 0xFF,
       uint16_t progress = 0, uint8_t member = 0) {
  D d;
  d.children = children;
  d.type = type;
  d.status = status;
  d.progress = progress;
  d.port = member;
  return d;
}

// A RAID 10 (mirror sub-units) or RAID 50 (RAID-5 sub-units) of sub-units
// in the given states, two drives to each.
Tree Striped(uint8_t sub_type, const std::vector<uint8_t>& states,
             const std::vector<uint16_t>& progress = {}) {
  Tree t = {Node(static_cast<uint8_t>(states.size()), 0)};
  uint8_t port = 0;
  for (size_t i = 0; i < states.size(); ++i) {
    t.push_back(Node(2, sub_type, states[i],
                     i < progress.size() ? progress[i] : 0));
    t.push_back(Drive(port++));
    t.push_back(Drive(port++));
  }
  return t;
}

KQ_ObjectId Unit(uint8_t unit, uint8_t l2 = 0xFF, uint8_t l3 = 0xFF) {
  KQ_ObjectId id;
  EXPECT_EQ(0, make_unit_id(0, 0xFF, unit, l2, l3, &id));
  return id;
}

class R300UnitTest : public ::testing::Test {
 protected:
  void SetUp() override { fw_.Install(); }
  FakeR300Platform fw_{8};
};

TEST_F(R300UnitTest, TypeStatusProgressAndCapacityOfEveryKindOfUnit) {
  D raid6 = Node(4, 7, 0xFF);
  raid6.subunit_count = 1;
  struct Case {
    const char* name;
    Tree tree;
    uint32_t type;
    uint8_t status;
    int32_t percent;  // -1: the query fails
  };
  const Case cases[] = {
      {"raid 0", {Node(2, 0), Drive(0), Drive(1)}, 0, 0xFF, 0},
      {"raid 1 initialising", {Node(2, 2, 0xF7, 256), Drive(0), Drive(1)}, 2,
       0xF7, 25},
      {"raid 5 verifying", {Node(3, 5, 0xFB, 512 | kRunning), Drive(0),
        Drive(1), Drive(2)}, 5, 0xFB, 50},
      {"raid 5 degraded", {Node(3, 5, 0xEF, 0, 1), Drive(0), Drive(1),
        Drive(2)}, 5, 0xEF, 0},
      {"raid 5 inoperable", {Node(3, 5, 0x00), Drive(0), Drive(1), Drive(2)},
       5, 0x00, 0},
      {"raid 6", {raid6, Node(0, 48), Drive(0), Drive(1), Drive(2), Drive(3)},
       7, 0xFF, 0},
      {"raid 10 one mirror rebuilding", Striped(2, {0xFF, 0xDF}, {0, 308}), 6,
       0xDF, 65},
      {"raid 10 all ok", Striped(2, {0xFF, 0xFF}), 6, 0xFF, 100},
      {"raid 50 verifying and migrating", Striped(5, {0xFB, 0xAF}, {512, 0}),
       8, 0xFB, 75},
      {"single", {Node(0, 11, 0xFF, 0, 3)}, 11, 0xFF, 0},
      {"spare", {Node(0, 13, 0xFF, 0, 3)}, 13, 0xFF, 0},
      {"jbod", {Node(0, 15, 0xFF, 0, 3)}, 15, 0xFF, 0},
      {"cbod", {Node(0, 12, 0xFF, 0, 3)}, 12, 0xFF, -1},
      {"migrating", {Node(2, 32, 0xAF, 256), Node(2, 2), Drive(0), Drive(1),
        Node(3, 5), Drive(0), Drive(1), Drive(2)}, 32, 0xAF, 25},
      {"progress past full", {Node(2, 2, 0xF7, 1025), Drive(0), Drive(1)}, 2,
       0xF7, -1},
      {"full progress", {Node(2, 2, 0xF7, 1024), Drive(0), Drive(1)}, 2, 0xF7,
       100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fw_.SetUnit(2, c.tree, 123456789);
    const KQ_ObjectId id = Unit(2);
    uint32_t type = 99;
    uint8_t status = 0x42;
    int32_t percent = -7;
    uint64_t capacity = 0;
    ASSERT_EQ(0, get_unit_type(id.lo(), id.hi(), &type));
    EXPECT_EQ(c.type, type);
    ASSERT_EQ(0, get_unit_status(id.lo(), id.hi(), &status));
    EXPECT_EQ(c.status, status);
    if (c.percent < 0) {
      EXPECT_EQ(-1, get_unit_percent_complete(id.lo(), id.hi(), &percent));
    } else {
      ASSERT_EQ(0, get_unit_percent_complete(id.lo(), id.hi(), &percent));
      EXPECT_EQ(c.percent, percent);
    }
    ASSERT_EQ(0, get_unit_capacity(id.lo(), id.hi(), &capacity));
    EXPECT_EQ(123456789u, capacity);
  }
}

TEST_F(R300UnitTest, StripedUnitsRollTheirSubUnitsUpByPrecedence) {
  struct Case {
    const char* name;
    uint8_t sub_type;
    std::vector<uint8_t> states;
    uint8_t expected;
  };
  const Case cases[] = {
      {"ok and rebuilding", 2, {0xFF, 0xDF}, 0xDF},
      {"ok rebuilding degraded", 2, {0xFF, 0xDF, 0xEF}, 0xEF},
      {"degraded and inoperable", 2, {0xEF, 0x00}, 0x00},
      {"recovery anywhere", 2, {0xFF, 0xBF, 0x00}, 0xBF},
      {"an unknown sub-unit is degraded", 2, {0x11, 0xFF}, 0xEF},
      {"verifying beats migrating", 5, {0xFB, 0xAF}, 0xFB},
      {"initialising beats migrating", 5, {0xAF, 0xF7}, 0xF7},
      {"a stranger value is unknown", 5, {0xFF, 0x42}, 0x11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fw_.SetUnit(0, Striped(c.sub_type, c.states));
    const KQ_ObjectId id = Unit(0);
    uint8_t status = 0;
    ASSERT_EQ(0, get_unit_status(id.lo(), id.hi(), &status));
    EXPECT_EQ(c.expected, status);
  }
}

TEST_F(R300UnitTest, DriveMembersTakeTheirStateFromTheParent) {
  D raid6 = Node(4, 7, 0xEF, 0, 2);
  raid6.subunit_count = 1;
  D extra = Node(0, 48, 0xDF, 410 | kRunning, 1);
  struct Case {
    const char* name;
    Tree tree;
    uint8_t member;
    uint8_t expected;
  };
  const Case cases[] = {
      {"named member of a degraded raid 5",
       {Node(3, 5, 0xEF, 0, 1), Drive(4), Drive(5), Drive(6)}, 1, 0xEF},
      {"sibling of the named member",
       {Node(3, 5, 0xEF, 0, 1), Drive(4), Drive(5), Drive(6)}, 0, 0xFF},
      {"own inoperable under an ok parent",
       {Node(3, 5), Drive(4), Drive(5, 0x00), Drive(6)}, 1, 0xEF},
      {"raid 6 member named by the unit", {raid6, extra, Drive(0), Drive(1),
        Drive(2), Drive(3)}, 2, 0xEF},
      {"raid 6 member named by the extra descriptor", {raid6, extra, Drive(0),
        Drive(1), Drive(2), Drive(3)}, 1, 0xEF},
      {"raid 6 member nobody names", {raid6, extra, Drive(0), Drive(1),
        Drive(2), Drive(3)}, 0, 0xFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fw_.SetUnit(1, c.tree);
    const KQ_ObjectId id = Unit(1, c.member);
    uint8_t status = 0;
    ASSERT_EQ(0, get_unit_status(id.lo(), id.hi(), &status));
    EXPECT_EQ(c.expected, status);
  }
}

TEST_F(R300UnitTest, Raid6RebuildProgressComesFromTheParentsDescriptor) {
  D raid6 = Node(4, 7, 0xFF);
  raid6.subunit_count = 1;
  fw_.SetUnit(0, {raid6, Node(0, 48, 0xDF, 512 | kRunning, 3), Drive(0),
                  Drive(1), Drive(2), Drive(3)});
  int32_t percent = 0;
  uint8_t running = 9;
  const KQ_ObjectId rebuilding = Unit(0, 3);
  ASSERT_EQ(0, get_unit_percent_complete(rebuilding.lo(), rebuilding.hi(),
                                         &percent));
  EXPECT_EQ(50, percent);
  ASSERT_EQ(0, get_unit_task_running(rebuilding.lo(), rebuilding.hi(),
                                     &running));
  EXPECT_EQ(1, running);
  const KQ_ObjectId idle = Unit(0, 0);
  EXPECT_EQ(-1, get_unit_percent_complete(idle.lo(), idle.hi(), &percent));
  EXPECT_EQ(0x70u, last_error().library_code);
  EXPECT_EQ(-1, get_unit_task_running(idle.lo(), idle.hi(), &running));
  EXPECT_EQ(0x11u, last_error().library_code);

  // The elements themselves: index 0 the unit's descriptor, 1 the extra.
  KQ_ObjectIdList elements;
  ASSERT_EQ(0, get_unit_parity_list(Unit(0).lo(), Unit(0).hi(), &elements));
  ASSERT_EQ(2, elements.count);
  uint8_t status = 0;
  ASSERT_EQ(0, get_unit_status(elements.ids[1].lo(), elements.ids[1].hi(),
                               &status));
  EXPECT_EQ(0xDF, status);
  ASSERT_EQ(0, get_unit_percent_complete(elements.ids[1].lo(),
                                         elements.ids[1].hi(), &percent));
  EXPECT_EQ(50, percent);
}

TEST_F(R300UnitTest, PercentOfATaskIgnoresTheRunningBit) {
  fw_.SetUnit(0, {Node(2, 2, 0xFB, 512 | kRunning), Drive(0), Drive(1)});
  int32_t percent = 0;
  uint8_t running = 0;
  const KQ_ObjectId id = Unit(0);
  ASSERT_EQ(0, get_unit_percent_complete(id.lo(), id.hi(), &percent));
  EXPECT_EQ(50, percent);
  ASSERT_EQ(0, get_unit_task_running(id.lo(), id.hi(), &running));
  EXPECT_EQ(1, running);
}

TEST_F(R300UnitTest, ErrorsOfThePercentQuery) {
  fw_.SetUnit(0, {Node(0, 12, 0xFF, 0, 3)});
  const KQ_ObjectId cbod = Unit(0);
  int32_t percent = 0;
  EXPECT_EQ(-1, get_unit_percent_complete(cbod.lo(), cbod.hi(), &percent));
  EXPECT_EQ(0x37u, last_error().library_code);
  fw_.SetUnit(0, {Node(2, 2, 0xF7, 1025), Drive(0), Drive(1)});
  EXPECT_EQ(-1, get_unit_percent_complete(cbod.lo(), cbod.hi(), &percent));
  EXPECT_EQ(0x11u, last_error().library_code);
}

TEST_F(R300UnitTest, MigrationCapacitiesOfSourceAndDestination) {
  fw_.SetUnit(0, {Node(2, 32, 0xAF), Node(2, 2), Drive(0), Drive(1),
                  Node(3, 5), Drive(0), Drive(1), Drive(2)},
              1000);
  fw_.SetU32(0x300, 19, 2000, 8);
  uint64_t capacity = 0;
  const KQ_ObjectId source = Unit(0, 0);
  const KQ_ObjectId destination = Unit(0, 1);
  ASSERT_EQ(0, get_unit_capacity(source.lo(), source.hi(), &capacity));
  EXPECT_EQ(1000u, capacity);
  ASSERT_EQ(0, get_unit_capacity(destination.lo(), destination.hi(),
                                 &capacity));
  EXPECT_EQ(2000u, capacity);
}

TEST_F(R300UnitTest, SubUnitCapacityAndMissingSubUnits) {
  Tree tree = Striped(2, {0xFF, 0xFF});
  tree[4].capacity = 777;
  fw_.SetUnit(0, tree, 5000);
  uint64_t capacity = 0;
  const KQ_ObjectId second = Unit(0, 1);
  ASSERT_EQ(0, get_unit_capacity(second.lo(), second.hi(), &capacity));
  EXPECT_EQ(777u, capacity);
  const KQ_ObjectId missing = Unit(0, 5);
  EXPECT_EQ(-1, get_unit_capacity(missing.lo(), missing.hi(), &capacity));
  EXPECT_EQ(0x16u, last_error().library_code);
}

TEST_F(R300UnitTest, UnitAndSubUnitLists) {
  fw_.SetUnit(0, {Node(0, 11)});
  fw_.SetUnit(3, Striped(5, {0xFF, 0xFF, 0xFF}));
  fw_.SetUnit(31, {Node(0, 13)});
  KQ_ObjectId controller;
  ASSERT_EQ(0, make_controller_id(0, &controller));
  KQ_ObjectIdList list;
  ASSERT_EQ(0, get_unit_list(controller.lo(), controller.hi(), &list));
  ASSERT_EQ(3, list.count);
  EXPECT_EQ(0, list.ids[0].bytes[4]);
  EXPECT_EQ(3, list.ids[1].bytes[4]);
  EXPECT_EQ(31, list.ids[2].bytes[4]);
  for (int i = 3; i < 128; ++i) {
    const KQ_ObjectId unused = KQ_ObjectId::Empty();
    ASSERT_EQ(0, std::memcmp(unused.bytes, list.ids[i].bytes, 8)) << i;
  }
  ASSERT_EQ(0, get_subunit_list(list.ids[1].lo(), list.ids[1].hi(), &list));
  ASSERT_EQ(3, list.count);
  EXPECT_EQ(2, list.ids[2].bytes[3]);
  EXPECT_EQ(2, list.ids[2].bytes[5]);
  uint32_t count = 0;
  ASSERT_EQ(0, get_subunit_count(list.ids[2].lo(), list.ids[2].hi(), &count));
  EXPECT_EQ(2u, count);  // the drives of the third group
}

TEST_F(R300UnitTest, FlagsOfASubUnitNeedNoRequest) {
  fw_.SetUnit(0, Striped(2, {0xFF, 0xFF}));
  const KQ_ObjectId sub = Unit(0, 1);
  uint8_t flags = 0;
  const int before = fw_.requests;
  ASSERT_EQ(0, get_unit_flags(sub.lo(), sub.hi(), &flags));
  EXPECT_EQ(0x7F, flags);
  EXPECT_EQ(before, fw_.requests);
  ASSERT_EQ(0, get_unit_flags(Unit(0).lo(), Unit(0).hi(), &flags));
  EXPECT_EQ(1, flags);
}

TEST_F(R300UnitTest, InitialisedNeedsEverySubUnit) {
  Tree tree = Striped(2, {0xFF, 0xFF, 0xFF});
  tree[4].flags = 0;  // second mirror not initialised
  fw_.SetUnit(0, tree);
  uint8_t answer = 9;
  const KQ_ObjectId id = Unit(0);
  ASSERT_EQ(0, get_unit_initialized(id.lo(), id.hi(), &answer));
  EXPECT_EQ(0, answer);
  tree[4].flags = 0x80;
  fw_.SetUnit(0, tree);
  ASSERT_EQ(0, get_unit_initialized(id.lo(), id.hi(), &answer));
  EXPECT_EQ(1, answer);
  // A drive member has no initialisation information.
  const KQ_ObjectId drive = Unit(0, 0, 1);
  EXPECT_EQ(-1, get_unit_initialized(drive.lo(), drive.hi(), &answer));
  EXPECT_EQ(0x4Du, last_error().library_code);
}

TEST_F(R300UnitTest, AbsentUnitsAndWrongKinds) {
  const KQ_ObjectId id = Unit(5);
  uint32_t type = 0;
  EXPECT_EQ(-1, get_unit_type(id.lo(), id.hi(), &type));
  EXPECT_EQ(0x3Fu, last_error().library_code);
  KQ_ObjectId port;
  ASSERT_EQ(0, make_port_id(0, 1, &port));
  uint8_t status = 0;
  EXPECT_EQ(-1, get_unit_status(port.lo(), port.hi(), &status));
  EXPECT_EQ(0x09u, last_error().library_code);
}

TEST_F(R300UnitTest, LunListAndCapacities) {
  fw_.SetUnit(0, {Node(0, 11)});
  std::vector<uint8_t> entries(70 * 20, 0);
  for (int i = 0; i < 70; ++i) {
    entries[i * 20 + 1] = i == 1 ? 0 : 0x80;  // LUN 1 not in use
    entries[i * 20 + 12] = static_cast<uint8_t>(i + 1);
    entries[i * 20 + 16] = 1;  // high word: above 2^32 sectors
  }
  fw_.SetU32(0x300, 16, 70, 1);
  fw_.SetU32(0x300, 24, 70, 2);
  fw_.SetBytes(0x300, 25, entries);
  const KQ_ObjectId id = Unit(0);
  KQ_ObjectIdList luns;
  ASSERT_EQ(0, get_unit_lun_list(id.lo(), id.hi(), &luns));
  EXPECT_EQ(63, luns.count);  // the first 64 entries, one of them unused
  EXPECT_EQ(kKindLun, luns.ids[0].bytes[0]);
  EXPECT_EQ(2, luns.ids[1].bytes[2]);
  uint64_t sectors = 0;
  ASSERT_EQ(0, get_lun_capacity(luns.ids[1].lo(), luns.ids[1].hi(), &sectors));
  EXPECT_EQ((uint64_t{1} << 32) + 3, sectors);
  KQ_ObjectId unused = luns.ids[0];
  unused.bytes[2] = 1;
  EXPECT_EQ(-1, get_lun_capacity(unused.lo(), unused.hi(), &sectors));
  EXPECT_EQ(0x6Cu, last_error().library_code);
  fw_.SetU32(0x300, 16, 0, 1);
  EXPECT_EQ(-1, get_unit_lun_list(id.lo(), id.hi(), &luns));
  EXPECT_EQ(0x6Bu, last_error().library_code);
}

TEST_F(R300UnitTest, ParityListOnlyForRaid6) {
  fw_.SetUnit(0, {Node(2, 2), Drive(0), Drive(1)});
  KQ_ObjectIdList list;
  EXPECT_EQ(-1, get_unit_parity_list(Unit(0).lo(), Unit(0).hi(), &list));
  EXPECT_EQ(0x02u, last_error().library_code);
}

TEST_F(R300UnitTest, DescriptorListsWithBadCountsAndSizes) {
  // An empty list leaves only the end marker: the unit reads as a node of
  // type 0xFF in an unknown state.
  struct Case {
    const char* name;
    uint32_t count;
    uint32_t size;
    uint32_t type;
    uint8_t status;
  };
  const Case cases[] = {
      {"count far past the buffer", 500, 20, 5, 0xFF},
      {"size far past a descriptor", 3, 2000, 5, 0xFF},
      {"no descriptors", 0, 20, 0xFF, 0x11},
      {"size of zero", 3, 0, 0xFF, 0x11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tree tree(200, Drive(1));
    tree[0] = Node(3, 5);
    fw_.SetUnit(0, tree);
    fw_.SetU32(0x300, 9, c.count, 2);
    fw_.SetU32(0x300, 10, c.size, 1);
    fw_.asked_size.clear();
    uint32_t type = 0;
    uint8_t status = 0;
    ASSERT_EQ(0, get_unit_type(Unit(0).lo(), Unit(0).hi(), &type));
    EXPECT_EQ(c.type, type);
    ASSERT_EQ(0, get_unit_status(Unit(0).lo(), Unit(0).hi(), &status));
    EXPECT_EQ(c.status, status);
    // Whatever was asked for, no more than the buffer was requested.
    EXPECT_LE(fw_.asked_size[std::make_pair(0x300u, 11u)], 98u * 20);
  }
}

}  // namespace
