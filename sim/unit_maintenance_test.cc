// The firmware's rebuild from raw packets: which units take a replacement
// drive while a task runs on them, and what the end of a rebuild mends.
#include "sim/unit_maintenance.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sim/example_world.h"
#include "sim/r3xx_driver.h"
#include "sim/test_requests.h"
#include "sim/world_actions.h"
#include "sim/world_units.h"

namespace {

using namespace test_requests;  // NOLINT: the request builders

constexpr int kRaid10 = 0, kRaid6 = 2;  // c1's units

class RebuildModel : public ::testing::Test {
 protected:
  // Controller c1: u0 a RAID 10 on ports 0-3, u1 a RAID 0 on 4 and 5,
  // u2 a RAID 6 on 6-9; ports 10 and 11 are empty.
  RebuildModel() : world_(MakeExampleWorld()) {}
  // Taken anew: a case may start from a fresh world.
  EmuController& c() { return world_.controllers[static_cast<size_t>(host_)]; }

  // The firmware's error code for a unit command, or 0.
  uint16_t Send(uint8_t opcode, int unit, uint8_t byte6, uint8_t byte7 = 0) {
    Bytes buf = R3xx(0x108, Bytes(512, 0));
    buf[640] = opcode;
    buf[641] = 2;
    buf[643] = static_cast<uint8_t>(unit);
    buf[646] = byte6;
    buf[647] = byte7;
    EXPECT_EQ(0, R3xxIoctl(world_, c(), 0x108, buf.data()));
    return PacketStatus(buf) != 0 ? ErrorCode(buf) : 0;
  }
  // The library's two commands for one drive: add it, start the task.
  uint16_t Rebuild(int unit, int source) {
    const uint16_t code = Send(0x09, unit, static_cast<uint8_t>(source));
    return code != 0 ? code : Send(0x17, unit, 0x80);
  }
  // The drive on the port (inserted blank, or taken from its unit) held
  // by a CBOD unit as the library makes it; that unit's number.
  int Cbod(int port) {
    if (EmuDrive* d = c().Drive(port)) {
      if (EmuUnit* holder = c().Unit(d->unit)) RemoveUnit(&c(), holder->number);
    } else {
      EXPECT_TRUE(InsertDrive(&world_, &c(), port, &err_)) << err_;
    }
    const int number = FreeUnitNumber(c());
    AddUnit(&c(), MakeUnit(&c(), number, 12, {port}, 0));
    return number;
  }
  void Fail(int port) { ASSERT_TRUE(FailDrive(&world_, &c(), port, &err_)) << err_; }
  EmuUnitNode& Tree(int unit) { return c().Unit(unit)->tree; }

  std::vector<int> EventCodes() {
    std::vector<int> codes;
    for (const EmuEvent& e : c().events.events) codes.push_back(e.code);
    return codes;
  }

