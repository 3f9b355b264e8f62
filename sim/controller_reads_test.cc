// The library's controller, schedule, battery and event reads over the
// emulator's world, and what a change of the world shows in the next read.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "library/api/api_bbu.h"
#include "library/api/api_controller.h"
#include "library/api/api_events.h"
#include "library/messages/last_error.h"
#include "sim/emu_bytes.h"
#include "sim/emulated_world_fixture.h"
#include "sim/example_world.h"
#include "sim/world_actions.h"

namespace {

// Hosts of the example world: R300, R355VA, R369VC, R100.
constexpr int kR300Hosts[] = {0, 1, 2};
constexpr int kR100Host = 3;

class ControllerReadsTest : public EmulatedWorldFixture {
 protected:
  void SetUp() override {
    world_ = MakeExampleWorld();
    Install();
    clear_last_error();
  }
  static uint32_t Lo(int host) { return 0xFFFF0001u | (static_cast<uint32_t>(host) << 8); }
  static uint32_t Hi() { return 0xFFFFFFFFu; }
  EmuController& Ctl(int host) { return *world_.Controller(host); }
  void Put(int host, unsigned table, unsigned param, uint64_t value, size_t size) {
    Ctl(host).params[ParamKey(table, param)] = emu_bytes::Le(value, size);
  }
  static uint32_t LibraryCode() { return last_error().library_code; }
};

// Identity texts come from the world, trimmed, and follow a change of it.
TEST_F(ControllerReadsTest, IdentityFollowsTheWorld) {
  for (int host : {0, 1, 2, kR100Host}) {
    SCOPED_TRACE(host);
    char text[64];
    Ctl(host).identity.model = "\t KQ-NEW " + std::to_string(host) + "  ";
    ASSERT_EQ(0, get_controller_model(Lo(host), Hi(), text));
    EXPECT_EQ("KQ-NEW " + std::to_string(host), std::string(text));
    // A model that fills its whole parameter still ends inside the field.
    Ctl(host).identity.model = std::string(16, 'M');
    ASSERT_EQ(0, get_controller_model(Lo(host), Hi(), text));
    EXPECT_EQ(std::string(16, 'M'), std::string(text));
    Ctl(host).identity.firmware = "   ";
    ASSERT_EQ(0, get_controller_firmware_version(Lo(host), Hi(), text));
    EXPECT_STREQ("", text);
    uint32_t memory = 0;
    Ctl(host).identity.memory = 64u << 20;
    ASSERT_EQ(0, get_controller_memory_size(Lo(host), Hi(), &memory));
    EXPECT_EQ(64u << 20, memory);
  }
}

// Rates, settings and the schedule slots are read from the world's tables.
TEST_F(ControllerReadsTest, RatesSettingsAndSchedules) {
  for (int host : kR300Hosts) {
    SCOPED_TRACE(host);
    Put(host, 0x840C, 5, 170, 1);
    Put(host, 0x840C, 6, 20, 1);
    int32_t rate = 0;
    ASSERT_EQ(0, get_controller_rebuild_rate(Lo(host), Hi(), &rate));
    EXPECT_EQ(2, rate);
    ASSERT_EQ(0, get_controller_verify_rate(Lo(host), Hi(), &rate));
    EXPECT_EQ(5, rate);
    Put(host, 0x403, 8, 9, 1);
    uint32_t stagger = 0;
    ASSERT_EQ(0, get_controller_stagger_time(Lo(host), Hi(), &stagger));
    EXPECT_EQ(9u, stagger);

    Put(host, 0x8412, 2, 1440, 2);
    Put(host, 0x8412, 3, 1500 | 60u << 16, 4);
    Put(host, 0x8412, 4, 2000 | 120u << 16, 4);
    KQ_ScheduleTable table;
    ASSERT_EQ(0, get_controller_schedule_table(Lo(host), Hi(), &table));
    EXPECT_EQ(1440, table.slots[2].selftestStart);
    EXPECT_EQ(1500, table.slots[2].rebuildStart);
    EXPECT_EQ(60, table.slots[2].rebuildDuration);
    EXPECT_EQ(2000, table.slots[2].verifyStart);
    EXPECT_EQ(120, table.slots[2].verifyDuration);
    EXPECT_EQ(0xFFFF, table.slots[3].rebuildStart);  // an unused slot
    uint16_t start = 0, duration = 0;
    ASSERT_EQ(0, get_controller_rebuild_task(Lo(host), Hi(), 2, &start, &duration));
    EXPECT_EQ(1500, start);
    EXPECT_EQ(60, duration);
  }
  // The R100 has no schedules.
  KQ_ScheduleTable table;
  EXPECT_EQ(-1, get_controller_schedule_table(Lo(kR100Host), Hi(), &table));
  EXPECT_EQ(0x02u, LibraryCode());
}

// The battery's checks run in order on what the world holds: enabled, unit
// present, battery present. A controller without a unit refuses the whole
// table, so its queries fail with the firmware's own error.
TEST_F(ControllerReadsTest, BatteryChecksFollowTheWorld) {
  struct Case {
    const char* name;
    bool enabled, present, battery;
    int present_result, present_value;
    uint32_t serial_error;   // library error, 0: readable
    uint32_t voltage_error;  // library error, 0: readable
    uint32_t firmware_error;
  };
  const Case cases[] = {
      {"all there", true, true, true, 0, 1, 0, 0, 0},
      {"disabled", false, true, true, -1, 0, 0x5A, 0x5A, 0},
      {"no unit", true, false, true, -1, 0, 0, 0, 0x382},
      {"no battery", true, true, false, 0, 1, 0, 0x4B, 0},
  };
  for (int host : kR300Hosts) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " host " + std::to_string(host));
      EmuBbu& bbu = Ctl(host).bbu;
      bbu.enabled = c.enabled;
      bbu.present = c.present;
      bbu.battery_present = c.battery;
      bbu.voltage = 2;
      bbu.serial = "BBU-S1";
      int32_t value = 77;
      clear_last_error();
      EXPECT_EQ(c.present_result, get_bbu_present(Lo(host), Hi(), &value));
      if (c.present_result == 0) {
        EXPECT_EQ(c.present_value, value);
      }
      char serial[32];
      std::memset(serial, '#', sizeof serial);
      int rc = get_bbu_serial_number(Lo(host), Hi(), serial);
      if (c.firmware_error != 0) {
        EXPECT_EQ(-1, rc);
        EXPECT_EQ(c.firmware_error, last_error().controller_code);
        EXPECT_EQ(-1, get_bbu_voltage_status(Lo(host), Hi(), &value));
        continue;
      }
      if (c.serial_error == 0) {
        ASSERT_EQ(0, rc);
        EXPECT_STREQ("BBU-S1", serial);
      } else {
        EXPECT_EQ(-1, rc);
        EXPECT_EQ(c.serial_error, LibraryCode());
      }
      value = 77;
      rc = get_bbu_voltage_status(Lo(host), Hi(), &value);
      if (c.voltage_error == 0) {
        ASSERT_EQ(0, rc);
        EXPECT_EQ(2, value);
      } else {
        EXPECT_EQ(-1, rc);
        EXPECT_EQ(c.voltage_error, LibraryCode());
        EXPECT_EQ(77, value);
      }
    }
  }
  // The R100 family has no battery.
  uint32_t online = 0;
  EXPECT_EQ(-1, get_bbu_online_state(Lo(kR100Host), Hi(), &online));
  EXPECT_EQ(0x02u, LibraryCode());
}

