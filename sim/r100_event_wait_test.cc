#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "sim/emu_bytes.h"
#include "sim/example_world.h"
#include "sim/r100_firmware.h"

namespace {

// The R100 event wait on the example world's R100 controller: queued
// AEN words in order, then the word 0 of an empty queue.
TEST(R100EventWait, QueueThenEmptyWord) {
  World world = MakeExampleWorld();
  EmuController* r100 = nullptr;
  for (EmuController& c : world.controllers)
    if (c.IsR100()) r100 = &c;
  ASSERT_NE(nullptr, r100);
  EmuEvent degraded;
  degraded.code = 0x0302;
  r100->events.events.push_back(degraded);
  const uint16_t expected[] = {0x0302, 0, 0};
  for (uint16_t word : expected) {
    std::vector<uint8_t> buf(1024 + 2, 0xEE);
    emu_bytes::Put32(buf.data(), 0, 2);
    buf[512] = 0x5C;
    buf[513] = 4;
    buf[516] = 0;
    ASSERT_EQ(0, R100Ioctl(world, *r100, 0x1C, buf.data()));
    EXPECT_EQ(word, buf[1024] | buf[1025] << 8);
    EXPECT_EQ(0, buf[516]);
  }
}

}  // namespace
