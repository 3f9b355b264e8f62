#include "library/backend/r300/unit_walk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "library/messages/last_error.h"

namespace {

struct Node {
  uint8_t children;
  uint8_t type;
  uint8_t port;
};

// A config as read_unit_config leaves it: descriptors, then 0xFF.
KQ_UnitConfig Config(const std::vector<Node>& nodes) {
  KQ_UnitConfig c;
  std::memset(&c, 0xFF, sizeof c);
  for (size_t i = 0; i < nodes.size() && i < kUnitConfigSlots; ++i) {
    std::memset(&c.d[i], 0, sizeof c.d[i]);
    c.d[i].childCount = nodes[i].children;
    c.d[i].configType = nodes[i].type;
    c.d[i].port = nodes[i].port;
  }
  return c;
}

KQ_ObjectId UnitId(uint8_t unit, uint8_t depth, uint8_t l2 = 0xFF,
                   uint8_t l3 = 0xFF, uint8_t l4 = 0xFF) {
  KQ_ObjectId id = KQ_ObjectId::Empty();
  id.bytes[0] = kKindUnit;
  id.bytes[1] = 0;
  id.bytes[3] = depth;
  id.bytes[4] = unit;
  id.bytes[5] = l2;
  id.bytes[6] = l3;
  id.bytes[7] = l4;
  return id;
}

KQ_ObjectId DriveId(uint8_t port) {
  KQ_ObjectId id = KQ_ObjectId::Empty();
  id.bytes[0] = kKindPort;
  id.bytes[1] = 0;
  id.bytes[2] = port;
  return id;
}

int Find(const KQ_UnitConfig& c, const KQ_ObjectId& id,
         const KQ_UnitDescriptor** out) {
  return find_unit_descriptor(id.lo(), id.hi(), &c, out);
}

const std::vector<Node> kRaid5 = {{3, 5, 0}, {0, 12, 4}, {0, 12, 5},
                                  {0, 12, 6}};
const std::vector<Node> kRaid10 = {{2, 0, 0},  {2, 2, 0},  {0, 12, 0},
                                   {0, 12, 1}, {2, 2, 0},  {0, 12, 2},
                                   {0, 12, 3}};
const std::vector<Node> kRaid6 = {{4, 7, 0},  {0, 48, 0}, {0, 48, 0},
                                  {0, 12, 0}, {0, 12, 1}, {0, 12, 2},
                                  {0, 12, 3}};

TEST(UnitWalkTest, FindsNodesByTreePosition) {
  struct Case {
    const char* name;
    std::vector<Node> nodes;
    KQ_ObjectId id;
    int slot;  // -1: not found
  };
  const Case cases[] = {
      {"single unit itself", {{0, 11, 3}}, UnitId(0, 1), 0},
      {"single has no sub-unit", {{0, 11, 3}}, UnitId(0, 2, 0), -1},
      {"raid5 middle drive", kRaid5, UnitId(0, 2, 1), 2},
      {"raid5 index past children", kRaid5, UnitId(0, 2, 3), -1},
      {"raid10 second mirror", kRaid10, UnitId(0, 2, 1), 4},
      {"raid10 drive of second mirror", kRaid10, UnitId(0, 3, 1, 1), 6},
      {"raid6 skips its extra descriptors", kRaid6, UnitId(0, 2, 0), 3},
      {"raid6 last drive", kRaid6, UnitId(0, 2, 3), 6},
      {"drive by port", kRaid10, DriveId(2), 5},
      {"drive not in unit", kRaid10, DriveId(9), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KQ_UnitConfig config = Config(c.nodes);
    const KQ_UnitDescriptor* found = &config.d[50];
    int result = Find(config, c.id, &found);
    if (c.slot < 0) {
      EXPECT_EQ(-1, result);
      EXPECT_EQ(nullptr, found);
    } else {
      ASSERT_EQ(0, result);
      EXPECT_EQ(&config.d[c.slot], found);
    }
  }
}

TEST(UnitWalkTest, DrivePositionIsTheIdOfItsPlaceInTheTree) {
  KQ_UnitConfig config = Config(kRaid5);
  const KQ_UnitDescriptor* found = nullptr;
  KQ_ObjectId position = KQ_ObjectId::Empty();
  KQ_ObjectId drive = DriveId(5);
  drive.bytes[4] = 0;  // the unit searched in
  ASSERT_EQ(0, find_drive_position(drive.lo(), drive.hi(), &config, &found,
                                   &position));
  const KQ_ObjectId expected = UnitId(0, 2, 1);
  EXPECT_EQ(0, std::memcmp(expected.bytes, position.bytes, 8));
}

TEST(UnitWalkTest, NextIsTheDescriptorAfterTheFoundOne) {
  KQ_UnitConfig config = Config(kRaid10);
  const KQ_UnitDescriptor* found = nullptr;
  const KQ_UnitDescriptor* next = nullptr;
  const KQ_ObjectId id = UnitId(0, 2, 1);
  ASSERT_EQ(0, find_unit_descriptor_and_next(id.lo(), id.hi(), &config,
                                             &found, &next));
  EXPECT_EQ(&config.d[5], next);
}

TEST(UnitWalkTest, MissLeavesTheErrorRecordAlone) {
  record_library_error(0x3F);
  KQ_UnitConfig config = Config({{0, 11, 3}});
  const KQ_UnitDescriptor* found = nullptr;
  EXPECT_EQ(-1, Find(config, UnitId(0, 2, 0), &found));
  EXPECT_EQ(0x3Fu, last_error().library_code);
}

TEST(UnitWalkTest, OtherKindsAreRefused) {
  KQ_UnitConfig config = Config(kRaid5);
  KQ_ObjectId id = UnitId(0, 1);
  id.bytes[0] = kKindEnclosure;
  const KQ_UnitDescriptor* found = nullptr;
  EXPECT_EQ(-1, Find(config, id, &found));
  EXPECT_EQ(0x22u, last_error().library_code);
}

TEST(UnitWalkTest, BrokenListsNeverLeaveTheBuffer) {
  struct Case {
    const char* name;
    std::vector<Node> nodes;
  };
  std::vector<Node> full(kUnitConfigSlots, Node{0, 12, 1});
  full[0] = {250, 5, 0};  // claims more children than the buffer holds
  std::vector<Node> deep;
  for (int i = 0; i < 20; ++i) deep.push_back({1, 5, 0});  // nests 20 deep
  std::vector<Node> liar = {{200, 5, 0}, {0, 12, 1}};
  std::vector<Node> raid6_all_extra(kUnitConfigSlots, Node{0, 48, 0});
  raid6_all_extra[0] = {1, 7, 0};
  const Case cases[] = {
      {"buffer full of children", full},
      {"nested deeper than an ID", deep},
      {"child count beyond the list", liar},
      {"extra descriptors to the end", raid6_all_extra},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KQ_UnitConfig config = Config(c.nodes);
    const KQ_UnitDescriptor* found = nullptr;
    EXPECT_EQ(-1, Find(config, DriveId(77), &found));
    EXPECT_EQ(nullptr, found);
    EXPECT_EQ(-1, Find(config, UnitId(0, 4, 0, 0, 5), &found));
  }
}

TEST(UnitWalkTest, NinetyEightDescriptorsStillEndInTheMarker) {
  std::vector<Node> nodes(kUnitConfigMaxDescriptors, Node{0, 12, 0});
  nodes[0] = {97, 5, 0};
  for (size_t i = 1; i < nodes.size(); ++i) {
    nodes[i].port = static_cast<uint8_t>(i);
  }
  KQ_UnitConfig config = Config(nodes);
  const KQ_UnitDescriptor* found = nullptr;
  ASSERT_EQ(0, Find(config, DriveId(97), &found));
  EXPECT_EQ(&config.d[97], found);
  EXPECT_EQ(kConfigEnd, config.d[98].configType);
}

TEST(UnitWalkTest, ElementsStayWithinTheirCountAndTheBuffer) {
  KQ_UnitConfig config = Config(kRaid6);
  config.d[0].subunitCount = 2;
  KQ_ObjectId id = UnitId(0, 1);
  id.bytes[0] = kKindRaid6Parity;
  const KQ_UnitDescriptor* found = nullptr;
  for (uint8_t index : {0, 1, 2}) {
    id.bytes[2] = index;
    ASSERT_EQ(0, find_unit_element(id.lo(), id.hi(), &config, &found));
    EXPECT_EQ(&config.d[index], found);
  }
  id.bytes[2] = 3;
  EXPECT_EQ(-1, find_unit_element(id.lo(), id.hi(), &config, &found));
  EXPECT_EQ(nullptr, found);
  config.d[0].subunitCount = 255;  // past the buffer's 99 slots
  id.bytes[2] = 200;
  EXPECT_EQ(-1, find_unit_element(id.lo(), id.hi(), &config, &found));
}

// A migrating unit (32) over a RAID-5 source and a RAID-6 destination:
// the destination's elements count from its own descriptor.
TEST(UnitWalkTest, ElementsOfASubunitCountFromTheSubunit) {
  KQ_UnitConfig config = Config({{2, 32, 0}, {3, 5, 0}, {0, 12, 0}, {0, 12, 1}, {0, 12, 2},
                                 {5, 7, 0}, {0, 48, 0}, {0, 12, 2}, {0, 12, 1}, {0, 12, 0},
                                 {0, 12, 3}, {0, 12, 4}});
  config.d[5].subunitCount = 1;
  KQ_ObjectId id = UnitId(0, 2, 1);
  id.bytes[0] = kKindRaid6Parity;
  const KQ_UnitDescriptor* found = nullptr;
  for (uint8_t index : {0, 1}) {
    id.bytes[2] = index;
    ASSERT_EQ(0, find_unit_element(id.lo(), id.hi(), &config, &found));
    EXPECT_EQ(&config.d[5 + index], found);
  }
  id.bytes[2] = 2;
  EXPECT_EQ(-1, find_unit_element(id.lo(), id.hi(), &config, &found));
  EXPECT_EQ(nullptr, found);
}

TEST(UnitWalkTest, LunEntryByPositionWithinTheCount) {
  KQ_LunTable table;
  std::memset(&table, 0, sizeof table);
  KQ_ObjectId lun = UnitId(0, 1);
  lun.bytes[0] = kKindLun;
  const KQ_LunEntry* entry = nullptr;
  lun.bytes[2] = 1;
  ASSERT_EQ(0, find_lun_entry(lun.lo(), lun.hi(), &table, 2, &entry));
  EXPECT_EQ(&table.e[1], entry);
  lun.bytes[2] = 2;
  EXPECT_EQ(-1, find_lun_entry(lun.lo(), lun.hi(), &table, 2, &entry));
  EXPECT_EQ(nullptr, entry);
  lun.bytes[2] = 70;
  EXPECT_EQ(-1, find_lun_entry(lun.lo(), lun.hi(), &table, 200, &entry));
}

}  // namespace
