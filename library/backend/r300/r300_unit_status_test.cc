// Unit type, status, progress and capacity as the public entry points
// report them, over unit trees of the emulated family-8 controller.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "library/messages/last_error.h"
#include "library/dispatch/family_world_fixture.h"

namespace {

using Tree = EmuUnitNode;

constexpr uint32_t kHost = 3;  // family 8

Tree Drive(int port, int status = 0xFF) {
  Tree d;
  d.type = 12;
  d.port = port;
  d.status = status;
  return d;
}
// A unit or sub-unit node; progress in percent of its task.
Tree Node(int type, const std::vector<Tree>& children, int status = 0xFF, int progress = 0,
          bool running = false) {
  Tree n;
  n.type = type;
  n.children = children;
  n.status = status;
  n.progress = progress;
  n.running = running;
  return n;
}
// A one-drive unit (single, spare, JBOD, CBOD) on a port.
Tree Single(int type, int port, int status = 0xFF) {
  Tree n = Drive(port, status);
  n.type = type;
  return n;
}

// A RAID 10 (mirror sub-units) or RAID 50 (RAID-5 sub-units) of sub-units
// in the given states, two drives to each.
Tree Striped(int sub_type, const std::vector<int>& states,
             const std::vector<int>& progress = {}) {
  Tree t = Node(0, {});
  int port = 0;
  for (size_t i = 0; i < states.size(); ++i) {
    t.children.push_back(Node(sub_type, {Drive(port), Drive(port + 1)}, states[i],
                              i < progress.size() ? progress[i] : 0));
    port += 2;
  }
  return t;
}

KQ_ObjectId Unit(uint8_t unit, uint8_t l2 = 0xFF, uint8_t l3 = 0xFF) {
  KQ_ObjectId id;
  EXPECT_EQ(0, make_unit_id(kHost, 0xFF, unit, l2, l3, &id));
  return id;
}

class R300UnitTest : public FamilyWorld {
 protected:
  void SetUp() override {
    FamilyWorld::SetUp();
    // Families are found at the first look-up; the tests count from after it.
    manager_->lookupFamily(Lo(kHost), Hi());
    requests_.clear();
    EmuController& c = Emu(kHost);
    for (int p = 0; p < 16; ++p) {
      EmuDrive d;
      d.port = p;
      c.drives.push_back(d);
    }
  }
  // Puts the unit with this tree in the world, replacing one of the number.
  EmuUnit& SetUnit(int number, const Tree& tree, uint64_t capacity = 0) {
    EmuController& c = Emu(kHost);
    EmuUnit* u = c.Unit(number);
    if (u == nullptr) {
      c.units.emplace_back();
      u = &c.units.back();
      u->number = number;
    }
    u->tree = tree;
    u->capacity = capacity;
    u->flags = 1;
    return *u;
  }
  size_t Requests() const { return requests_.size(); }
};

TEST_F(R300UnitTest, TypeStatusProgressAndCapacityOfEveryKindOfUnit) {
  struct Case {
    const char* name;
    Tree tree;
    uint32_t type;
    uint8_t status;
    int32_t percent;  // -1: the query fails
  };
  const Case cases[] = {
      {"raid 0", Node(0, {Drive(0), Drive(1)}), 0, 0xFF, 0},
      {"raid 1 initialising", Node(2, {Drive(0), Drive(1)}, 0xF7, 25), 2, 0xF7, 25},
      {"raid 5 verifying", Node(5, {Drive(0), Drive(1), Drive(2)}, 0xFB, 50, true), 5, 0xFB,
       50},
      {"raid 5 degraded", Node(5, {Drive(0), Drive(1, 0x00), Drive(2)}, 0xEF), 5, 0xEF, 0},
      {"raid 5 inoperable", Node(5, {Drive(0), Drive(1), Drive(2)}, 0x00), 5, 0x00, 0},
      {"raid 6", Node(7, {Drive(0), Drive(1), Drive(2), Drive(3)}), 7, 0xFF, 0},
      {"raid 10 one mirror rebuilding", Striped(2, {0xFF, 0xDF}, {0, 30}), 6, 0xDF, 65},
      {"raid 10 all ok", Striped(2, {0xFF, 0xFF}), 6, 0xFF, 100},
      {"raid 50 verifying and migrating", Striped(5, {0xFB, 0xAF}, {50, 0}), 8, 0xFB, 75},
      {"single", Single(11, 3), 11, 0xFF, 0},
      {"spare", Single(13, 3), 13, 0xFF, 0},
      {"jbod", Single(15, 3), 15, 0xFF, 0},
      {"cbod", Single(12, 3), 12, 0xFF, -1},
      {"migrating",
       Node(32, {Node(2, {Drive(0), Drive(1)}), Node(5, {Drive(0), Drive(1), Drive(2)})}, 0xAF,
            25),
       32, 0xAF, 25},
      // 101 % is 1035 steps of 1024.
      {"progress past full", Node(2, {Drive(0), Drive(1)}, 0xF7, 101), 2, 0xF7, -1},
      {"full progress", Node(2, {Drive(0), Drive(1)}, 0xF7, 100), 2, 0xF7, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUnit(2, c.tree, 123456789);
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
    int sub_type;
    std::vector<int> states;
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
    SetUnit(0, Striped(c.sub_type, c.states));
    const KQ_ObjectId id = Unit(0);
    uint8_t status = 0;
    ASSERT_EQ(0, get_unit_status(id.lo(), id.hi(), &status));
    EXPECT_EQ(c.expected, status);
  }
}

TEST_F(R300UnitTest, DriveMembersTakeTheirStateFromTheParent) {
  // The firmware names the first troubled member in a unit's descriptor
  // and a RAID 6's second one in its extra descriptor: here member 1
  // rebuilds (the unit names it) and member 2 is degraded (the extra does).
  const Tree raid6 =
      Node(7, {Drive(0), Drive(1, 0xDF), Drive(2, 0xEF), Drive(3)}, 0xEF, 40, true);
  const Tree raid5 = Node(5, {Drive(4), Drive(5, 0x00), Drive(6)}, 0xEF);
  struct Case {
    const char* name;
    Tree tree;
    uint8_t member;
    uint8_t expected;
  };
  const Case cases[] = {
      {"named member of a degraded raid 5", raid5, 1, 0xEF},
      {"sibling of the named member", raid5, 0, 0xFF},
      {"own inoperable under an ok parent", Node(5, {Drive(4), Drive(5, 0x00), Drive(6)}), 1,
       0xEF},
      {"raid 6 member named by the unit", raid6, 1, 0xEF},
      {"raid 6 member named by the extra descriptor", raid6, 2, 0xEF},
      {"raid 6 member nobody names", raid6, 0, 0xFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUnit(1, c.tree);
    const KQ_ObjectId id = Unit(1, c.member);
    uint8_t status = 0;
    ASSERT_EQ(0, get_unit_status(id.lo(), id.hi(), &status));
    EXPECT_EQ(c.expected, status);
  }
}

TEST_F(R300UnitTest, Raid6RebuildProgressComesFromTheParentsDescriptor) {
  // Member 3 rebuilds as the second troubled member, so the extra
  // descriptor names it, with the unit's progress; member 0 is degraded.
  SetUnit(0, Node(7, {Drive(0, 0x00), Drive(1), Drive(2), Drive(3, 0xDF)}, 0xEF, 50, true));
  int32_t percent = 0;
  uint8_t running = 9;
  const KQ_ObjectId rebuilding = Unit(0, 3);
  ASSERT_EQ(0, get_unit_percent_complete(rebuilding.lo(), rebuilding.hi(),
                                         &percent));
  EXPECT_EQ(50, percent);
  ASSERT_EQ(0, get_unit_task_running(rebuilding.lo(), rebuilding.hi(),
                                     &running));
  EXPECT_EQ(1, running);
  const KQ_ObjectId idle = Unit(0, 1);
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
  SetUnit(0, Node(2, {Drive(0), Drive(1)}, 0xFB, 50, true));
  int32_t percent = 0;
  uint8_t running = 0;
  const KQ_ObjectId id = Unit(0);
  ASSERT_EQ(0, get_unit_percent_complete(id.lo(), id.hi(), &percent));
  EXPECT_EQ(50, percent);
  ASSERT_EQ(0, get_unit_task_running(id.lo(), id.hi(), &running));
  EXPECT_EQ(1, running);
}

TEST_F(R300UnitTest, ErrorsOfThePercentQuery) {
  SetUnit(0, Single(12, 3));
  const KQ_ObjectId cbod = Unit(0);
  int32_t percent = 0;
  EXPECT_EQ(-1, get_unit_percent_complete(cbod.lo(), cbod.hi(), &percent));
  EXPECT_EQ(0x37u, last_error().library_code);
  SetUnit(0, Node(2, {Drive(0), Drive(1)}, 0xF7, 101));
  EXPECT_EQ(-1, get_unit_percent_complete(cbod.lo(), cbod.hi(), &percent));
  EXPECT_EQ(0x11u, last_error().library_code);
}

TEST_F(R300UnitTest, MigrationCapacitiesOfSourceAndDestination) {
  SetUnit(0,
          Node(32, {Node(2, {Drive(0), Drive(1)}), Node(5, {Drive(0), Drive(1), Drive(2)})},
               0xAF),
          1000)
      .migration_capacity = 2000;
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
  tree.children[1].capacity = 777;
  SetUnit(0, tree, 5000);
  uint64_t capacity = 0;
  const KQ_ObjectId second = Unit(0, 1);
  ASSERT_EQ(0, get_unit_capacity(second.lo(), second.hi(), &capacity));
  EXPECT_EQ(777u, capacity);
  const KQ_ObjectId missing = Unit(0, 5);
  EXPECT_EQ(-1, get_unit_capacity(missing.lo(), missing.hi(), &capacity));
  EXPECT_EQ(0x16u, last_error().library_code);
}

TEST_F(R300UnitTest, UnitAndSubUnitLists) {
  SetUnit(0, Single(11, 0));
  SetUnit(3, Striped(5, {0xFF, 0xFF, 0xFF}));
  SetUnit(31, Single(13, 0));
  KQ_ObjectId controller;
  ASSERT_EQ(0, make_controller_id(kHost, &controller));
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
  SetUnit(0, Striped(2, {0xFF, 0xFF}));
  const KQ_ObjectId sub = Unit(0, 1);
  uint8_t flags = 0;
  const size_t before = Requests();
  ASSERT_EQ(0, get_unit_flags(sub.lo(), sub.hi(), &flags));
  EXPECT_EQ(0x7F, flags);
  EXPECT_EQ(before, Requests());
  ASSERT_EQ(0, get_unit_flags(Unit(0).lo(), Unit(0).hi(), &flags));
  EXPECT_EQ(1, flags);
}

TEST_F(R300UnitTest, InitialisedNeedsEverySubUnit) {
  Tree tree = Striped(2, {0xFF, 0xFF, 0xFF});
  tree.children[1].initialised = false;  // second mirror
  SetUnit(0, tree);
  uint8_t answer = 9;
  const KQ_ObjectId id = Unit(0);
  ASSERT_EQ(0, get_unit_initialized(id.lo(), id.hi(), &answer));
  EXPECT_EQ(0, answer);
  tree.children[1].initialised = true;
  SetUnit(0, tree);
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
  ASSERT_EQ(0, make_port_id(kHost, 1, &port));
  uint8_t status = 0;
  EXPECT_EQ(-1, get_unit_status(port.lo(), port.hi(), &status));
  EXPECT_EQ(0x09u, last_error().library_code);
}

TEST_F(R300UnitTest, LunListAndCapacities) {
  EmuUnit& u = SetUnit(0, Single(11, 0));
  for (int i = 0; i < 70; ++i) u.luns.push_back((uint64_t{1} << 32) + i + 1);
  // The world has no LUN out of use: the entries are an odd answer.
  std::vector<uint8_t> entries(70 * 20, 0);
  for (int i = 0; i < 70; ++i) {
    entries[i * 20 + 1] = i == 1 ? 0 : 0x80;  // LUN 1 not in use
    entries[i * 20 + 12] = static_cast<uint8_t>(i + 1);
    entries[i * 20 + 16] = 1;  // high word: above 2^32 sectors
  }
  AnswerParam(kHost, 0x300, 25, entries);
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
  AnswerParam(kHost, 0x300, 16, {0});  // no LUN: a unit has at least one
  EXPECT_EQ(-1, get_unit_lun_list(id.lo(), id.hi(), &luns));
  EXPECT_EQ(0x6Bu, last_error().library_code);
}

TEST_F(R300UnitTest, ParityListOnlyForRaid6) {
  SetUnit(0, Node(2, {Drive(0), Drive(1)}));
  KQ_ObjectIdList list;
  EXPECT_EQ(-1, get_unit_parity_list(Unit(0).lo(), Unit(0).hi(), &list));
  EXPECT_EQ(0x02u, last_error().library_code);
}

TEST_F(R300UnitTest, DescriptorListsWithBadCountsAndSizes) {
  // An empty list leaves only the end marker: the unit reads as a node of
  // type 0xFF in an unknown state. Count and size are odd answers.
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
    SetUnit(0, Node(5, {Drive(1), Drive(2), Drive(3)}));
    AnswerParam(kHost, 0x300, 9, {static_cast<uint8_t>(c.count), static_cast<uint8_t>(c.count >> 8)});
    AnswerParam(kHost, 0x300, 10, {static_cast<uint8_t>(c.size), static_cast<uint8_t>(c.size >> 8)});
    requests_.clear();
    uint32_t type = 0;
    uint8_t status = 0;
    ASSERT_EQ(0, get_unit_type(Unit(0).lo(), Unit(0).hi(), &type));
    EXPECT_EQ(c.type, type);
    ASSERT_EQ(0, get_unit_status(Unit(0).lo(), Unit(0).hi(), &status));
    EXPECT_EQ(c.status, status);
    // Whatever was asked for, no more than the buffer was requested.
    int lists = 0;
    for (const SeenRequest& r : requests_) {
      if (!r.IsParam(0x52, 0x300, 11)) continue;
      ++lists;
      EXPECT_LE(emu_bytes::Get16(r.data(), 4), 98u * 20);
    }
    if (c.count != 0 && c.size != 0) {
      EXPECT_LT(0, lists);  // else there is nothing to read
    }
  }
}

}  // namespace
