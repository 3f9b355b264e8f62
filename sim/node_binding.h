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

/// The minors of one process's drivers: bound as BoundHost binds them when
/// the process first opens a node (its drivers were loaded then), and kept,
/// so that a world changed between command lines moves no node to another
/// controller. A controller of the same host number on the same driver is
/// the same controller.
class NodeBinding {
 public:
  /// The host a node (major, minor) reaches, and its driver's name in
  /// *driver; or -1: no driver had that major when bound, none was bound to
  /// the minor, or the controller bound there has left the world or its
  /// driver.
  int Host(const World& world, int major, int minor, std::string* driver);
  /// The next node opened binds the world as it is then, as at a new
  /// process's start.
  void Forget() {
    bound_ = false;
    drivers_.clear();
  }

 private:
  struct Driver {
    int major = -1;
    std::string name;
    std::vector<int> hosts;  ///< by minor
  };
  bool bound_ = false;
  std::vector<Driver> drivers_;
};

/// The text of a controller's sysfs stats file.
std::string StatsText(const EmuController& c);

/// True when the /proc/scsi/<driver name> folder exists.
bool ProcDriverDirExists(const World& world, const std::string& driver_name);

#endif  // KQ_SIM_NODE_BINDING_H_
