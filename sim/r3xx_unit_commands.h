// R300-family firmware commands of unit and drive maintenance.
#ifndef KQ_SIM_R3XX_UNIT_COMMANDS_H_
#define KQ_SIM_R3XX_UNIT_COMMANDS_H_

#include "sim/firmware_call.h"

namespace r3xx {
bool Verify(FirmwareCall& call);
bool ScanPorts(FirmwareCall& call);
bool ImportUnits(FirmwareCall& call);
bool RebuildAddDrive(FirmwareCall& call);
bool RemoveDrive(FirmwareCall& call);
bool FlushUnit(FirmwareCall& call);
bool StartTask(FirmwareCall& call);
}  // namespace r3xx

#endif  // KQ_SIM_R3XX_UNIT_COMMANDS_H_
