#include "sim/world_actions.h"

#include <gtest/gtest.h>

#include "sim/example_world.h"
#include "sim/r3xx_driver.h"
#include "sim/test_requests.h"

namespace {

class WorldActionsTest : public ::testing::Test {
 protected:
  WorldActionsTest() : w_(MakeExampleWorld()), c_(w_.controllers[0]) {}

  std::vector<int> EventCodes() const {
    std::vector<int> codes;
    for (const auto& e : c_.events.events) codes.push_back(e.code);
    return codes;
  }

  World w_;
  EmuController& c_;
  std::string err_;
};

// Given a RAID 5 member failing, the drive reads as failed, the unit and its
// member as degraded, and the queue holds a drive error and a degraded unit.
TEST_F(WorldActionsTest, FailedDriveDegradesItsUnit) {
  ASSERT_TRUE(FailDrive(&w_, &c_, 1, &err_));
  EXPECT_EQ(0xEC, c_.Drive(1)->status);
  EXPECT_EQ(0xEF, c_.Unit(0)->tree.status);
  EXPECT_EQ(0x00, c_.Unit(0)->tree.children[1].status);
  EXPECT_EQ((std::vector<int>{0x0A, 0x02}), EventCodes());
  // The drive map shows the status byte of a present drive, 0 for a pulled one.
  ASSERT_TRUE(PullDrive(&w_, &c_, 2, &err_));
  Bytes buf = test_requests::R3xxParam(0x52, 2, 3, 128);
  ASSERT_EQ(0, R3xxIoctl(w_, c_, 0x108, buf.data()));
  EXPECT_EQ(0xFF, buf[1544 + 0]);
  EXPECT_EQ(0xEC, buf[1544 + 1]);
  EXPECT_EQ(0x00, buf[1544 + 2]);
  EXPECT_FALSE(FailDrive(&w_, &c_, 7, &err_));
  EXPECT_FALSE(InsertDrive(&w_, &c_, 8, &err_));
}

// Given a running task, advancing sets its progress, and 100 completes it
// with the event of its kind; with no task running it is an error.
TEST_F(WorldActionsTest, AdvanceRunsTasksToTheirEnd) {
  EXPECT_FALSE(AdvanceTask(&w_, &c_, 0, 50, &err_));
  struct Case {
    int status;
    int event;
  } cases[] = {{0xFB, 0x2B}, {0xDF, 0x05}, {0xF7, 0x07}, {0xAF, 0x35}};
  for (const Case& t : cases) {
    c_.events.events.clear();
    EmuUnitNode& root = c_.Unit(0)->tree;
    root.status = t.status;
    root.running = true;
    root.initialised = false;
    ASSERT_TRUE(AdvanceTask(&w_, &c_, 0, 40, &err_));
    EXPECT_EQ(40, root.progress);
    EXPECT_TRUE(EventCodes().empty());
    ASSERT_TRUE(AdvanceTask(&w_, &c_, 0, 100, &err_));
    EXPECT_EQ(0xFF, root.status);
    EXPECT_FALSE(root.running);
    EXPECT_TRUE(root.initialised);
    EXPECT_EQ((std::vector<int>{t.event}), EventCodes());
  }
  EXPECT_FALSE(AdvanceTask(&w_, &c_, 0, 101, &err_));
}

// Given a full queue, posting drops the oldest event and marks an overrun.
TEST_F(WorldActionsTest, QueueOverrun) {
  for (int i = 0; i < 300; ++i) PostEvent(&w_, &c_, 0x31, 3, "", "");
  EXPECT_EQ(256u, c_.events.events.size());
  EXPECT_EQ(45u, c_.events.events.front().sequence);
  EXPECT_TRUE(c_.events.overrun);
}

}  // namespace
