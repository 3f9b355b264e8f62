// The library's statistics, event capture and phy link reads over the
// emulator's world, hostile configurations included.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "library/api/api_statistics.h"
#include "library/api/api_unit_settings.h"
#include "library/api/object_id_codec.h"
#include "library/messages/last_error.h"
#include "sim/emulated_world_fixture.h"
#include "sim/example_world.h"
#include "sim/stats_actions.h"
#include "sim/world_actions.h"

namespace {

// Hosts of the example world: R300, R355VA, R369VC, R100.
constexpr int kR369 = 2;
constexpr int kR100 = 3;

// Tests work from both sides: they set or check emulator state through Ctl() and call the library
// with an object id built for the same host number, so the two views can be compared.
class StatisticsReadsTest : public EmulatedWorldFixture {
 protected:
  void SetUp() override {
    world_ = MakeExampleWorld();
    Install();
    // The last error is read through a free function, not through the fixture, so it is cleared
    // here to keep an earlier failure from being taken for this test's.
    clear_last_error();
  }
  static KQ_ObjectId Controller(int host) {
    KQ_ObjectId id;
    make_controller_id(static_cast<uint32_t>(host), &id);
    return id;
  }
  // A port is addressed by an id from make_drive_id; the port calls and the drive link speed call
  // below take the same id.
  static KQ_ObjectId Port(int host, int port) {
    KQ_ObjectId id;
    make_drive_id(static_cast<uint32_t>(host), static_cast<uint32_t>(port), &id);
    return id;
  }
  static KQ_ObjectId Phy(int host, int phy) {
    KQ_ObjectId id;
    make_phy_id(static_cast<uint32_t>(host), static_cast<uint32_t>(phy), &id);
    return id;
  }
  // The lookup is dereferenced unchecked, so `host` must be one of the example world's, 0 to 3.
  // The result is a reference into world_, so a change made through it is there for the next
  // library call.
  EmuController& Ctl(int host) { return *world_.Controller(host); }
  // Meaningful right after a call that returned -1; the tests therefore check it before making the
  // next call.
  static uint32_t Code() { return last_error().library_code; }
};

TEST_F(StatisticsReadsTest, MonitorSwitchAndConfigurationAtTheirWidths) {
  for (int host : {0, 1, 2}) {
    SCOPED_TRACE(host);
    const KQ_ObjectId c = Controller(host);
    // 9 is neither of the two states, so the check for 0 fails if the call returns success without
    // writing.
    uint8_t state = 9;
    ASSERT_EQ(0, get_controller_pmstat_state(c.lo(), c.hi(), &state));
    EXPECT_EQ(0, state);
    ASSERT_EQ(0, enable_controller_pmstat(c.lo(), c.hi()));
    // The emulator's own flag is checked besides the library's read, so a setter and a getter
    // wrong in the same way cannot hide each other.
    EXPECT_TRUE(Ctl(host).statistics.pmstat);
    ASSERT_EQ(0, get_controller_pmstat_state(c.lo(), c.hi(), &state));
    EXPECT_EQ(1, state);
    ASSERT_EQ(0, disable_controller_pmstat(c.lo(), c.hi()));
    EXPECT_FALSE(Ctl(host).statistics.pmstat);
  }
  // The two u16 fields at 12 and 14 are read apart.
  Ctl(0).statistics.max_commands = 0x1234;
  // Read as one little-endian 32-bit value, the two fields would give 0x00071234, so a read of the
  // wrong width shows up in the checks below.
  Ctl(0).statistics.max_extended = 0x0007;
  Ctl(0).statistics.capability = 3;
  KQ_PmstatConfig config;
  const KQ_ObjectId c = Controller(0);
  ASSERT_EQ(0, get_controller_pmstat_config(c.lo(), c.hi(), &config));
  EXPECT_EQ(0x1234, pmstat_config_max_commands(config));
  EXPECT_EQ(7, pmstat_config_max_extended(config));
  EXPECT_EQ(3, pmstat_config_capability(config));
  EXPECT_EQ(1, pmstat_config_version(config));
}

TEST_F(StatisticsReadsTest, R100RefusesEveryStatisticsAndCaptureCall) {
  const KQ_ObjectId c = Controller(kR100);
  const KQ_ObjectId p = Port(kR100, 0);
  uint8_t byte = 0;
  uint32_t a = 0, b = 0;
  KQ_PortPerfStats stats;
  EXPECT_EQ(-1, get_controller_pmstat_state(c.lo(), c.hi(), &byte));
  EXPECT_EQ(0x02u, Code());
  EXPECT_EQ(-1, get_port_pmstat_instant(p.lo(), p.hi(), &stats));
  EXPECT_EQ(0x02u, Code());
  EXPECT_EQ(-1, get_controller_event_capture_state(c.lo(), c.hi(), &a, &b));
  EXPECT_EQ(0x02u, Code());
}

TEST_F(StatisticsReadsTest, RunningAverageAndHistogramAreTheTwoPartsOfTheRecord) {
  // Five commands of 40 ms on port 2, one after another, take 200 ms: 5 / 0.2 s is 25 a second,
  // and with one command outstanding at a time the queue depth is 1.
  RunPortIo(&world_, &Ctl(1), 2, 5, 40);
  const KQ_ObjectId p = Port(1, 2);
  KQ_PortPerfStats stats;
  ASSERT_EQ(0, get_port_pmstat_running_average(p.lo(), p.hi(), 0, &stats));
  EXPECT_EQ(25u, stats.iops);
  EXPECT_EQ(25u * 64, stats.rate_kbps);
  EXPECT_EQ(40u, stats.response_ms);
  EXPECT_EQ(1u, stats.queue_depth);
  KQ_PortHistogram histogram;
  // The histogram is read from set 1 while the average above came from set 0: one run of I/O fills
  // both sets.
  ASSERT_EQ(0, get_port_pmstat_histogram(p.lo(), p.hi(), 1, &histogram));
  // 40 ms falls in bin 13 (bounds 1-10, then 20, 30, 40): index 12.
  for (int i = 0; i < 38; ++i) EXPECT_EQ(i == 12 ? 5u : 0u, histogram.counts[i]) << i;
  // Clears set 0; the reads after it show 0 there and the old 25 still in set 1.
  ASSERT_EQ(0, clear_port_pmstat(p.lo(), p.hi(), 0, 0));
  ASSERT_EQ(0, get_port_pmstat_running_average(p.lo(), p.hi(), 0, &stats));
  EXPECT_EQ(0u, stats.iops);
  ASSERT_EQ(0, get_port_pmstat_running_average(p.lo(), p.hi(), 1, &stats));
  EXPECT_EQ(25u, stats.iops);  // the extended set stays
}

TEST_F(StatisticsReadsTest, InstantComputesRatesOverTheSamples) {
  // Eight sample slots for four commands leave some unfilled, and those must not enter the rates.
  Ctl(0).statistics.max_commands = 8;
  Ctl(0).statistics.tick_ns = 1000;   // microsecond ticks
  RunPortIo(&world_, &Ctl(0), 1, 4, 10);  // 4 back-to-back commands of 10 ms
  const KQ_ObjectId p = Port(0, 1);
  KQ_PortPerfStats stats;
  ASSERT_EQ(0, get_port_pmstat_instant(p.lo(), p.hi(), &stats));
  // Four commands of 10 ms span 40 ms, or 40000 ticks of a microsecond: 4 / 0.04 s is 100 a
  // second.
  EXPECT_EQ(100u, stats.iops);
  EXPECT_EQ(100u * 64, stats.rate_kbps);
  EXPECT_EQ(10u, stats.response_ms);
  EXPECT_EQ(1u, stats.queue_depth);
}

TEST_F(StatisticsReadsTest, InstantWithoutACountedSampleIsZeroNotADivision) {
  struct Case {
    const char* name;
    std::vector<EmuSample> samples;
    int max_commands;
    uint32_t tick_ns;
  };
  // Each case takes away something the rates divide by: a counted sample, the sample slots, the
  // tick length or the elapsed time. With a tick of 2000000000 ns, whole ticks per second come to
  // 1000000000 / 2000000000, which is 0 in integers.
  const Case cases[] = {
      {"no flagged sample", {{0, 3, 4096, 10, 20}, {0, 3, 4096, 20, 30}}, 2, 1000},
      {"no samples configured", {{1, 3, 4096, 10, 20}}, 0, 1000},
      {"no tick length", {{1, 3, 4096, 10, 20}}, 1, 0},
      {"a tick longer than a second", {{1, 3, 4096, 10, 20}}, 1, 2000000000u},
      {"one sample of no length", {{1, 3, 4096, 10, 10}}, 1, 1000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Ctl(0).statistics.Port(0).samples = k.samples;
    Ctl(0).statistics.max_commands = k.max_commands;
    Ctl(0).statistics.tick_ns = k.tick_ns;
    const KQ_ObjectId p = Port(0, 0);
    // The sevens make a result left unwritten fail the checks. Having nothing to measure is a
    // success with zeros, not an error.
    KQ_PortPerfStats stats = {7, 7, 7, 7};
    ASSERT_EQ(0, get_port_pmstat_instant(p.lo(), p.hi(), &stats));
    EXPECT_EQ(0u, stats.iops);
    EXPECT_EQ(0u, stats.queue_depth);
    EXPECT_EQ(0u, stats.rate_kbps);
    EXPECT_EQ(0u, stats.response_ms);
  }
}

TEST_F(StatisticsReadsTest, InstantAcrossAWrapOfTheTickCounter) {
  const uint8_t zero[24] = {};
  // Two sample entries of 24 bytes: the counted flag at byte 0, the start tick at 12 and the end
  // tick at 16.
  std::vector<uint8_t> entries(48, 0);
  auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&entries[at], &v, 4); };
  entries[0] = 1;
  // In unsigned 32-bit arithmetic 0x100 - 0xFFFFFF00 is 0x200, so the sample's own length survives
  // the wrap.
  put32(12, 0xFFFFFF00u);  // wraps: 0x100 + 0x100 ticks
  put32(16, 0x100u);
  std::memcpy(&entries[24], zero, 24);
  const KQ_PortPerfStats r = pmstat_instant_result(entries.data(), 2, 1000000);  // ms ticks
  // One sample whose own span is 512 ticks; the overall span is taken
  // from the smallest start and the largest end and is empty here.
  EXPECT_EQ(0u, r.iops);
  // The second entry now counts too, running from 0x100 to 0x300, again 512 ticks.
  entries[24] = 1;
  put32(24 + 12, 0x100u);
  put32(24 + 16, 0x300u);
  const KQ_PortPerfStats s = pmstat_instant_result(entries.data(), 2, 1000000);
  // Both samples last 512 ticks of 1 ms, so the mean is 1024 / 2 = 512 ms; a signed or widened
  // subtraction would spoil the first one.
  EXPECT_EQ((512u + 512u) * 1000 / 2 / 1000, s.response_ms);
}

