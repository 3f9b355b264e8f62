// R100 firmware commands of unit and drive maintenance and the ATA
// pass-through (opcodes 0x11 and 0xB1).
#ifndef KQ_SIM_R100_UNIT_COMMANDS_H_
#define KQ_SIM_R100_UNIT_COMMANDS_H_

#include "sim/firmware_call.h"

namespace r100 {
bool Verify(FirmwareCall& call);
bool ScanPort(FirmwareCall& call);
bool ImportPorts(FirmwareCall& call);
bool Rebuild(FirmwareCall& call);
bool RemoveDrive(FirmwareCall& call);
bool Flush(FirmwareCall& call);
bool DeleteUnit(FirmwareCall& call);
bool TaskControl(FirmwareCall& call);
bool MediaScan(FirmwareCall& call);
bool AtaPassThrough(FirmwareCall& call);
}  // namespace r100

#endif  // KQ_SIM_R100_UNIT_COMMANDS_H_
