// The R300 settings writes, the task scheduler writes and the logs, on a
// fake driver; and the shared reader at both of its call sites.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "library/backend/r300/fake_r3xx_fixture.h"
#include "library/backend/r300/r300_attributes.h"
#include "library/backend/r300/r300_controller_logs.h"
#include "library/backend/r300/r300_controller_settings.h"
#include "library/backend/r300/r300_schedule.h"
#include "library/messages/last_error.h"
#include "library/os/fake_platform.h"
#include "library/os/fake_r3xx_driver.h"

namespace {

class SettingsWrites : public FakeR3xxFixture {
 protected:
  uint32_t lo() const { return id.lo(); }
  uint32_t hi() const { return id.hi(); }
  std::vector<uint8_t> Stored(uint32_t table, uint32_t param) {
    return driver.Get(kNode, table, param);
  }
  // Parameter requests sent (control code 0x108).
  size_t Sent() const {
    size_t n = 0;
    for (uint32_t code : driver.control_codes) n += code == 0x108 ? 1 : 0;
    return n;
  }
  // The size field of the last parameter block.
  uint32_t LastSize() const { return driver.last_buffer[1540] | driver.last_buffer[1541] << 8; }

};

// The one reader behind both back-ends: little-endian of the width asked,
// and the caller's value untouched when the read fails.
TEST_F(SettingsWrites, SharedReaderAtBothCallSites) {
  driver.Set(kNode, 0x403, 29, {0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0, 0, 0});
  driver.Set(kNode, 0x403, 3, {12});
  driver.Set(kNode, 0x402, 10, {0x00, 0x00, 0x00, 0x0E});
  uint64_t size = 0;
  ASSERT_EQ(0, r300_get_controller_lun_size(nullptr, lo(), hi(), &size));
  EXPECT_EQ(0x17FFFFFFFull, size);
  uint32_t ports = 0xFFFFFFFF;
  ASSERT_EQ(0, r300_get_controller_port_count(nullptr, lo(), hi(), &ports));
  EXPECT_EQ(12u, ports);
  uint32_t memory = 0;
  ASSERT_EQ(0, r300_get_controller_memory_size(nullptr, lo(), hi(), &memory));
  EXPECT_EQ(0x0E000000u, memory);

  driver.firmware_error = 0x10C;
  size = 77;
  ports = 77;
  EXPECT_EQ(-1, r300_get_controller_lun_size(nullptr, lo(), hi(), &size));
  EXPECT_EQ(-1, r300_get_controller_port_count(nullptr, lo(), hi(), &ports));
  EXPECT_EQ(77u, size);
  EXPECT_EQ(77u, ports);
}

TEST_F(SettingsWrites, RatesAndTheirRange) {
  driver.Set(kNode, 0x840C, 5, {0});
  driver.Set(kNode, 0x840C, 6, {0});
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
  driver.Set(kNode, 0x403, 3, {8});
  driver.Set(kNode, 0x403, 7, {1});
  driver.Set(kNode, 0x403, 8, {0});
  driver.Set(kNode, 0x403, 42, {0});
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
  driver.firmware[kNode].params.erase({0x403 | 0x8000, 3});
  EXPECT_EQ(-1, r300_set_controller_spinups_allowed(nullptr, lo(), hi(), 1));
  EXPECT_EQ(0x10Cu, last_error().controller_code);
  EXPECT_EQ(std::vector<uint8_t>{8}, Stored(0x403, 7));
}

TEST_F(SettingsWrites, ScheduleSwitchesWriteOneAndTwo) {
  driver.Set(kNode, 0x840C, 3, {0});
  ASSERT_EQ(0, r300_set_controller_rebuild_schedule_state(nullptr, lo(), hi(), 2));
  EXPECT_EQ(std::vector<uint8_t>{2}, Stored(0x840C, 3));
}

// Enabling AV mode turns LBA reordering off; a firmware without that
// parameter (0x10C) still succeeds, with the record cleared.
TEST_F(SettingsWrites, AvModeAndLbaReordering) {
  driver.Set(kNode, 0x403, 10, {0});
  driver.Set(kNode, 10, 5, {1});
  ASSERT_EQ(0, r300_enable_controller_av_mode(nullptr, lo(), hi()));
  EXPECT_EQ(std::vector<uint8_t>{1}, Stored(0x403, 10));
  EXPECT_EQ(std::vector<uint8_t>{0}, Stored(10, 5));

  driver.firmware[kNode].params.erase({10 | 0x8000, 5});
  record_library_error(0x55);
  ASSERT_EQ(0, r300_enable_controller_av_mode(nullptr, lo(), hi()));
  EXPECT_EQ(0u, last_error().flags);

  // The second form leaves LBA reordering alone.
  driver.Set(kNode, 10, 5, {1});
  driver.Set(kNode, 0x403, 10, {0});
  ASSERT_EQ(0, r300_set_controller_av_mode_only(nullptr, lo(), hi()));
  EXPECT_EQ(std::vector<uint8_t>{1}, Stored(10, 5));
}

TEST_F(SettingsWrites, LogSizeIsClampedAndDefaulted) {
  std::vector<char> log(kControllerLogSize, 'x');
  driver.Set(kNode, 0x403, 15, {0xFF, 0xFF});
  driver.Set(kNode, 0x403, 14, std::vector<uint8_t>(40000, 'L'));
  ASSERT_EQ(0, r300_get_controller_log(nullptr, lo(), hi(), log.data()));
  EXPECT_EQ(kControllerLogSize, LastSize());
  EXPECT_EQ('L', log[kControllerLogSize - 1]);

  driver.firmware[kNode].params.erase({0x403 | 0x8000, 15});
  driver.Set(kNode, 0x403, 13, {'d', 'i', 'a', 'g'});
  ASSERT_EQ(0, r300_get_controller_diagnostic_log(nullptr, lo(), hi(), log.data()));
  EXPECT_EQ(8192u, LastSize());
  EXPECT_STREQ("diag", log.data());
}

// 21 writes under the lock, slot by slot; the first failure stops them and
// the lock is released either way.
TEST_F(SettingsWrites, ScheduleTableUnderTheLock) {
  for (uint32_t slot = 0; slot < 7; ++slot) {
    driver.Set(kNode, 0x8410 + slot, 2, {0, 0});
    driver.Set(kNode, 0x8410 + slot, 3, {0, 0, 0, 0});
    driver.Set(kNode, 0x8410 + slot, 4, {0, 0, 0, 0});
  }
  KQ_ScheduleTable table = {};
  for (int slot = 0; slot < 7; ++slot) {
    table.slots[slot] = {static_cast<uint16_t>(slot), 0x0102, 0x0304, 0x0506, 0x0708};
  }
  driver.control_codes.clear();
  ASSERT_EQ(0, r300_set_controller_schedule_table(nullptr, lo(), hi(), &table));
  ASSERT_EQ(23u, driver.control_codes.size());
  EXPECT_EQ(0x106u, driver.control_codes.front());
  EXPECT_EQ(0x107u, driver.control_codes.back());
  EXPECT_EQ((std::vector<uint8_t>{6, 0}), Stored(0x8416, 2));
  EXPECT_EQ((std::vector<uint8_t>{2, 1, 4, 3}), Stored(0x8416, 3));
  EXPECT_EQ((std::vector<uint8_t>{6, 5, 8, 7}), Stored(0x8416, 4));

  driver.firmware[kNode].params.erase({0x8412 | 0x8000, 3});
  driver.control_codes.clear();
  EXPECT_EQ(-1, r300_set_controller_schedule_table(nullptr, lo(), hi(), &table));
  // Slots 0 and 1 (6 writes), slot 2's self-test word and its failing pair.
  EXPECT_EQ(1 + 8 + 1u, driver.control_codes.size());
  EXPECT_EQ(0x107u, driver.control_codes.back());
  EXPECT_FALSE(driver.firmware[kNode].locked);
  EXPECT_EQ(0x10Cu, last_error().controller_code);

  driver.lock_held_elsewhere = true;
  driver.control_codes.clear();
  EXPECT_EQ(-1, r300_set_controller_schedule_table(nullptr, lo(), hi(), &table));
  for (uint32_t code : driver.control_codes) EXPECT_NE(0x108u, code);
}

}  // namespace