  World world_;
  int host_ = 1;
  std::string err_;
};

// A RAID 6 that lost two members takes a drive for each: the second joins
// the rebuild of the first, which starts over, and the end of it mends both.
TEST_F(RebuildModel, Raid6RebuildsBothFailedMembers) {
  Fail(6);
  Fail(7);
  const int first = Cbod(10), second = Cbod(11);
  ASSERT_EQ(0, Rebuild(kRaid6, first));
  ASSERT_TRUE(AdvanceTask(&world_, &c(), kRaid6, 40, &err_)) << err_;
  ASSERT_EQ(0, Rebuild(kRaid6, second));
  EmuUnitNode& root = Tree(kRaid6);
  EXPECT_EQ(0xDF, root.status);
  EXPECT_TRUE(root.running);
  EXPECT_EQ(0, root.progress);
  for (int m : {0, 1}) {
    EXPECT_EQ(10 + m, root.children[static_cast<size_t>(m)].port);
    EXPECT_EQ(0xDF, root.children[static_cast<size_t>(m)].status);
    EXPECT_EQ(kRaid6, c().Drive(10 + m)->unit);
  }
  EXPECT_EQ(nullptr, c().Unit(first));
  EXPECT_EQ(nullptr, c().Unit(second));
  // Both failed members have their drives: a third has nothing to rebuild.
  EXPECT_EQ(0x121, Rebuild(kRaid6, Cbod(4)));

  ASSERT_TRUE(AdvanceTask(&world_, &c(), kRaid6, 100, &err_)) << err_;
  EXPECT_EQ(0xFF, root.status);
  EXPECT_FALSE(root.running);
  for (const EmuUnitNode& member : root.children) EXPECT_EQ(0xFF, member.status);
}

// A RAID 10 that rebuilds one mirror takes a drive for a failed member of
// the other mirror: that mirror rebuilds on its own, the first goes on. The
// top runs nothing and reads the worst of its mirrors.
TEST_F(RebuildModel, Raid10RebuildsAFailedMemberOfAnotherMirror) {
  Fail(0);
  ASSERT_EQ(0, Rebuild(kRaid10, Cbod(10)));
  EXPECT_EQ(0xDF, Tree(kRaid10).status);
  ASSERT_TRUE(AdvanceTask(&world_, &c(), kRaid10, 40, &err_)) << err_;
  EXPECT_EQ(0xDF, Tree(kRaid10).status);
  Fail(2);
  ASSERT_TRUE(AdvanceTask(&world_, &c(), kRaid10, 45, &err_)) << err_;
  EXPECT_EQ(0xEF, Tree(kRaid10).status);
  ASSERT_EQ(0, Rebuild(kRaid10, Cbod(11)));
  EmuUnitNode& root = Tree(kRaid10);
  EXPECT_EQ(0xDF, root.status);
  EXPECT_FALSE(root.running);
  for (int mirror : {0, 1}) {
    const EmuUnitNode& group = root.children[static_cast<size_t>(mirror)];
    EXPECT_EQ(0xDF, group.status) << mirror;
    EXPECT_TRUE(group.running) << mirror;
    EXPECT_EQ(10 + mirror, group.children[0].port) << mirror;
    EXPECT_EQ(kRaid10, c().Drive(10 + mirror)->unit) << mirror;
  }
  ASSERT_TRUE(AdvanceTask(&world_, &c(), kRaid10, 100, &err_)) << err_;
  EXPECT_EQ(0xFF, root.status);
  for (const EmuUnitNode& group : root.children) {
    EXPECT_EQ(0xFF, group.status);
    for (const EmuUnitNode& member : group.children) EXPECT_EQ(0xFF, member.status);
  }
}

// A verify that runs beside a failed member (a world may hold one: a
// failure ends the verifies the firmware runs) keeps the unit busy (0x270)
// and the drive stays in its CBOD.
TEST_F(RebuildModel, OtherRunningTasksRefuseASecondDrive) {
  const struct {
    const char* name;
    int unit;
    std::function<void()> setup;
  } cases[] = {
      {"raid 10 whose other mirror verifies", kRaid10,
       [&] {
         Fail(0);
         EmuUnitNode& other = Tree(kRaid10).children[1];
         other.status = 0xFB;
         other.running = true;
       }},
      {"raid 6 verifying with a failed member", kRaid6,
       [&] {
         Fail(6);
         Tree(kRaid6).status = 0xFB;
         Tree(kRaid6).running = true;
       }},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    world_ = MakeExampleWorld();
    t.setup();
    const EmuUnitNode before = Tree(t.unit);
    const int source = Cbod(11);
    EXPECT_EQ(0x270, Rebuild(t.unit, source));
    ASSERT_NE(nullptr, c().Unit(source));
    EXPECT_EQ(source, c().Drive(11)->unit);
    EXPECT_EQ(before.status, Tree(t.unit).status);
    EXPECT_EQ(before.children.size(), Tree(t.unit).children.size());
  }
}

// The top of a RAID 10 or 50 runs no task of its own: a verify runs in its
// groups (a group never initialised initialises), the top reads the task of
// highest rank among them, a stop ends the verifying groups alone, and the
// end posts one event of each kind for the unit.
TEST_F(RebuildModel, StripeVerifiesInItsGroups) {
  const struct {
    const char* name;
    int host;
    bool first_initialised;
    int first, top_stopped;         // first group's task; the top after the stop
    std::vector<int> started, done;  // events of the start and of the end
  } cases[] = {
      {"raid 10", 1, true, 0xFB, 0xFF, {0x29}, {}},
      {"raid 50 with a group never initialised", 2, false, 0xF7, 0xF7, {0x29, 0x0C}, {0x07}},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    world_ = MakeExampleWorld();
    host_ = t.host;
    EmuUnitNode& root = Tree(0);
    root.children[0].initialised = t.first_initialised;
    ASSERT_EQ(0, Send(0x05, 0, 0, 1));
    // What an R100 sends after the start; it starts nothing more.
    ASSERT_EQ(0, Send(0x17, 0, 0x80));
    EXPECT_EQ(t.started, EventCodes());
    EXPECT_EQ(0xFB, root.status);
    EXPECT_FALSE(root.running);
    EXPECT_EQ(t.first, root.children[0].status);
    EXPECT_EQ(0xFB, root.children[1].status);
    for (const EmuUnitNode& group : root.children) EXPECT_TRUE(group.running);
    // A second start finds the unit busy.
    EXPECT_EQ(0x270, Send(0x05, 0, 0, 1));

    ASSERT_TRUE(AdvanceTask(&world_, &c(), 0, 40, &err_)) << err_;
    EXPECT_EQ(0, root.progress);
    for (const EmuUnitNode& group : root.children) EXPECT_EQ(40, group.progress);

    ASSERT_EQ(0, Send(0x05, 0, 0, 0x80));
    EXPECT_EQ(t.top_stopped, root.status);
    EXPECT_FALSE(root.children[1].running);
    EXPECT_EQ(0xFF, root.children[1].status);
    EXPECT_EQ(t.first == 0xF7, root.children[0].running);
    if (t.top_stopped == 0xFF) {
      EXPECT_EQ(0x270, Send(0x05, 0, 0, 0x80));
      EXPECT_FALSE(AdvanceTask(&world_, &c(), 0, 50, &err_));
      ASSERT_EQ(0, Send(0x05, 0, 0, 1));
    } else {
      // Only the initialisation is left, which no stop ends.
      EXPECT_EQ(0x270, Send(0x05, 0, 0, 0x80));
    }
    c().events.events.clear();
    ASSERT_TRUE(AdvanceTask(&world_, &c(), 0, 100, &err_)) << err_;
    EXPECT_EQ(t.done.empty() ? std::vector<int>{0x2B} : t.done, EventCodes());
    EXPECT_EQ(0xFF, root.status);
    for (const EmuUnitNode& group : root.children) {
      EXPECT_EQ(0xFF, group.status);
      EXPECT_FALSE(group.running);
      EXPECT_TRUE(group.initialised);
    }
  }
}

// A member that fails, or whose drive is taken out, ends every verify of
// its unit, in every group of a RAID 10: nothing is left running, a later
// advance has nothing to move, the member stays failed, and the unit takes
// a replacement drive at once.
TEST_F(RebuildModel, LosingAMemberEndsTheVerify) {
  const struct {
    const char* name;
    int unit, port;
    bool removed;  // taken out by the firmware's remove command
  } cases[] = {
      {"raid 10 member fails", kRaid10, 0, false},
      {"raid 10 member taken out", kRaid10, 2, true},
      {"raid 6 member fails", kRaid6, 7, false},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    world_ = MakeExampleWorld();
    ASSERT_EQ(0, Send(0x05, t.unit, 0, 1));
    ASSERT_TRUE(AdvanceTask(&world_, &c(), t.unit, 40, &err_)) << err_;
    if (t.removed) {
      ASSERT_EQ(0, Send(0x0A, 0, 0, static_cast<uint8_t>(t.port)));
    } else {
      Fail(t.port);
    }
    EmuUnitNode& root = Tree(t.unit);
    EXPECT_EQ(0xEF, root.status);
    EXPECT_FALSE(AdvanceTask(&world_, &c(), t.unit, 100, &err_));
    std::vector<const EmuUnitNode*> stack = {&root};
    int failed = 0;
    while (!stack.empty()) {
      const EmuUnitNode* n = stack.back();
      stack.pop_back();
      EXPECT_FALSE(n->running);
      EXPECT_NE(0xFB, n->status);
      failed += n->children.empty() && n->status == 0x00 ? 1 : 0;
      for (const EmuUnitNode& child : n->children) stack.push_back(&child);
    }
    EXPECT_EQ(1, failed);
    EXPECT_EQ(0, Rebuild(t.unit, Cbod(11)));
    EXPECT_EQ(0xDF, Tree(t.unit).status);  // the CBOD's unit may have moved the tree
  }
}

}  // namespace
