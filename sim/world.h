// The whole emulated world: the system side, the controllers and the faults.
#ifndef KQ_SIM_WORLD_H_
#define KQ_SIM_WORLD_H_

#include <cstdint>
#include <vector>

#include "sim/emu_controller.h"
#include "sim/emu_faults.h"
#include "sim/emu_system.h"

/// One world, as kept in the state file.
struct World {
  EmuSystem system;
  std::vector<EmuController> controllers;
  EmuFaults faults;
  uint32_t clock = 1000;  ///< seconds; event times, advanced only when told

  /// The controller on a SCSI host, or null.
  EmuController* Controller(int host);
};

#endif  // KQ_SIM_WORLD_H_
