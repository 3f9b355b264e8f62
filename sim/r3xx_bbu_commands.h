// Battery backup unit commands of the emulated R300-family firmware.
#ifndef KQ_SIM_R3XX_BBU_COMMANDS_H_
#define KQ_SIM_R3XX_BBU_COMMANDS_H_

#include "sim/firmware_call.h"

namespace r3xx {
/// Battery command (0x1E); sub-code 1 in packet byte 6 starts a capacity
/// test, sub-code 0 is taken without a change. Both need an enabled unit
/// with a battery.
bool BbuCommand(FirmwareCall& call);
}  // namespace r3xx

#endif  // KQ_SIM_R3XX_BBU_COMMANDS_H_
