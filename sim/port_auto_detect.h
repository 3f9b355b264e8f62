// Drive auto-detect of an emulated controller's ports, kept in the world
// as the sorted list of ports where it is off.
#ifndef KQ_SIM_PORT_AUTO_DETECT_H_
#define KQ_SIM_PORT_AUTO_DETECT_H_

#include <vector>

#include "sim/emu_controller.h"

namespace emu_maint {

/// Auto-detect on or off for the listed ports; ports the controller does
/// not have are passed over.
void SetAutoDetect(EmuController* c, const std::vector<int>& ports, bool on);

}  // namespace emu_maint

#endif  // KQ_SIM_PORT_AUTO_DETECT_H_
