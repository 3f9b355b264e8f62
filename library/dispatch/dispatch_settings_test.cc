// The controller policy reads through their public entries, one controller
// per family.
#include <gtest/gtest.h>

#include <functional>

#include "library/api/api_settings.h"
#include "library/dispatch/family_world_fixture.h"
#include "library/messages/last_error.h"

namespace {

const uint32_t kSettings = 0x403, kTasks = 0x840C;

class SettingsOps : public FamilyWorld {
 protected:
  void SetUp() override {
    FamilyWorld::SetUp();
    SetAll(kSettings, 10, {1});
    SetAll(kSettings, 17, {1});
    SetAll(kSettings, 18, {0});
    SetAll(kSettings, 23, {1});
    SetAll(kSettings, 24, {1});
    SetAll(kSettings, 26, {0x00, 0x19, 0x00, 0x00});
    SetAll(kSettings, 29, {0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00});
    SetAll(10, 5, {1});
    SetAll(kTasks, 3, {1});
    SetAll(kTasks, 4, {2});
  }
};

TEST_F(SettingsOps, FamiliesServedRefusedOrDropped) {
  uint8_t u8 = 0;
  uint32_t u32 = 0;
  uint64_t u64 = 0;
  const Answer D[6] = {kNo, kGo, kGo, kGo, kQuiet, kQuiet};
  const Answer bus[6] = {kNo, kNo, kGo, kGo, kGo, kQuiet};
  const FamilyOp ops[] = {
      {"av mode", [&](uint32_t lo) { return get_controller_av_mode(lo, Hi(), &u8); }, D},
      {"export jbod", [&](uint32_t lo) { return get_controller_export_jbod(lo, Hi(), &u8); }, D},
      {"cache off on degrade",
       [&](uint32_t lo) { return get_controller_cache_off_on_degrade(lo, Hi(), &u8); }, D},
      {"force drive cache",
       [&](uint32_t lo) { return get_controller_force_drive_cache(lo, Hi(), &u8); }, D},
      {"multi-LUN", [&](uint32_t lo) { return get_controller_multi_lun_policy(lo, Hi(), &u8); }, D},
      {"LUN size", [&](uint32_t lo) { return get_controller_lun_size(lo, Hi(), &u64); }, D},
      {"LBA reordering",
       [&](uint32_t lo) { return get_controller_lba_reordering(lo, Hi(), &u8); }, D},
      {"rebuild state",
       [&](uint32_t lo) { return get_controller_rebuild_schedule_state(lo, Hi(), &u8); }, D},
      {"verify state",
       [&](uint32_t lo) { return get_controller_verify_schedule_state(lo, Hi(), &u8); }, D},
      {"bus info", [&](uint32_t lo) { return get_controller_bus_info(lo, Hi(), &u32); }, bus},
  };
  ExpectAnswers(ops);
}

TEST_F(SettingsOps, ValuesComeLittleEndianFromTheirParameters) {
  struct Case {
    const char* name;
    std::function<int(uint64_t*)> call;
    uint64_t expected;
  };
  const uint32_t lo = Lo(kR355);
  auto byte = [lo](int (*fn)(uint32_t, uint32_t, uint8_t*)) {
    return [lo, fn](uint64_t* out) {
      uint8_t v = 0x77;
      const int rc = fn(lo, Hi(), &v);
      *out = v;
      return rc;
    };
  };
  const Case cases[] = {
      {"av mode", byte(get_controller_av_mode), 1},
      {"export jbod", byte(get_controller_export_jbod), 1},
      {"cache off on degrade", byte(get_controller_cache_off_on_degrade), 0},
      {"force drive cache", byte(get_controller_force_drive_cache), 1},
      {"multi-LUN", byte(get_controller_multi_lun_policy), 1},
      {"LBA reordering", byte(get_controller_lba_reordering), 1},
      {"rebuild state", byte(get_controller_rebuild_schedule_state), 1},
      {"verify state", byte(get_controller_verify_schedule_state), 2},
      {"LUN size", [lo](uint64_t* out) { return get_controller_lun_size(lo, Hi(), out); },
       0x1FFFFFFFFull},
      {"bus info",
       [lo](uint64_t* out) {
         uint32_t v = 0;
         const int rc = get_controller_bus_info(lo, Hi(), &v);
         *out = v;
         return rc;
       },
       0x1900},
  };
  for (const Case& c : cases) {
    uint64_t value = 0;
    ASSERT_EQ(0, c.call(&value)) << c.name << ": " << last_error().text;
    EXPECT_EQ(c.expected, value) << c.name;
  }
}

TEST_F(SettingsOps, FailedReadLeavesTheOutput) {
  FailEverywhere(kSettings, 29, 0x10C);
  uint64_t size = 42;
  EXPECT_EQ(-1, get_controller_lun_size(Lo(kR300), Hi(), &size));
  EXPECT_EQ(42u, size);
  EXPECT_EQ(0x10Cu, ControllerCode());
}

}  // namespace
