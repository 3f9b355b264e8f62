// Which controller a driver's node minor reaches, in the order the library
// assigns nodes: the first host listed gets the highest node that opens.
#ifndef KQ_SIM_NODE_BINDING_H_
#define KQ_SIM_NODE_BINDING_H_

#include <string>
#include <vector>

#include "sim/world.h"

/// The hosts a driver lists, in listing order: /proc/scsi/<driver> when
/// that is there, else the sysfs hosts whose stats name the driver.
std::vector<int> ListedHosts(const World& world, const std::string& device_name);

/// The host bound to a minor of a driver, or -1: the driver's controllers
/// in world order, the first on the highest minor.
int BoundHost(const World& world, const std::string& device_name, int minor);

/// The text of a controller's sysfs stats file.
std::string StatsText(const EmuController& c);

/// True when the /proc/scsi/<driver name> folder exists.
bool ProcDriverDirExists(const World& world, const std::string& driver_name);

#endif  // KQ_SIM_NODE_BINDING_H_
