// The controller settings under each name they are offered by: what each
// writes, and the families each refuses.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "library/api/api_settings_write.h"
#include "library/dispatch/family_world_fixture.h"

namespace {

class SettingNames : public FamilyWorld {
 protected:
  void SetUp() override {
    FamilyWorld::SetUp();
    SetAll(0x403, 10, {0});
    SetAll(0x403, 35, {0});
    SetAll(0x403, 42, {0});
    SetAll(10, 5, {1});
  }
};

TEST_F(SettingNames, EachNameWritesItsParameter) {
  const struct {
    const char* name;
    std::function<int(uint32_t)> call;
    unsigned table, param;
    uint8_t value;
  } writes[] = {
      {"set_controller_setting42", [](uint32_t lo) { return set_controller_setting42(lo, Hi(), 30); },
       0x403, 42, 30},
      {"set_controller_setting_42", [](uint32_t lo) { return set_controller_setting_42(lo, Hi(), 7); },
       0x403, 42, 7},
      {"enable_controller_setting35", [](uint32_t lo) { return enable_controller_setting35(lo, Hi()); },
       0x403, 35, 1},
      {"disable_controller_setting_35",
       [](uint32_t lo) { return disable_controller_setting_35(lo, Hi()); }, 0x403, 35, 0},
      {"enable_controller_av_mode_flag",
       [](uint32_t lo) { return enable_controller_av_mode_flag(lo, Hi()); }, 0x403, 10, 1},
      {"set_controller_av_mode_only",
       [](uint32_t lo) { return set_controller_av_mode_only(lo, Hi()); }, 0x403, 10, 1},
  };
  for (const auto& w : writes) {
    for (uint32_t host : {kR355, kR400}) {
      SetParam(static_cast<int>(host), w.table, w.param, {0xEE});
      requests_.clear();
      ASSERT_EQ(0, w.call(Lo(host))) << w.name;
      EXPECT_EQ(Bytes{w.value}, Param(static_cast<int>(host), w.table, w.param)) << w.name;
      // One write, and nothing else: the AV flag alone leaves LBA
      // reordering as it was.
      ASSERT_EQ(1u, requests_.size()) << w.name;
      EXPECT_TRUE(requests_[0].IsParam(0x53, w.table, w.param)) << w.name;
    }
  }
  uint8_t value = 9;
  ASSERT_EQ(0, enable_controller_setting_35(Lo(kR300), Hi()));
  ASSERT_EQ(0, get_controller_setting35(Lo(kR300), Hi(), &value));
  EXPECT_EQ(1, value);
  ASSERT_EQ(0, disable_controller_setting35(Lo(kR300), Hi()));
  ASSERT_EQ(0, get_controller_setting_35(Lo(kR300), Hi(), &value));
  EXPECT_EQ(0, value);
  EXPECT_EQ(Bytes{1}, Param(kR400, 10, 5));
}

TEST_F(SettingNames, Refusals) {
  const struct {
    const char* name;
    std::function<int(uint32_t)> call;
    uint32_t host;
    uint32_t code;  // 0: record untouched
  } cases[] = {
      {"setting 42 on family 4", [](uint32_t lo) { return set_controller_setting42(lo, Hi(), 1); },
       kR300, 0x02},
      {"setting 42 on family 9", [](uint32_t lo) { return set_controller_setting_42(lo, Hi(), 1); },
       kArch9, 0},
      {"setting 42 above 30", [](uint32_t lo) { return set_controller_setting42(lo, Hi(), 31); },
       kR400, 0x3A},
      {"setting 35 on family 3", [](uint32_t lo) { return enable_controller_setting35(lo, Hi()); },
       kR100, 0x02},
      {"AV flag on family 3", [](uint32_t lo) { return enable_controller_av_mode_flag(lo, Hi()); },
       kR100, 0x02},
      {"AV flag on family 9", [](uint32_t lo) { return set_controller_av_mode_only(lo, Hi()); },
       kArch9, 0},
  };
  for (const auto& c : cases) {
    record_library_error(0x55);
    requests_.clear();
    EXPECT_EQ(-1, c.call(Lo(c.host))) << c.name;
    EXPECT_EQ(c.code != 0 ? c.code : 0x55u, LibraryCode()) << c.name;
    EXPECT_EQ(0u, RequestsWith(0x108)) << c.name;
  }
}

}  // namespace
