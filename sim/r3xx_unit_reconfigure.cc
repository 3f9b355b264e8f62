#include "sim/r3xx_unit_reconfigure.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "sim/r3xx_unit_request.h"
#include "sim/unit_migration.h"
#include "sim/world_actions.h"
#include "sim/world_units.h"

namespace r3xx {

namespace {
constexpr uint16_t kUnitNotPresent = 0x10A;
constexpr uint16_t kInvalidValue = 0x252;
constexpr uint16_t kNoSpace = 0x253;
constexpr uint16_t kInvalidConfig = 0x25A;
constexpr uint16_t kInvalidMembers = 0x271;
constexpr uint8_t kMigrate = 0;
constexpr int kMigrating = 32;
constexpr int kMigrationStarted = 0x33;
constexpr int kInfo = 3;
}  // namespace

bool ReconfigureUnit(FirmwareCall& call) {
  EmuController& c = *call.controller;
  // Attaching and splitting mirrors are not emulated.
  if (call.packet[10] != kMigrate) return call.Fail(kInvalidValue, "reconfigure kind");
  const int number = call.packet[3];
  EmuUnit* u = c.Unit(number);
  if (u == nullptr) return call.Fail(kUnitNotPresent);
  if (u->type == kMigrating) return call.Fail(kInvalidConfig, "already migrating");
  UnitRequest request;
  std::string detail;
  if (uint16_t e = ReadUnitRequest(call, &request, &detail)) return call.Fail(e, detail);
  const std::vector<int> ports = TreePorts(request.tree);
  if (uint16_t e = CheckUnitDrives(c, ports, number)) return call.Fail(e);
  for (int port : TreePorts(u->tree))
    if (std::find(ports.begin(), ports.end(), port) == ports.end())
      return call.Fail(kInvalidMembers, "source drive left out");
  if (FillCapacities(c, &request.tree) < u->capacity) return call.Fail(kNoSpace, "smaller");

  for (int port : ports)
    if (EmuDrive* d = c.Drive(port)) d->unit = number;
  StartMigration(u, request.tree);
  char text[16];
  std::snprintf(text, sizeof text, "unit=%d", number);
  PostEvent(call.world, &c, kMigrationStarted, kInfo, text, "");
  return true;
}

}  // namespace r3xx
