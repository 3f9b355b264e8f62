// The R3xx driver (devices kqa and kqn): control codes 0x101-0x108.
#ifndef KQ_SIM_R3XX_DRIVER_H_
#define KQ_SIM_R3XX_DRIVER_H_

#include <cstdint>

#include "sim/world.h"

/// Driver statuses.
constexpr uint32_t kNotLocked = 0x1001;
constexpr uint32_t kAlreadyLocked = 0x1002;
constexpr uint32_t kNoMoreEvents = 0x1003;
constexpr uint32_t kEventsLost = 0x1004;

/// One ioctl on the 1536-byte buffer (header, command block, then data of
/// the length at offset 20). 0, or an errno for the ioctl to fail with.
int R3xxIoctl(World& world, EmuController& c, unsigned long request, uint8_t* buf);

#endif  // KQ_SIM_R3XX_DRIVER_H_
