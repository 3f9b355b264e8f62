#include "sim/r3xx_unit_delete.h"

#include <cstdio>

#include "sim/world_actions.h"
#include "sim/world_units.h"

namespace r3xx {

namespace {
constexpr uint16_t kUnitNotPresent = 0x10A;
constexpr uint8_t kExport = 0x40;
constexpr int kUnitDeleted = 0x0D;
constexpr int kInfo = 3;
}  // namespace

bool DeleteUnit(FirmwareCall& call) {
  EmuController& c = *call.controller;
  const int number = call.packet[3];
  const EmuUnit* u = c.Unit(number);
  if (u == nullptr) return call.Fail(kUnitNotPresent);
  // Exported drives keep the unit on them, ready to be imported again.
  if (call.packet[7] & kExport)
    for (int port : TreePorts(u->tree))
      if (EmuDrive* d = c.Drive(port)) d->flags |= 1;
  RemoveUnit(&c, number);
  char text[16];
  std::snprintf(text, sizeof text, "unit=%d", number);
  PostEvent(call.world, &c, kUnitDeleted, kInfo, text, "");
  return true;
}

}  // namespace r3xx