TEST_F(StatisticsReadsTest, HostileCountsNeverReadPastTheBuffers) {
  MakeHostileStatistics(&Ctl(0));
  RunPortIo(&world_, &Ctl(0), 0, 3000, 200);
  const KQ_ObjectId p = Port(0, 0);
  KQ_PortPerfStats stats;
  EXPECT_EQ(-1, get_port_pmstat_instant(p.lo(), p.hi(), &stats));
  EXPECT_EQ(0x74u, Code());
  // The caller's buffer really holds the 1000 records asked for, so the refusal comes from the
  // controller's counts and not from a short buffer.
  std::vector<KQ_LongCommandRecord> records(1000);
  EXPECT_EQ(-1, get_port_pmstat_long_commands(p.lo(), p.hi(), 0, records.data(), 1000));
  EXPECT_EQ(0x74u, Code());
  // Within the buffer the records come whole.
  Ctl(0).statistics.max_extended = 3;
  // The stored list is brought to the same length as max_extended, so three records are both
  // announced and present.
  Ctl(0).statistics.Port(0).long_commands.resize(3);
  ASSERT_EQ(0, get_port_pmstat_long_commands(p.lo(), p.hi(), 0, records.data(), 3));
  uint32_t end = 0;
  // The last record is the one compared, since it is the first to be lost if the copy stops short.
  // Its end tick lies at byte 16.
  std::memcpy(&end, records[2].bytes + 16, 4);
  EXPECT_EQ(Ctl(0).statistics.Port(0).long_commands[2].end, end);
}

