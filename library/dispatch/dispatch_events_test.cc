// Walking the event queue of both families through the public entries.
#include <gtest/gtest.h>

#include <string>

#include "library/api/api_events.h"
#include "library/dispatch/controller_test_world.h"

namespace {

class EventWalk : public ControllerWorld {
 protected:
  void SetUp() override {
    ControllerWorld::SetUp();
    auto& queue = r3xx.events[Node(kR300)];
    queue.push_back(FakeR3xxFront::Event(5, 0x0005, 3, std::string("unit 0\0", 7)));
    queue.push_back(FakeR3xxFront::Event(6, 0x0019, 2, std::string("port 3\0", 7)));
    queue.push_back(FakeR3xxFront::Event(7, 0x0009, 1, ""));
  }
};

TEST_F(EventWalk, ForwardAndBackWithTheirEnds) {
  KQ_AenRecord r;
  ASSERT_EQ(0, get_first_event(Lo(kR300), Hi(), &r));
  EXPECT_EQ(5u, r.sequenceId);
  EXPECT_STREQ("(0x04:0x0005): Rebuild completed: unit 0", r.text);
  ASSERT_EQ(0, get_next_event(Lo(kR300), Hi(), r.sequenceId, &r));
  EXPECT_EQ(6u, r.sequenceId);
  EXPECT_EQ(2, r.severity);
  ASSERT_EQ(0, get_next_event(Lo(kR300), Hi(), r.sequenceId, &r));
  EXPECT_EQ(7u, r.sequenceId);
  EXPECT_STREQ("(0x04:0x0009): Drive timeout detected", r.text);
  // Past the newest: an empty record that keeps the number sent.
  ASSERT_EQ(0, get_next_event(Lo(kR300), Hi(), r.sequenceId, &r));
  EXPECT_EQ(0, r.code);
  EXPECT_EQ(7u, r.sequenceId);
  EXPECT_EQ(0, r.severity);
  EXPECT_STREQ("(0x04:0x0000): AEN queue empty", r.text);

  ASSERT_EQ(0, get_last_event(Lo(kR300), Hi(), &r));
  EXPECT_EQ(7u, r.sequenceId);
  ASSERT_EQ(0, get_previous_event(Lo(kR300), Hi(), r.sequenceId, &r));
  EXPECT_EQ(6u, r.sequenceId);
  EXPECT_STREQ("(0x04:0x0019): Drive removed: port 3", r.text);
  ASSERT_EQ(0, get_previous_event(Lo(kR300), Hi(), 5, &r));
  EXPECT_EQ(0, r.code);
  EXPECT_EQ(5u, r.sequenceId);

  const std::vector<uint32_t> controls = {0x103, 0x104, 0x104, 0x104, 0x102, 0x105, 0x105};
  EXPECT_EQ(controls, r3xx.event_controls);
  const std::vector<uint32_t> sent = {0, 5, 6, 7, 0, 7, 5};
  EXPECT_EQ(sent, r3xx.event_sequences);
}

TEST_F(EventWalk, EmptyQueueAnswersAtOnce) {
  KQ_AenRecord r;
  ASSERT_EQ(0, get_first_event(Lo(kR400), Hi(), &r));
  EXPECT_EQ(0, r.code);
  EXPECT_EQ(0u, r.sequenceId);
  EXPECT_STREQ("(0x04:0x0000): AEN queue empty", r.text);
}

TEST_F(EventWalk, OverrunAnswersLikeTheEnd) {
  // "AEN clobber occurred": an empty record that keeps the number sent.
  r3xx.event_status = 0x1004;
  KQ_AenRecord r;
  ASSERT_EQ(0, get_next_event(Lo(kR300), Hi(), 6, &r));
  EXPECT_EQ(0, r.code);
  EXPECT_EQ(6u, r.sequenceId);
  EXPECT_STREQ("(0x04:0x0000): AEN queue empty", r.text);
}

TEST_F(EventWalk, FailedRequestLeavesTheRecord) {
  r3xx.event_status = 0x1001;
  KQ_AenRecord r;
  std::memset(&r, 0x3C, sizeof r);
  EXPECT_EQ(-1, get_last_event(Lo(kR300), Hi(), &r));
  EXPECT_EQ(0x1001u, last_error().driver_code);
  EXPECT_EQ(0x3C3C3C3Cu, r.sequenceId);
}

TEST_F(EventWalk, R100TakesTheNextQueuedEvent) {
  r100.aens = {0x0302, 0x0501};
  KQ_AenRecord r;
  ASSERT_EQ(0, get_first_event(Lo(kR100), Hi(), &r));
  EXPECT_EQ(2, r.code);
  EXPECT_STREQ("(0x0F:0x0002): Unit degraded: Unit #3", r.text);
  // The sequence number is not used: the queue just moves on.
  ASSERT_EQ(0, get_next_event(Lo(kR100), Hi(), 12345, &r));
  EXPECT_EQ(1, r.code);
  EXPECT_EQ(3, r.severity);
  ASSERT_EQ(0, get_next_event(Lo(kR100), Hi(), 0, &r));
  EXPECT_EQ(0, r.code);
  EXPECT_STREQ("(0x0F:0x0000): AEN queue empty", r.text);
  // Each was one command 0x5C on request 0x1C with a 2-byte buffer.
  ASSERT_EQ(3u, r100.packets.size());
  EXPECT_EQ(0x5C, r100.packets[0][0]);
  EXPECT_EQ(4, r100.packets[0][1]);
  EXPECT_EQ(2u, r100.lengths[0]);
}

TEST_F(EventWalk, R100FailedEventCopiesNothing) {
  r100.failing_opcodes[0x5C] = {0xC1, 0x15};
  KQ_AenRecord r;
  std::memset(&r, 0x3C, sizeof r);
  EXPECT_EQ(-1, get_first_event(Lo(kR100), Hi(), &r));
  EXPECT_EQ(0x3C3Cu, r.code);
}

}  // namespace
