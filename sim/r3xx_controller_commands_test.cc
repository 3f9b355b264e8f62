// The posted event and the value command as the firmware takes them, from
// raw packets: what it refuses that the library never sends.
#include "sim/r3xx_controller_commands.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "sim/example_world.h"
#include "sim/r3xx_driver.h"
#include "sim/test_requests.h"

namespace {

using namespace test_requests;  // NOLINT: the request builders

// Each test gets a fresh example world, so changing the controller in one does not reach another.
// The member c_ refers into world_, which must stay declared before it to be built first.
class ControllerCommands : public ::testing::Test {
 protected:
  ControllerCommands() : world_(MakeExampleWorld()), c_(world_.controllers[2]) {}
  // A command block for control 0x108 with its data.
  static Bytes Command(uint8_t opcode, uint8_t size, const Bytes& data, uint8_t sub_code = 0) {
    // The packet starts at buffer offset 640, so packet byte 6 is offset 646.
    Bytes buf = R3xx(0x108, data);
    buf[640] = opcode;
    buf[641] = size;
    buf[646] = sub_code;
    return buf;
  }
  // The firmware's error code, or 0.
  uint16_t Send(Bytes buf) {
    // A firmware refusal does not fail the ioctl; it shows only in the packet status, with its
    // code in the command block.
    EXPECT_EQ(0, R3xxIoctl(world_, c_, 0x108, buf.data()));
    return PacketStatus(buf) != 0 ? ErrorCode(buf) : 0;
  }
  static Bytes Event(uint8_t source, uint8_t severity, const std::string& texts) {
    Bytes d(128, 0);
    d[8] = 0x19;
    d[10] = severity;
    // Copies at most 98 bytes, which ends right before the source at 112. No zero is added, so a
    // full-length text stays unterminated.
    std::memcpy(d.data() + 14, texts.data(), texts.size() < 98 ? texts.size() : 98);
    d[112] = source;
    return d;
  }
  World world_;
  EmuController& c_;
};

TEST_F(ControllerCommands, PostedEventJoinsTheQueue) {
  const size_t before = c_.events.events.size();
  // The length 14 is given because the literal holds zeros: 6 + 1 for "port=1" and 6 + 1 for
  // "opened".
  ASSERT_EQ(0, Send(Command(0x5B, 4, Event(128, 2, std::string("port=1\0opened\0", 14)))));
  ASSERT_EQ(before + 1, c_.events.events.size());
  const EmuEvent& e = c_.events.events.back();
  EXPECT_EQ(0x19, e.code);
  EXPECT_EQ(2, e.severity);
  EXPECT_EQ("port=1", e.text);
  EXPECT_EQ("opened", e.description);
}

TEST_F(ControllerCommands, PostedEventRefusals) {
  // Each case breaks one rule. The two unterminated ones fill all 98 bytes: 98 letters, or 1 + 1 +
  // 96 with a zero only after the text.
  const struct {
    const char* name;
    Bytes data;
  } cases[] = {
      {"source 5", Event(5, 2, std::string("a\0\0", 3))},
      {"severity 0", Event(0, 0, std::string("a\0\0", 3))},
      {"severity 5", Event(0, 5, std::string("a\0\0", 3))},
      {"text without its zero", Event(0, 2, std::string(98, 't'))},
      {"description without its zero", Event(0, 2, "a" + std::string(1, '\0') + std::string(96, 'd'))},
      {"short data", Bytes(112, 0)},
  };
  const size_t before = c_.events.events.size();
  for (const auto& c : cases) EXPECT_EQ(0x1D0, Send(Command(0x5B, 4, c.data))) << c.name;
  // A refused event must not reach the queue.
  EXPECT_EQ(before, c_.events.events.size());
}

TEST_F(ControllerCommands, ValueCommandIsKnownToArchitecture9Only) {
  auto value = [&](uint8_t size, uint8_t sub_code) {
    Bytes buf = Command(0x1F, size, Bytes(), sub_code);
    // Offset 652 is packet byte 12, which must be 1. The 77 at packet byte 16 is not looked at by
    // the command.
    emu_bytes::Put32(buf.data(), 652, 1);
    emu_bytes::Put32(buf.data(), 656, 77);
    return Send(buf);
  };
  // The packet is well formed, so this refusal comes from the architecture alone.
  EXPECT_EQ(0x101, value(5, 0x2F));
  c_.arch_id = 9;
  EXPECT_EQ(0, value(5, 0x2F));
  EXPECT_EQ(0x1D0, value(5, 0x2E));
  EXPECT_EQ(0x1D0, value(4, 0x2F));
}

}  // namespace
