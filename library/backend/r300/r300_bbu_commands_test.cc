#include "library/backend/r300/r300_bbu_commands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "library/api/api_bbu.h"
#include "library/dispatch/backend_objects.h"
#include "library/dispatch/family_world_fixture.h"

namespace {

const uint32_t kBbu = 0x8006;
constexpr uint8_t kTestOpcode = 0x1E;

std::vector<uint8_t> Word(uint32_t w) {
  return {static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(w >> 16),
          static_cast<uint8_t>(w >> 24)};
}

// Every R3xx host carries an enabled battery unit with its battery.
class BbuCommandTest : public FamilyWorld {
 protected:
  void SetUp() override {
    FamilyWorld::SetUp();
    for (uint32_t host = kR300; host <= kArch9; ++host) Emu(host).bbu.present = true;
  }

  // Whole buffers of the battery commands sent so far.
  std::vector<Bytes> Sent() const {
    std::vector<Bytes> sent;
    for (const SeenRequest& r : requests_)
      if (r.control == 0x108 && r.packet()[0] == kTestOpcode) sent.push_back(r.sent);
    return sent;
  }
};

TEST_F(BbuCommandTest, BatteryTestNeedsUnitThenBattery) {
  // The first two words are odd answers: the emulated firmware answers a
  // word with the unit bit whenever the flag and the command answer at all.
  const struct {
    uint32_t word;
    bool odd;
    int rc;
    uint32_t code;
  } cases[] = {
      {0x00000000, true, -1, 0x4A},
      {0x40000000, true, -1, 0x4A},  // a battery bit without the unit bit is no unit
      {0x80000000, false, -1, 0x4B},
      {0xC0000000, false, 0, 0},
  };
  for (const auto& c : cases) {
    EmuBbu& b = Emu(kR300).bbu;
    b.battery_present = (c.word & 0x40000000) != 0;
    b.ready = false;
    world_.faults.param_answers.clear();
    if (c.odd) AnswerParam(kR300, kBbu, 2, Word(c.word));
    requests_.clear();
    clear_last_error();
    EXPECT_EQ(c.rc, r300_start_bbu_battery_test(&KQ_R300Backend, Lo(kR300), Hi())) << c.word;
    EXPECT_EQ(c.code, LibraryCode()) << c.word;
    EXPECT_EQ(c.rc == 0 ? 1u : 0u, Sent().size()) << c.word;
    EXPECT_EQ(c.rc == 0, b.test_requested) << c.word;
  }
}

TEST_F(BbuCommandTest, BatteryTestPacket) {
  ASSERT_EQ(0, r300_start_bbu_battery_test(&KQ_R300Backend, Lo(kR300), Hi()));
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(1u, sent.size());
  const std::vector<uint8_t>& buf = sent[0];
  EXPECT_EQ(0x108u, buf[0] | buf[1] << 8);
  EXPECT_EQ(0u, buf[20] | buf[21] << 8 | buf[22] << 16 | buf[23] << 24);  // no data
  std::vector<uint8_t> packet(buf.begin() + 640, buf.begin() + 640 + 16);
  const std::vector<uint8_t> expected = {0x1E, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(expected, packet);
}

TEST_F(BbuCommandTest, BatteryTestOnDisabledUnitSendsNothing) {
  Emu(kR300).bbu.enabled = false;
  EXPECT_EQ(-1, r300_start_bbu_battery_test(&KQ_R300Backend, Lo(kR300), Hi()));
  EXPECT_EQ(0x5Au, LibraryCode());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BbuCommandTest, EnableAndDisableWriteOneByte) {
  ASSERT_EQ(0, r300_disable_bbu(&KQ_R300Backend, Lo(kR300), Hi()));
  EXPECT_FALSE(Emu(kR300).bbu.enabled);
  ASSERT_FALSE(requests_.empty());
  const std::vector<uint8_t>& wire = requests_.back().sent;
  ASSERT_GE(wire.size(), 1536u + 8);
  EXPECT_EQ(0x53, wire[640]);
  EXPECT_EQ(1, wire[1536 + 4] | wire[1536 + 5] << 8);  // one byte asked for
  ASSERT_EQ(0, r300_enable_bbu(&KQ_R300Backend, Lo(kR300), Hi()));
  EXPECT_TRUE(Emu(kR300).bbu.enabled);
}

TEST_F(BbuCommandTest, FamiliesServed) {
  const struct {
    uint32_t host;
    int rc;
    uint32_t code;
  } cases[] = {{kR100, -1, 0x02}, {kR300, 0, 0}, {kR355, 0, 0}, {kR400, 0, 0}, {kArch9, 0, 0}};
  for (const auto& c : cases) {
    for (auto* fn : {start_bbu_battery_test, enable_bbu, disable_bbu}) {
      if (c.host != kR100) Emu(c.host).bbu.enabled = true;
      clear_last_error();
      EXPECT_EQ(c.rc, fn(Lo(c.host), Hi())) << c.host;
      EXPECT_EQ(c.code, LibraryCode()) << c.host;
    }
  }
}

}  // namespace
