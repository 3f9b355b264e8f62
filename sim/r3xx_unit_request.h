// The descriptor list that the R300-family create-unit and reconfigure-unit
// commands carry, read into a unit tree.
#ifndef KQ_SIM_R3XX_UNIT_REQUEST_H_
#define KQ_SIM_R3XX_UNIT_REQUEST_H_

#include <cstdint>
#include <string>
#include <vector>

#include "sim/emu_controller.h"

#include "sim/emu_unit.h"
#include "sim/firmware_call.h"

namespace r3xx {

struct UnitRequest {
  int type = -1;  ///< KQ_UnitType
  EmuUnitNode tree;
  uint64_t v0 = 0;  ///< blocks of the first volume, 0 none
};

/// Reads the request of `call` (length in packet bytes 6-7) and checks its
/// member counts and stripe; 0, or the firmware's code with `detail` set
/// where the code alone does not say what was wrong.
uint16_t ReadUnitRequest(const FirmwareCall& call, UnitRequest* out, std::string* detail);

/// Checks the drives on `ports` for a unit: no more than a unit may hold,
/// each named once, present and good, and in no unit but `owner` (-1: in
/// none); 0 or the firmware's code.
uint16_t CheckUnitDrives(const EmuController& c, const std::vector<int>& ports, int owner);

}  // namespace r3xx

#endif  // KQ_SIM_R3XX_UNIT_REQUEST_H_
