#include "library/backend/r300/r300_bbu_commands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "library/api/api_bbu.h"
#include "library/dispatch/backend_objects.h"
#include "library/dispatch/controller_test_world.h"

namespace {

const uint32_t kBbu = 0x8006;
constexpr uint8_t kTestOpcode = 0x1E;

std::vector<uint8_t> Word(uint32_t w) {
  return {static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(w >> 16),
          static_cast<uint8_t>(w >> 24)};
}

// Catches the battery command in front of the fake firmware, which only
// knows the parameter commands.
class BbuCommandTest : public ControllerWorld {
 protected:
  void SetUp() override {
    ControllerWorld::SetUp();
    SetAll(kBbu, 64, {1});
    SetAll(kBbu, 2, Word(0xC0000008));
    auto next = fixture_.os.ioctl;
    fixture_.os.ioctl = [this, next](const std::string& path, unsigned long request, void* arg) {
      uint8_t* buf = static_cast<uint8_t*>(arg);
      if (request == 0x108 && buf[640] == kTestOpcode) {
        sent.emplace_back(buf, buf + 1536);
        return 0;
      }
      return next(path, request, arg);
    };
  }

  std::vector<std::vector<uint8_t>> sent;  // whole buffers of battery commands
};

TEST_F(BbuCommandTest, BatteryTestNeedsUnitThenBattery) {
  const struct {
    uint32_t word;
    int rc;
    uint32_t code;
  } cases[] = {
      {0x00000000, -1, 0x4A},
      {0x40000000, -1, 0x4A},  // a battery bit without the unit bit is no unit
      {0x80000000, -1, 0x4B},
      {0xC0000000, 0, 0},
  };
  for (const auto& c : cases) {
    SetAll(kBbu, 2, Word(c.word));
    sent.clear();
    clear_last_error();
    EXPECT_EQ(c.rc, r300_start_bbu_battery_test(&KQ_R300Backend, Lo(kR300), Hi())) << c.word;
    EXPECT_EQ(c.code, LibraryCode()) << c.word;
    EXPECT_EQ(c.rc == 0 ? 1u : 0u, sent.size()) << c.word;
  }
}

TEST_F(BbuCommandTest, BatteryTestPacket) {
  ASSERT_EQ(0, r300_start_bbu_battery_test(&KQ_R300Backend, Lo(kR300), Hi()));
  ASSERT_EQ(1u, sent.size());
  const std::vector<uint8_t>& buf = sent[0];
  EXPECT_EQ(0x108u, buf[0] | buf[1] << 8);
  EXPECT_EQ(0u, buf[20] | buf[21] << 8 | buf[22] << 16 | buf[23] << 24);  // no data
  std::vector<uint8_t> packet(buf.begin() + 640, buf.begin() + 640 + 16);
  const std::vector<uint8_t> expected = {0x1E, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(expected, packet);
}

TEST_F(BbuCommandTest, BatteryTestOnDisabledUnitSendsNothing) {
  SetAll(kBbu, 64, {0});
  EXPECT_EQ(-1, r300_start_bbu_battery_test(&KQ_R300Backend, Lo(kR300), Hi()));
  EXPECT_EQ(0x5Au, LibraryCode());
  EXPECT_TRUE(sent.empty());
}

TEST_F(BbuCommandTest, EnableAndDisableWriteOneByte) {
  ASSERT_EQ(0, r300_disable_bbu(&KQ_R300Backend, Lo(kR300), Hi()));
  EXPECT_EQ(std::vector<uint8_t>{0}, r3xx.driver.Get(Node(kR300), kBbu, 64));
  const std::vector<uint8_t>& wire = r3xx.driver.last_buffer;
  ASSERT_GE(wire.size(), 1536u + 8);
  EXPECT_EQ(0x53, wire[640]);
  EXPECT_EQ(1, wire[1536 + 4] | wire[1536 + 5] << 8);  // one byte asked for
  ASSERT_EQ(0, r300_enable_bbu(&KQ_R300Backend, Lo(kR300), Hi()));
  EXPECT_EQ(std::vector<uint8_t>{1}, r3xx.driver.Get(Node(kR300), kBbu, 64));
}

TEST_F(BbuCommandTest, FamiliesServed) {
  const struct {
    uint32_t host;
    int rc;
    uint32_t code;
  } cases[] = {{kR100, -1, 0x02}, {kR300, 0, 0}, {kR355, 0, 0}, {kR400, 0, 0}, {kArch9, 0, 0}};
  for (const auto& c : cases) {
    for (auto* fn : {start_bbu_battery_test, enable_bbu, disable_bbu}) {
      SetAll(kBbu, 64, {1});
      clear_last_error();
      EXPECT_EQ(c.rc, fn(Lo(c.host), Hi())) << c.host;
      EXPECT_EQ(c.code, LibraryCode()) << c.host;
    }
  }
}

}  // namespace
