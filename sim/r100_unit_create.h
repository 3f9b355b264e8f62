// The R100 firmware's create-unit command (0x54).
#ifndef KQ_SIM_R100_UNIT_CREATE_H_
#define KQ_SIM_R100_UNIT_CREATE_H_

#include "sim/firmware_call.h"

namespace r100 {
/// Packet bytes 6-7 the descriptor's length; byte 3 answers the new unit.
bool CreateUnit(FirmwareCall& call);
}  // namespace r100

#endif  // KQ_SIM_R100_UNIT_CREATE_H_