TEST_F(StatisticsReadsTest, IostatReadsThePendingCounts) {
  RunPortIo(&world_, &Ctl(1), 3, 7, 5);
  RunPortIo(&world_, &Ctl(1), 0, 2, 5);
  const KQ_ObjectId c = Controller(1);
  KQ_ControllerIoStat io;
  ASSERT_EQ(0, get_controller_iostat(c.lo(), c.hi(), &io));
  // The controller's count is the sum over its ports, 7 + 2; port 1 had no I/O and stays 0.
  EXPECT_EQ(9, io.controller);
  EXPECT_EQ(2, io.ports[0]);
  EXPECT_EQ(7, io.ports[3]);
  EXPECT_EQ(0, io.ports[1]);
}

TEST_F(StatisticsReadsTest, CaptureFillsWithPostedEventsAndReadsBySegment) {
  const KQ_ObjectId c = Controller(0);
  EXPECT_EQ(-1, enable_controller_event_capture(c.lo(), c.hi(), 0));
  EXPECT_EQ(0x81u, Code());
  // The count is given in units of 1024 records: 1 here is reported as 1024 below, and the 0 above
  // is refused.
  ASSERT_EQ(0, enable_controller_event_capture(c.lo(), c.hi(), 1));
  uint32_t enabled = 0, count = 0;
  ASSERT_EQ(0, get_controller_event_capture_state(c.lo(), c.hi(), &enabled, &count));
  EXPECT_EQ(1u, enabled);
  EXPECT_EQ(1024u, count);
  ASSERT_EQ(0, set_controller_event_capture_mode(c.lo(), c.hi(), 1));
  PostEvent(&world_, &Ctl(0), 9, 3, "before the start", "");
  ASSERT_EQ(0, start_controller_event_capture(c.lo(), c.hi()));
  // A segment of 128 bytes holds two records, so three records (192 bytes) round up to two
  // segments.
  Ctl(0).capture.segment_size = 128;
  for (int i = 0; i < 3; ++i) PostEvent(&world_, &Ctl(0), 10 + i, 3, "captured", "");
  uint32_t size = 0, segments = 0;
  ASSERT_EQ(0, get_controller_event_capture_info(c.lo(), c.hi(), &size, &segments));
  EXPECT_EQ(128u, size);
  EXPECT_EQ(2u, segments);  // three 64-byte records
  // The filler is not zero, so the zero expected at byte 64 must have been written by the read.
  std::vector<uint8_t> buffer(128, 0xEE);
  ASSERT_EQ(0, get_controller_event_capture_segment(c.lo(), c.hi(), 1, buffer.data(), 128));
  // This also proves that the event posted before the start was left out. With it there would be
  // four records, still two segments, but segment 1 would begin with code 11.
  EXPECT_EQ(12, buffer[8]);   // the third event's code
  EXPECT_EQ(0, buffer[64]);   // the rest of the segment is zero
  EXPECT_EQ(-1, get_controller_event_capture_segment(c.lo(), c.hi(), 0, buffer.data(), 0));
  EXPECT_EQ(0x81u, Code());
  ASSERT_EQ(0, stop_controller_event_capture(c.lo(), c.hi()));
  uint32_t control = 9;
  ASSERT_EQ(0, get_controller_event_capture_control(c.lo(), c.hi(), &control));
  EXPECT_EQ(0u, control);
  ASSERT_EQ(0, disable_controller_event_capture(c.lo(), c.hi()));
  ASSERT_EQ(0, get_controller_event_capture_state(c.lo(), c.hi(), &enabled, &count));
  EXPECT_EQ(0u, enabled);
  EXPECT_EQ(0u, count);
}

