// Walking the event queue of both families through the public entries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "library/api/api_events.h"
#include "library/dispatch/family_world_fixture.h"
#include "sim/emu_bytes.h"

namespace {

class EventWalk : public FamilyWorld {
 protected:
  void SetUp() override {
    FamilyWorld::SetUp();
    auto& queue = Emu(kR300).events.events;
    queue.push_back(Event(5, 0x0005, 3, "unit 0"));
    queue.push_back(Event(6, 0x0019, 2, "port 3"));
    queue.push_back(Event(7, 0x0009, 1, ""));
  }
  static EmuEvent Event(uint32_t sequence, int code, int severity, const std::string& text) {
    EmuEvent e;
    e.sequence = sequence;
    e.code = code;
    e.severity = severity;
    e.text = text;
    return e;
  }
  // The event controls sent, and the sequence number each carried.
  std::vector<uint32_t> EventControls() const {
    std::vector<uint32_t> controls;
    for (const SeenRequest& r : requests_)
      if (r.control >= 0x102 && r.control <= 0x105) controls.push_back(static_cast<uint32_t>(r.control));
    return controls;
  }
  std::vector<uint32_t> EventSequences() const {
    std::vector<uint32_t> sequences;
    for (const SeenRequest& r : requests_)
      if (r.control >= 0x102 && r.control <= 0x105) sequences.push_back(emu_bytes::Get32(r.sent.data(), 1536));
    return sequences;
  }
  // The R100 requests of the event wait (request 0x1C).
  std::vector<SeenRequest> EventWaits() const {
    std::vector<SeenRequest> waits;
    for (const SeenRequest& r : requests_)
      if (r.control == 0x1C) waits.push_back(r);
    return waits;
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
  EXPECT_EQ(controls, EventControls());
  const std::vector<uint32_t> sent = {0, 5, 6, 7, 0, 7, 5};
  EXPECT_EQ(sent, EventSequences());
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
  Emu(kR300).events.overrun = true;
  KQ_AenRecord r;
  ASSERT_EQ(0, get_next_event(Lo(kR300), Hi(), 6, &r));
  EXPECT_EQ(0, r.code);
  EXPECT_EQ(6u, r.sequenceId);
  EXPECT_STREQ("(0x04:0x0000): AEN queue empty", r.text);
}

TEST_F(EventWalk, FailedRequestLeavesTheRecord) {
  EmuDriverStatusFault not_locked;
  not_locked.host = static_cast<int>(kR300);
  not_locked.status = 0x1001;
  world_.faults.driver_status.push_back(not_locked);
  KQ_AenRecord r;
  std::memset(&r, 0x3C, sizeof r);
  EXPECT_EQ(-1, get_last_event(Lo(kR300), Hi(), &r));
  EXPECT_EQ(0x1001u, last_error().driver_code);
  EXPECT_EQ(0x3C3C3C3Cu, r.sequenceId);
}

TEST_F(EventWalk, R100TakesTheNextQueuedEvent) {
  for (int word : {0x0302, 0x0501}) Emu(kR100).events.events.push_back(Event(0, word, 0, ""));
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
  const std::vector<SeenRequest> waits = EventWaits();
  ASSERT_EQ(3u, waits.size());
  EXPECT_EQ(0x5C, waits[0].sent[512]);
  EXPECT_EQ(4, waits[0].sent[513]);
  EXPECT_EQ(2u, emu_bytes::Get32(waits[0].sent.data(), 0));
}

TEST_F(EventWalk, R100FailedEventCopiesNothing) {
  EmuFirmwareFault fails;
  fails.host = static_cast<int>(kR100);
  fails.opcode = 0x5C;
  fails.code = 0x15C1;
  world_.faults.firmware_errors.push_back(fails);
  KQ_AenRecord r;
  std::memset(&r, 0x3C, sizeof r);
  EXPECT_EQ(-1, get_first_event(Lo(kR100), Hi(), &r));
  EXPECT_EQ(0x3C3Cu, r.code);
}

}  // namespace
