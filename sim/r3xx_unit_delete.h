// The R300-family firmware's delete/export-unit command (opcode 0x15):
// packet byte 3 the unit, byte 7 0x80 delete, 0x40 export, 0 plain.
#ifndef KQ_SIM_R3XX_UNIT_DELETE_H_
#define KQ_SIM_R3XX_UNIT_DELETE_H_

#include "sim/firmware_call.h"

namespace r3xx {
bool DeleteUnit(FirmwareCall& call);
}  // namespace r3xx

#endif  // KQ_SIM_R3XX_UNIT_DELETE_H_