TEST_F(StatisticsReadsTest, CaptureUntilFullStopsAndUntilStoppedKeepsTheLatest) {
  for (uint32_t mode : {1u, 2u}) {
    SCOPED_TRACE(mode);
    EmuCapture& k = Ctl(0).capture;
    // Assigning through the reference resets the controller's capture in place, so the second mode
    // does not start with the first one's records.
    k = EmuCapture();
    k.count = 2;
    k.mode = mode;
    k.control = 1;
    // Codes 20, 21 and 22 are 14, 15 and 16 in hex. With room for two, mode 1 keeps 14 and 15 and
    // mode 2 keeps 15 and 16.
    for (int i = 0; i < 3; ++i) PostEvent(&world_, &Ctl(0), 20 + i, 3, "", "");
    // The data is kept as hex text, two digits a byte, so a record takes 128 characters and its
    // code at byte 8 starts at character 16.
    EXPECT_EQ(2u * 64 * 2, k.data.size());
    EXPECT_EQ(mode == 1 ? 0u : 1u, k.control);
    // The first kept record: the first event until full, the second until stopped.
    EXPECT_EQ(mode == 1 ? "14" : "15", k.data.substr(16, 2));
  }
}

TEST_F(StatisticsReadsTest, PhyListAndTheDirectDriveOfAPhy) {
  const KQ_ObjectId c = Controller(kR369);
  KQ_ObjectIdList list;
  ASSERT_EQ(0, get_controller_phy_list(c.lo(), c.hi(), &list));
  ASSERT_EQ(8, list.count);
  uint8_t controller = 0, number = 0;
  ASSERT_EQ(0, decode_phy_id(list.ids[7].lo(), list.ids[7].hi(), &controller, &number));
  EXPECT_EQ(7, number);
  // The entry after the last phy is filled with 0xFF, which marks the end of the list.
  EXPECT_EQ(0xFF, list.ids[8].bytes[0]);
  // Every drive of the example sits in the enclosure: no direct drive.
  KQ_ObjectId port;
  const KQ_ObjectId phy3 = Phy(kR369, 3);
  EXPECT_EQ(-1, get_phy_port(phy3.lo(), phy3.hi(), &port));
  // 0x65 answers for a phy that exists but has no direct drive; 0x78, further down, for a phy
  // number past 7 or an id that is no phy's.
  EXPECT_EQ(0x65u, Code());
  // A drive taken out of the enclosure is linked to its one phy both ways;
  // the slot it had no longer counts.
  EmuDrive* d = Ctl(kR369).Drive(5);
  d->enclosure_position = 0xFF;
  // Drive 5 goes on phy 3, two different numbers, so a lookup that confuses drive and phy numbers
  // fails here and at phy 5 below.
  d->phy = 3;
  ASSERT_EQ(0, get_phy_port(phy3.lo(), phy3.hi(), &port));
  ASSERT_EQ(0, decode_port_id(port.lo(), port.hi(), &controller, &number));
  EXPECT_EQ(5, number);
  KQ_ObjectId linked;
  const KQ_ObjectId p5 = Port(kR369, 5);
  ASSERT_EQ(0, get_port_phy(p5.lo(), p5.hi(), &linked));
  ASSERT_EQ(0, decode_phy_id(linked.lo(), linked.hi(), &controller, &number));
  EXPECT_EQ(3, number);
  const KQ_ObjectId phy5 = Phy(kR369, 5);
  EXPECT_EQ(-1, get_phy_port(phy5.lo(), phy5.hi(), &port));
  EXPECT_EQ(0x65u, Code());
  const KQ_ObjectId phy8 = Phy(kR369, 8);
  EXPECT_EQ(-1, get_phy_port(phy8.lo(), phy8.hi(), &port));
  EXPECT_EQ(0x78u, Code());
  EXPECT_EQ(-1, get_phy_port(c.lo(), c.hi(), &port));
  EXPECT_EQ(0x78u, Code());
  EXPECT_EQ(-1, get_controller_phy_list(Controller(1).lo(), Controller(1).hi(), &list));
  EXPECT_EQ(0x02u, Code());
}

TEST_F(StatisticsReadsTest, DriveLinkSpeedReadsReportAFailedRead) {
  KQ_ObjectId p = Port(1, 0);
  world_.faults.firmware_errors.push_back(EmuFirmwareFault{-1, 0x52, 0x200, 17, 0x10C, "", "", -1});
  uint8_t speed = 7;
  EXPECT_EQ(-1, get_drive_link_speed_supported(p.lo(), p.hi(), &speed));
  // A failed read leaves the caller's value as it was.
  EXPECT_EQ(7, speed);
}

}  // namespace
