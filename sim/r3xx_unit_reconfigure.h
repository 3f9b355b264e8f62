// The R300-family firmware's reconfigure-unit command (opcode 0x0F): with
// packet byte 10 at 0 the unit in byte 3 starts migrating to the
// descriptor list of the data; at 2 the mirror in byte 3 is split into
// single units; at 8 the single unit in byte 3 takes the CBOD in byte 11
// as its mirror.
#ifndef KQ_SIM_R3XX_UNIT_RECONFIGURE_H_
#define KQ_SIM_R3XX_UNIT_RECONFIGURE_H_

#include "sim/firmware_call.h"

namespace r3xx {
bool ReconfigureUnit(FirmwareCall& call);
}  // namespace r3xx

#endif  // KQ_SIM_R3XX_UNIT_RECONFIGURE_H_
