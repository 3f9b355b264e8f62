// The R300-family firmware's create-unit command (opcode 0x14): the unit's
// descriptor list in, the new unit's number out in packet byte 3.
#ifndef KQ_SIM_R3XX_UNIT_CREATE_H_
#define KQ_SIM_R3XX_UNIT_CREATE_H_

#include "sim/firmware_call.h"

namespace r3xx {
bool CreateUnit(FirmwareCall& call);
}  // namespace r3xx

#endif  // KQ_SIM_R3XX_UNIT_CREATE_H_
