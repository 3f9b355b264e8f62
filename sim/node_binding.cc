/*
 * Decides which controller host a driver's minor reaches and which hosts a driver lists. BoundHost
 * computes a binding from the world's controller order; NodeBinding::Host runs it once over each
 * driver's minors, keeps the answers, and checks them against the present world on every call.
 * ListedHosts works apart from that: it picks the /proc/scsi or the sysfs view and filters the
 * controllers through it.
 */
#include "sim/node_binding.h"

namespace {

std::string DriverNameOf(const std::string& device_name) {
  if (device_name == "kqe") return "dv-xxxx";
  if (device_name == "kqn") return "dv-nv";
  return "dv-R3xx";
}

// Looks at the first 16 characters only. A text that starts with plain "Driver" counts too, but
// for dv-R3xx alone.
bool StatsBelongTo(const std::string& stats, const std::string& driver_name) {
  std::string head = stats.substr(0, 16);
  if (head.compare(0, driver_name.size(), driver_name) == 0) return true;
  return driver_name == "dv-R3xx" && head.compare(0, 6, "Driver") == 0;
}

}  // namespace

std::string StatsText(const EmuController& c) {
  if (!c.stats.empty()) return c.stats;
  return c.DriverName() + " Driver version: " + c.driver_version + "\n";
}

bool ProcDriverDirExists(const World& world, const std::string& driver_name) {
  if (!world.system.procfs) return false;
  if (world.system.IsMissing("/proc/scsi/" + driver_name)) return false;
  for (const auto& c : world.controllers)
    if (c.DriverName() == driver_name) return true;
  return false;
}

std::vector<int> ListedHosts(const World& world, const std::string& device_name) {
  std::vector<int> hosts;
  std::string driver_name = DriverNameOf(device_name);
  // An existing /proc/scsi folder settles the answer; sysfs is then not consulted.
  if (ProcDriverDirExists(world, driver_name)) {
    for (const auto& c : world.controllers)
      if (c.driver == device_name) hosts.push_back(c.host);
    return hosts;
  }
  if (!world.system.sysfs || world.system.IsMissing("/sys/class/scsi_host")) return hosts;
  for (const auto& c : world.controllers) {
    if (!c.stats_readable) continue;
    std::string dir = "/sys/class/scsi_host/host" + std::to_string(c.host);
    if (world.system.IsMissing(dir + "/stats")) continue;
    if (StatsBelongTo(StatsText(c), driver_name)) hosts.push_back(c.host);
  }
  return hosts;
}

int BoundHost(const World& world, const std::string& device_name, int minor) {
  // The driver numbers its hosts in attach order, the order they are listed
  // in; listed host k sits on minor n-1-k, so the library's downward search
  // finds each host's own node.
  std::vector<int> hosts;
  for (const auto& c : world.controllers)
    if (c.driver == device_name) hosts.push_back(c.host);
  // With hosts 4, 5 and 6, n is 3: minor 0 gives 6, minor 2 gives 4 and minor 3 gives -1. Past 16
  // hosts, only the first 16 get a minor.
  size_t n = hosts.size() > 16 ? 16 : hosts.size();
  if (minor < 0 || static_cast<size_t>(minor) >= n) return -1;
  return hosts[n - 1 - static_cast<size_t>(minor)];
}

int NodeBinding::Host(const World& world, int major, int minor, std::string* driver) {
  if (!bound_) {
    for (const auto& d : world.system.char_devices) {
      bool known = false;
      for (const Driver& b : drivers_) known = known || b.major == d.major;
      if (known) continue;  // a major is the first driver listed with it
      Driver b;
      b.major = d.major;
      b.name = d.name;
      for (int m = 0;; ++m) {
        const int host = BoundHost(world, d.name, m);
        // Valid minors run from 0 without a gap, so the first -1 ends the list and a host's place
        // in it is its minor.
        if (host < 0) break;
        b.hosts.push_back(host);
      }
      drivers_.push_back(b);
    }
    bound_ = true;
  }
  for (const Driver& b : drivers_) {
    if (b.major != major) continue;
    // An unloaded driver, or another one under its major, serves none of
    // its nodes.
    if (world.system.CharDeviceName(major) != b.name) return -1;
    if (minor < 0 || static_cast<size_t>(minor) >= b.hosts.size()) return -1;
    const int host = b.hosts[static_cast<size_t>(minor)];
    // The kept host number must still be in the world, and on the same driver, before it is handed
    // out.
    for (const auto& c : world.controllers) {
      if (c.host != host) continue;
      if (c.driver != b.name) return -1;
      *driver = b.name;
      return host;
    }
    return -1;
  }
  return -1;
}
