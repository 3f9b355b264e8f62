// Posting an event to a controller: what goes to the firmware byte for
// byte, where the event lands, and what is refused before anything is sent.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "library/api/api_events.h"
#include "library/dispatch/family_world_fixture.h"

namespace {

class EventPost : public FamilyWorld {
 protected:
  static KQ_EventPost Post(uint8_t source, uint8_t severity, uint16_t code, const char* text,
                           const char* description) {
    KQ_EventPost e;
    std::memset(&e, 0, sizeof e);
    e.source = source;
    e.severity = severity;
    e.code = code;
    std::snprintf(e.text, sizeof e.text, "%s", text);
    std::snprintf(e.description, sizeof e.description, "%s", description);
    return e;
  }
  // The pass-through requests sent since the last clear.
  size_t Sent() const { return RequestsWith(0x108); }
};

TEST_F(EventPost, LandsInTheQueueAsSent) {
  const KQ_EventPost e = Post(kEventSourceUser, 2, 0x0019, "port=3", "Bay cover opened");
  ASSERT_EQ(0, post_controller_event(Lo(kR400), Hi(), &e));
  ASSERT_EQ(1u, requests_.size());
  const SeenRequest& r = requests_[0];
  EXPECT_EQ(0x108u, r.control);
  EXPECT_EQ(0x5B, r.packet()[0]);
  EXPECT_EQ(4, r.packet()[1]);  // SGL words (2 on this kernel) + 2
  EXPECT_EQ(1, r.packet()[6]);
  ASSERT_EQ(128u, r.length());
  const uint8_t* d = r.data();
  EXPECT_EQ(0x19, d[8]);
  EXPECT_EQ(0x00, d[9]);
  EXPECT_EQ(2, d[10]);
  EXPECT_EQ(6, d[13]);
  EXPECT_EQ("port=3", std::string(reinterpret_cast<const char*>(d + 14)));
  EXPECT_EQ("Bay cover opened", std::string(reinterpret_cast<const char*>(d + 21)));
  EXPECT_EQ(128, d[112]);

  // The newest event reads back with its own description, then one without
  // a description gets the code's text.
  KQ_AenRecord record;
  ASSERT_EQ(0, get_last_event(Lo(kR400), Hi(), &record));
  EXPECT_EQ(0x19, record.code);
  EXPECT_EQ(2, record.severity);
  EXPECT_STREQ("Bay cover opened: port=3", record.text);
  const KQ_EventPost plain = Post(0, 3, 0x0005, "unit=1", "");
  ASSERT_EQ(0, post_controller_event(Lo(kR355), Hi(), &plain));
  ASSERT_EQ(0, get_last_event(Lo(kR355), Hi(), &record));
  EXPECT_STREQ("(0x04:0x0005): Rebuild completed: unit=1", record.text);
  EXPECT_EQ(1u, Emu(kR355).events.events.size());
}

TEST_F(EventPost, CapturedWhileTheCaptureRuns) {
  Emu(kR400).capture.count = 8;
  Emu(kR400).capture.control = 1;
  const KQ_EventPost e = Post(1, 1, 0x000A, "port=0", "");
  ASSERT_EQ(0, post_controller_event(Lo(kR400), Hi(), &e));
  // One record, kept as hex.
  EXPECT_EQ(2 * EmuCapture::kRecordSize, Emu(kR400).capture.data.size());
}

TEST_F(EventPost, Refusals) {
  const KQ_EventPost good = Post(3, 3, 1, "x", "");
  // Text, zero, description, zero: 98 bytes at most.
  const std::string longest(96, 't');
  const std::string too_long(97, 't');
  struct Case {
    const char* name;
    uint32_t lo;
    KQ_EventPost event;
    uint32_t code;  // library code, 0: record untouched
  } cases[] = {
      {"unit ID", Lo(kR400) ^ 0x03u, good, 0x08},
      {"family 3", Lo(kR100), good, 0x02},
      {"family 4", Lo(kR300), good, 0x02},
      {"family 9", Lo(kArch9), good, 0},
      {"no controller", Lo(kMissing), good, 0},
      {"source 4", Lo(kR400), Post(4, 3, 1, "x", ""), 0x83},
      {"source 127", Lo(kR400), Post(127, 3, 1, "x", ""), 0x83},
      {"text past 96 bytes", Lo(kR400), Post(0, 3, 1, too_long.c_str(), ""), 0x7A},
      {"texts past 98 bytes", Lo(kR400), Post(0, 3, 1, longest.c_str(), "d"), 0x7A},
  };
  for (const Case& c : cases) {
    record_library_error(0x55);
    requests_.clear();
    EXPECT_EQ(-1, post_controller_event(c.lo, Hi(), &c.event)) << c.name;
    EXPECT_EQ(c.code != 0 ? c.code : 0x55u, LibraryCode()) << c.name;
    EXPECT_EQ(0u, Sent()) << c.name;
  }
  EXPECT_TRUE(Emu(kR400).events.events.empty());
  // The longest text that fits, with an empty description.
  const KQ_EventPost fits = Post(0, 3, 1, longest.c_str(), "");
  EXPECT_EQ(0, post_controller_event(Lo(kR400), Hi(), &fits));
  EXPECT_EQ(longest, Emu(kR400).events.events.back().text);
}

// The firmware itself takes severities 1 to 4 only; what it refuses is
// reported with its code and nothing lands in the queue.
TEST_F(EventPost, FirmwareRefusesAnUnknownSeverity) {
  const KQ_EventPost e = Post(0, 9, 1, "x", "");
  EXPECT_EQ(-1, post_controller_event(Lo(kR400), Hi(), &e));
  EXPECT_EQ(0x1D0u, ControllerCode());
  EXPECT_TRUE(Emu(kR400).events.events.empty());
}

}  // namespace
