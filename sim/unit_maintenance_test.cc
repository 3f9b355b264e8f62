// The firmware's rebuild from raw packets: which units take a replacement
// drive while a task runs on them, and what the end of a rebuild mends.
#include "sim/unit_maintenance.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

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
  EmuController& c() { return world_.controllers[1]; }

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

  World world_;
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

// A verify, or a rebuild of the very group the member is in, keeps the unit
// busy (0x270) and the drive stays in its CBOD.
TEST_F(RebuildModel, OtherRunningTasksRefuseASecondDrive) {
  const struct {
    const char* name;
    int unit;
    std::function<void()> setup;
  } cases[] = {
      {"raid 10 verifying when a member fails", kRaid10,
       [&] {
         ASSERT_EQ(0, Send(0x05, kRaid10, 0, 1));
         Fail(0);
       }},
      {"raid 6 verifying when a member fails", kRaid6,
       [&] {
         ASSERT_EQ(0, Send(0x05, kRaid6, 0, 1));
         Fail(6);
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

}  // namespace
