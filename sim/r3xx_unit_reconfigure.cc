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
constexpr uint8_t kSplitMirror = 2;
constexpr uint8_t kAttachMirror = 8;
constexpr uint16_t kUnitsFull = 0x261;
constexpr int kOk = 0xFF;
constexpr int kMirror = 2;
constexpr int kSingle = 11;
constexpr int kCbod = 12;
constexpr int kMigrating = 32;
constexpr int kUnitOperational = 0x1F;
constexpr int kMigrationStarted = 0x33;
constexpr int kInfo = 3;
EmuUnitNode DriveMember(int port) {
  EmuUnitNode n;
  n.type = kCbod;
  n.port = port;
  return n;
}

void PostUnitEvent(FirmwareCall& call, int code, int number) {
  char text[16];
  std::snprintf(text, sizeof text, "unit=%d", number);
  PostEvent(call.world, call.controller, code, kInfo, text, "");
}

// The mirror in byte 3 becomes a single unit on its first drive; its
// second drive becomes a single unit of its own under the lowest free
// number.
bool SplitMirror(FirmwareCall& call) {
  EmuController& c = *call.controller;
  const int number = call.packet[3];
  EmuUnit* u = c.Unit(number);
  if (u == nullptr) return call.Fail(kUnitNotPresent);
  if ((u->type != 1 && u->type != kMirror) || u->tree.children.size() != 2)
    return call.Fail(kInvalidConfig, "not a mirror");
  for (const EmuUnitNode& member : u->tree.children)
    if (member.status != kOk || member.port < 0) return call.Fail(kInvalidConfig, "not optimal");
  const int other = FreeUnitNumber(c);
  if (other < 0) return call.Fail(kUnitsFull);
  const int keptPort = u->tree.children[0].port;
  const int splitPort = u->tree.children[1].port;

  u->type = kSingle;
  u->tree = DriveMember(keptPort);
  u->tree.type = kSingle;
  u->capacity = FillCapacities(c, &u->tree);
  if (EmuDrive* d = c.Drive(splitPort)) d->unit = 0xFF;

  EmuUnit made;
  made.number = other;
  made.type = kSingle;
  made.tree = DriveMember(splitPort);
  made.tree.type = kSingle;
  made.serial = NewUnitSerial(c, other);
  made.capacity = FillCapacities(c, &made.tree);
  AddUnit(&c, made);  // `u` is not used past this point
  PostUnitEvent(call, kUnitOperational, other);
  return true;
}

// The single unit in byte 3 takes the CBOD in byte 11 as its mirror; it
// migrates to a RAID 1 on the two drives, as any migration.
bool AttachMirror(FirmwareCall& call) {
  EmuController& c = *call.controller;
  const int number = call.packet[3];
  const int cbod = call.packet[11];
  const EmuUnit* target = c.Unit(number);
  const EmuUnit* source = c.Unit(cbod);
  if (target == nullptr || source == nullptr) return call.Fail(kUnitNotPresent);
  if (target->type != kSingle || source->type != kCbod || target->tree.port < 0 ||
      source->tree.port < 0) {
    return call.Fail(kInvalidConfig, "attach");
  }
  EmuUnitNode mirror;
  mirror.type = kMirror;
  mirror.children = {DriveMember(target->tree.port), DriveMember(source->tree.port)};
  if (FillCapacities(c, &mirror) < target->capacity) return call.Fail(kNoSpace, "smaller");
  const int port = source->tree.port;
  RemoveUnit(&c, cbod);
  EmuUnit* u = c.Unit(number);
  if (EmuDrive* d = c.Drive(port)) d->unit = number;
  StartMigration(u, mirror);
  PostUnitEvent(call, kMigrationStarted, number);
  return true;
}

}  // namespace

bool ReconfigureUnit(FirmwareCall& call) {
  EmuController& c = *call.controller;
  if (call.packet[10] == kSplitMirror) return SplitMirror(call);
  if (call.packet[10] == kAttachMirror) return AttachMirror(call);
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
  PostUnitEvent(call, kMigrationStarted, number);
  return true;
}

}  // namespace r3xx
