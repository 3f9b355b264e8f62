// The R300-family firmware: its opcode table and the command router.
#ifndef KQ_SIM_R3XX_OPCODES_H_
#define KQ_SIM_R3XX_OPCODES_H_

#include "sim/firmware_call.h"

/// Runs one firmware command through the opcode table. False with
/// call.error set when the firmware fails it (injected errors included).
bool RunR3xxCommand(FirmwareCall& call);

/// The source-3 text of the firmware error codes the emulator raises itself.
const char* R3xxErrorText(uint16_t code);

namespace r3xx {
/// GET_PARAM (0x52) and SET_PARAM (0x53).
bool GetParam(FirmwareCall& call);
bool SetParam(FirmwareCall& call);
/// ATA pass-through to the drive on a port (sim/r3xx_ata_commands.cc).
bool AtaPassThrough(FirmwareCall& call);
/// Opcode 0x10 towards an enclosure target.
bool EnclosurePassThrough(FirmwareCall& call);
}  // namespace r3xx

#endif  // KQ_SIM_R3XX_OPCODES_H_
