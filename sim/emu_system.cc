/*
 * Answers path and device-number lookups by linear scans in which the first match wins.
 */
#include "sim/emu_system.h"

bool EmuSystem::IsMissing(const std::string& path) const {
  for (const auto& m : missing) {
    if (path == m) return true;
    // With /sys listed, /sys/class matches but /system does not, since a slash must follow.
    if (path.size() > m.size() && path.compare(0, m.size(), m) == 0 &&
        path[m.size()] == '/')
      return true;
  }
  return false;
}

std::string EmuSystem::CharDeviceName(int major) const {
  for (const auto& d : char_devices)
    if (d.major == major) return d.name;
  return "";
}

int EmuSystem::CharMajor(const std::string& name) const {
  for (const auto& d : char_devices)
    if (d.name == name) return d.major;
  return -1;
}