// Events posted into the world are walked both ways, with code 0 at the ends.
TEST_F(ControllerReadsTest, EventQueueWalk) {
  for (int host : kR300Hosts) {
    SCOPED_TRACE(host);
    KQ_AenRecord record;
    ASSERT_EQ(0, get_first_event(Lo(host), Hi(), &record));
    EXPECT_EQ(0, record.code);
    EXPECT_STREQ("(0x04:0x0000): AEN queue empty", record.text);
    PostEvent(&world_, &Ctl(host), 0x19, 2, "port 3", "");
    PostEvent(&world_, &Ctl(host), 0x29, 3, "unit 0", "Checking unit 0");
    ASSERT_EQ(0, get_first_event(Lo(host), Hi(), &record));
    const uint32_t first = record.sequenceId;
    EXPECT_STREQ("(0x04:0x0019): Drive removed: port 3", record.text);
    EXPECT_EQ(2, record.severity);
    ASSERT_EQ(0, get_next_event(Lo(host), Hi(), first, &record));
    const uint32_t second = record.sequenceId;
    EXPECT_STREQ("Checking unit 0: unit 0", record.text);
    ASSERT_EQ(0, get_next_event(Lo(host), Hi(), second, &record));
    EXPECT_EQ(0, record.code);
    EXPECT_EQ(second, record.sequenceId);
    ASSERT_EQ(0, get_last_event(Lo(host), Hi(), &record));
    EXPECT_EQ(second, record.sequenceId);
    ASSERT_EQ(0, get_previous_event(Lo(host), Hi(), second, &record));
    EXPECT_EQ(first, record.sequenceId);
    ASSERT_EQ(0, get_previous_event(Lo(host), Hi(), first, &record));
    EXPECT_EQ(0, record.code);
  }
  // R100: the queue gives one event per call, then the empty word.
  PostEvent(&world_, &Ctl(kR100Host), 0x02, 1, "", "");
  KQ_AenRecord record;
  ASSERT_EQ(0, get_first_event(Lo(kR100Host), Hi(), &record));
  EXPECT_EQ(2, record.code);
  EXPECT_EQ(1, record.severity);
  ASSERT_EQ(0, get_next_event(Lo(kR100Host), Hi(), 12345, &record));
  EXPECT_EQ(0, record.code);
  EXPECT_STREQ("(0x0F:0x0000): AEN queue empty", record.text);
  EXPECT_EQ(-1, get_last_event(Lo(kR100Host), Hi(), &record));
  EXPECT_EQ(0x02u, LibraryCode());
}

}  // namespace
