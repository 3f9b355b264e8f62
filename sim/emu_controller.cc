/*
 * Finds drives by port and units by number with a scan that returns the first match, and forms
 * driver names and parameter keys. The pointers lead into the controller's own vectors, so adding
 * or erasing entries can invalidate them.
 */
#include "sim/emu_controller.h"

#include <cstdio>

EmuDrive* EmuController::Drive(int port) {
  for (auto& d : drives)
    if (d.port == port) return &d;
  return nullptr;
}

const EmuDrive* EmuController::Drive(int port) const {
  for (const auto& d : drives)
    if (d.port == port) return &d;
  return nullptr;
}

EmuUnit* EmuController::Unit(int number) {
  for (auto& u : units)
    if (u.number == number) return &u;
  return nullptr;
}

const EmuUnit* EmuController::Unit(int number) const {
  for (const auto& u : units)
    if (u.number == number) return &u;
  return nullptr;
}

std::string EmuController::DriverName() const {
  if (driver == "kqe") return "dv-xxxx";
  if (driver == "kqn") return "dv-nv";
  return "dv-R3xx";
}

// Each number is cut to 16 bits; table 0x403 with parameter 7 gives "0x0403/7".
std::string ParamKey(unsigned table, unsigned param) {
  char key[32];
  std::snprintf(key, sizeof key, "0x%04X/%u", table & 0xFFFFu, param & 0xFFFFu);
  return key;
}
