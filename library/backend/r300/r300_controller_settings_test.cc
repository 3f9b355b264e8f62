// The R300 settings writes, the task scheduler writes and the logs, on a
// emulated controller; and the shared reader at both of its call sites.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "library/backend/r300/one_r300_world_fixture.h"
#include "library/backend/r300/r300_attributes.h"
#include "library/backend/r300/r300_controller_logs.h"
#include "library/backend/r300/r300_controller_settings.h"
#include "library/backend/r300/r300_schedule.h"
#include "library/messages/last_error.h"

namespace {

class SettingsWrites : public OneR300World {
 protected:
  uint32_t lo() const { return id.lo(); }
  uint32_t hi() const { return id.hi(); }
  void Set(uint32_t table, uint32_t param, const Bytes& value) {
    SetParam(kHost, table, param, value);
  }
  Bytes Stored(uint32_t table, uint32_t param) { return Param(kHost, table, param); }
  /// Requests of a (table, parameter) fail from now on as a firmware
  /// without that parameter does (0x10C).
  void Remove(uint32_t table, uint32_t param) { FailParam(kHost, table, param, 0x10C); }
  // Parameter requests sent (control code 0x108).
  size_t Sent() const { return RequestsWith(0x108); }
  // The size field of the last parameter block.
  uint32_t LastSize() const { return LastSent()[1540] | LastSent()[1541] << 8; }
  // Control codes of the requests kept.
  std::vector<unsigned long> Controls() const {
    std::vector<unsigned long> codes;
    for (const SeenRequest& r : requests_) codes.push_back(r.control);
    return codes;
  }
};

// The one reader behind both back-ends: little-endian of the width asked,
// and the caller's value untouched when the read fails.
TEST_F(SettingsWrites, SharedReaderAtBothCallSites) {
  Set(0x403, 29, {0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0, 0, 0});
  Emu().port_count = 12;
  Emu().identity.memory = 0x0E000000;
  uint64_t size = 0;
  ASSERT_EQ(0, r300_get_controller_lun_size(nullptr, lo(), hi(), &size));
  EXPECT_EQ(0x17FFFFFFFull, size);
  uint32_t ports = 0xFFFFFFFF;
  ASSERT_EQ(0, r300_get_controller_port_count(nullptr, lo(), hi(), &ports));
  EXPECT_EQ(12u, ports);
  uint32_t memory = 0;
  ASSERT_EQ(0, r300_get_controller_memory_size(nullptr, lo(), hi(), &memory));
  EXPECT_EQ(0x0E000000u, memory);

  EmuFirmwareFault every;  // every command fails in the firmware
  every.code = 0x10C;
  world_.faults.firmware_errors.push_back(every);
  size = 77;
  ports = 77;
  EXPECT_EQ(-1, r300_get_controller_lun_size(nullptr, lo(), hi(), &size));
  EXPECT_EQ(-1, r300_get_controller_port_count(nullptr, lo(), hi(), &ports));
  EXPECT_EQ(77u, size);
  EXPECT_EQ(77u, ports);
}

TEST_F(SettingsWrites, RatesAndTheirRange) {
  ASSERT_EQ(0, r300_set_controller_rebuild_rate(nullptr, lo(), hi(), 1));
  EXPECT_EQ(std::vector<uint8_t>{0xDC}, Stored(0x840C, 5));
  ASSERT_EQ(0, r300_set_controller_verify_rate(nullptr, lo(), hi(), 5));
  EXPECT_EQ(std::vector<uint8_t>{0x14}, Stored(0x840C, 6));
  const size_t before = Sent();
  for (int32_t rate : {0, 6, -1}) {
    EXPECT_EQ(-1, r300_set_controller_rebuild_rate(nullptr, lo(), hi(), rate)) << rate;
    EXPECT_EQ(0x2Du, last_error().library_code) << rate;
  }
  EXPECT_EQ(before, Sent());
}

// Value checks come before any request.
TEST_F(SettingsWrites, LimitsOfSpinupsStaggerAndSetting42) {
  Emu().port_count = 8;
  Set(0x403, 7, {1});
  Set(0x403, 8, {0});
  Set(0x403, 42, {0});
  struct Case {
    const char* name;
    int (*set)(const KQ_R300BackendState*, uint32_t, uint32_t, uint32_t);
    uint32_t value;
    uint32_t error;  // 0: accepted
  } cases[] = {
      {"spinups = ports", r300_set_controller_spinups_allowed, 8, 0},
      {"spinups 0", r300_set_controller_spinups_allowed, 0, 0x39},
      {"spinups ports + 1", r300_set_controller_spinups_allowed, 9, 0x39},
      {"stagger 60", r300_set_controller_stagger_time, 60, 0},
      {"stagger 61", r300_set_controller_stagger_time, 61, 0x3A},
      {"setting 42 = 30", r300_set_controller_setting_42, 30, 0},
      {"setting 42 = 31", r300_set_controller_setting_42, 31, 0x3A},
  };
  for (const Case& c : cases) {
    const int rc = c.set(nullptr, lo(), hi(), c.value);
    if (c.error == 0) {
      EXPECT_EQ(0, rc) << c.name;
    } else {
      EXPECT_EQ(-1, rc) << c.name;
      EXPECT_EQ(c.error, last_error().library_code) << c.name;
    }
  }
  EXPECT_EQ(std::vector<uint8_t>{8}, Stored(0x403, 7));
  EXPECT_EQ(std::vector<uint8_t>{60}, Stored(0x403, 8));
  EXPECT_EQ(std::vector<uint8_t>{30}, Stored(0x403, 42));
  // Without a readable port count nothing is written.
  Remove(0x403, 3);
  EXPECT_EQ(-1, r300_set_controller_spinups_allowed(nullptr, lo(), hi(), 1));
  EXPECT_EQ(0x10Cu, last_error().controller_code);
  EXPECT_EQ(std::vector<uint8_t>{8}, Stored(0x403, 7));
}

TEST_F(SettingsWrites, ScheduleSwitchesWriteOneAndTwo) {
  Set(0x840C, 3, {0});
  ASSERT_EQ(0, r300_set_controller_rebuild_schedule_state(nullptr, lo(), hi(), 2));
  EXPECT_EQ(std::vector<uint8_t>{2}, Stored(0x840C, 3));
}

// Enabling AV mode turns LBA reordering off; a firmware without that
// parameter (0x10C) still succeeds, with the record cleared.
TEST_F(SettingsWrites, AvModeAndLbaReordering) {
  Set(0x403, 10, {0});
  Set(10, 5, {1});
  ASSERT_EQ(0, r300_enable_controller_av_mode(nullptr, lo(), hi()));
  EXPECT_EQ(std::vector<uint8_t>{1}, Stored(0x403, 10));
  EXPECT_EQ(std::vector<uint8_t>{0}, Stored(10, 5));

  Remove(10, 5);
  record_library_error(0x55);
  ASSERT_EQ(0, r300_enable_controller_av_mode(nullptr, lo(), hi()));
  EXPECT_EQ(0u, last_error().flags);

  // The second form leaves LBA reordering alone.
  world_.faults.firmware_errors.clear();
  Set(10, 5, {1});
  Set(0x403, 10, {0});
  ASSERT_EQ(0, r300_set_controller_av_mode_only(nullptr, lo(), hi()));
  EXPECT_EQ(std::vector<uint8_t>{1}, Stored(10, 5));
}

TEST_F(SettingsWrites, LogSizeIsClampedAndDefaulted) {
  std::vector<char> log(kControllerLogSize, 'x');
  Set(0x403, 15, {0xFF, 0xFF});
  Emu().error_log = std::string(40000, 'L');
  ASSERT_EQ(0, r300_get_controller_log(nullptr, lo(), hi(), log.data()));
  EXPECT_EQ(kControllerLogSize, LastSize());
  EXPECT_EQ('L', log[kControllerLogSize - 1]);

  Remove(0x403, 15);
  Emu().diagnostic_log = "diag";
  ASSERT_EQ(0, r300_get_controller_diagnostic_log(nullptr, lo(), hi(), log.data()));
  EXPECT_EQ(8192u, LastSize());
  EXPECT_STREQ("diag", log.data());
}

// 21 writes under the lock, slot by slot; the first failure stops them and
// the lock is released either way.
TEST_F(SettingsWrites, ScheduleTableUnderTheLock) {
  KQ_ScheduleTable table = {};
  for (int slot = 0; slot < 7; ++slot) {
    table.slots[slot] = {static_cast<uint16_t>(slot), 0x0102, 0x0304, 0x0506, 0x0508};
  }
  requests_.clear();
  ASSERT_EQ(0, r300_set_controller_schedule_table(nullptr, lo(), hi(), &table));
  ASSERT_EQ(23u, Controls().size());
  EXPECT_EQ(0x106u, Controls().front());
  EXPECT_EQ(0x107u, Controls().back());
  EXPECT_EQ((std::vector<uint8_t>{6, 0}), Stored(0x8416, 2));
  EXPECT_EQ((std::vector<uint8_t>{2, 1, 4, 3}), Stored(0x8416, 3));
  EXPECT_EQ((std::vector<uint8_t>{6, 5, 8, 5}), Stored(0x8416, 4));

  Remove(0x8412, 3);
  requests_.clear();
  EXPECT_EQ(-1, r300_set_controller_schedule_table(nullptr, lo(), hi(), &table));
  // Slots 0 and 1 (6 writes), slot 2's self-test word and its failing pair.
  EXPECT_EQ(1 + 8 + 1u, Controls().size());
  EXPECT_EQ(0x107u, Controls().back());
  EXPECT_EQ(0, Emu().lock.pid);  // released
  EXPECT_EQ(0x10Cu, last_error().controller_code);

  Emu().lock.pid = -1;  // held by another process
  requests_.clear();
  EXPECT_EQ(-1, r300_set_controller_schedule_table(nullptr, lo(), hi(), &table));
  for (unsigned long code : Controls()) EXPECT_NE(0x108u, code);
}

}  // namespace
