#include "sim/world_actions.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "sim/emu_defaults.h"

namespace {

EmuDrive* DriveOrError(EmuController* c, int port, std::string* err) {
  EmuDrive* d = c->Drive(port);
  if (d == nullptr) *err = "no drive on port " + std::to_string(port);
  return d;
}

// The group node holding the drive on a port, and the member itself.
bool FindMember(EmuUnitNode* n, int port, EmuUnitNode** group, EmuUnitNode** member) {
  for (auto& child : n->children) {
    if (child.port == port && child.children.empty()) {
      *group = n;
      *member = &child;
      return true;
    }
    if (FindMember(&child, port, group, member)) return true;
  }
  return false;
}

bool Redundant(int type) { return type == 1 || type == 2 || type == 5 || type == 6 ||
                                  type == 7 || type == 8; }

void FailMember(EmuUnit* u, int port) {
  EmuUnitNode* group = nullptr;
  EmuUnitNode* member = nullptr;
  if (!FindMember(&u->tree, port, &group, &member)) {
    if (u->tree.port == port) u->tree.status = 0x00;  // a single-drive unit
    return;
  }
  member->status = 0x00;
  int degraded = Redundant(u->type) ? 0xEF : 0x00;
  group->status = degraded;
  u->tree.status = degraded;
}

bool AdvanceNode(EmuUnitNode* n, int percent) {
  bool any = false;
  for (auto& child : n->children) any = AdvanceNode(&child, percent) || any;
  if (!n->running) return any;
  n->progress = percent;
  if (percent >= 100) {
    n->running = false;
    n->progress = 0;
    n->initialised = true;
    n->status = 0xFF;
    for (auto& child : n->children)
      if (child.children.empty()) child.status = 0xFF;
  }
  return true;
}

}  // namespace

bool PullDrive(EmuController* c, int port, std::string* err) {
  EmuDrive* d = DriveOrError(c, port, err);
  if (d == nullptr) return false;
  d->present = false;
  return true;
}

bool InsertDrive(EmuController* c, int port, std::string* err) {
  if (port < 0 || port >= c->port_count) {
    *err = "no port " + std::to_string(port);
    return false;
  }
  int ok = c->IsR100() ? emu_defaults::kR100DriveOk : emu_defaults::kR3xxDriveOk;
  if (EmuDrive* d = c->Drive(port)) {
    d->present = true;
    d->status = ok;
    return true;
  }
  EmuDrive d;
  d.port = port;
  d.status = ok;
  d.capacity = 488397168;
  d.model = "KQD250-S" + std::to_string(port % 3);
  d.serial = "KQSNEW" + std::to_string(c->host) + "P" + std::to_string(port);
  d.firmware = "FW3.AA0";
  c->drives.push_back(d);
  return true;
}

bool FailDrive(EmuController* c, int port, std::string* err) {
  EmuDrive* d = DriveOrError(c, port, err);
  if (d == nullptr) return false;
  d->status = c->IsR100() ? emu_defaults::kR100DriveFailed : emu_defaults::kR3xxDriveFailed;
  if (EmuUnit* u = c->Unit(d->unit)) FailMember(u, port);
  return true;
}

bool DegradeUnit(EmuController* c, int unit, std::string* err) {
  EmuUnit* u = c->Unit(unit);
  if (u == nullptr) {
    *err = "no unit " + std::to_string(unit);
    return false;
  }
  EmuUnitNode* n = &u->tree;
  while (!n->children.empty()) n = &n->children[0];
  if (n->port < 0) {
    *err = "unit " + std::to_string(unit) + " has no drive";
    return false;
  }
  FailMember(u, n->port);
  return true;
}

bool AdvanceTask(EmuController* c, int unit, int percent, std::string* err) {
  EmuUnit* u = c->Unit(unit);
  if (u == nullptr) {
    *err = "no unit " + std::to_string(unit);
    return false;
  }
  if (percent < 0 || percent > 100) {
    *err = "a percentage is 0 to 100";
    return false;
  }
  if (!AdvanceNode(&u->tree, percent)) {
    *err = "no task runs on unit " + std::to_string(unit);
    return false;
  }
  return true;
}

void PostEvent(World* w, EmuController* c, int code, int severity, const std::string& text,
               const std::string& description) {
  EmuEvent e;
  e.sequence = c->events.next_sequence++;
  e.time = w->clock;
  e.code = code;
  e.severity = severity;
  e.text = text;
  e.description = description;
  auto& events = c->events.events;
  events.push_back(e);
  if (events.size() > emu_defaults::kEventQueueCapacity) {
    events.erase(events.begin());
    c->events.overrun = true;
  }
}

bool SetFault(World* w, const std::string& name, const std::string& value, std::string* err) {
  EmuFaults& f = w->faults;
  if (name == "clear") {
    f = EmuFaults();
    return true;
  }
  if (name == "ebusy" || name == "enomem") {
    int n = value == "always" ? -1 : std::atoi(value.c_str());
    (name == "ebusy" ? f.ebusy : f.enomem) = n;
    return true;
  }
  nlohmann::json j = nlohmann::json::parse(value, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    *err = "fault " + name + " wants a JSON object";
    return false;
  }
  try {
    if (name == "driver-status") {
      EmuDriverStatusFault r;
      r.host = j.value("host", -1);
      r.control = j.value("control", -1);
      r.status = j.value("status", 0);
      r.count = j.value("count", -1);
      f.driver_status.push_back(r);
      return true;
    }
    if (name == "firmware-error" || name == "get-param-fail") {
      EmuFirmwareFault r;
      r.host = j.value("host", -1);
      r.opcode = j.value("opcode", name == "get-param-fail" ? 0x52 : -1);
      r.table = j.value("table", -1);
      r.param = j.value("param", -1);
      r.code = j.value("code", name == "get-param-fail" ? 0x10C : 0);
      r.detail = j.value("detail", std::string());
      r.description = j.value("description", std::string());
      r.count = j.value("count", -1);
      f.firmware_errors.push_back(r);
      return true;
    }
  } catch (const nlohmann::json::exception& e) {
    *err = std::string("fault ") + name + ": " + e.what();
    return false;
  }
  *err = "unknown fault " + name;
  return false;
}
