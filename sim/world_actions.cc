/*
 * Changes an emulated controller as failing, pulled, returned or rebuilt hardware would, and
 * queues the events that go with it. Each action checks its port or unit first, writes the new
 * state into the drive list or the unit tree, and posts through PostObjectEvent, which fits the
 * code to the controller family and hands it to PostEvent. Fault settings take another path:
 * SetFault looks the name up in two tables, one for plain values and one for JSON objects, and the
 * rows store into the world's EmuFaults.
 */
#include "sim/world_actions.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/word_table.h"
#include "sim/drive_placement.h"
#include "sim/emu_defaults.h"
#include "sim/fault_rules.h"
#include "sim/unit_maintenance.h"
#include "sim/unit_migration.h"

namespace {

// A pulled drive keeps its entry, so it is still found here; err is written just when the port has
// no entry at all.
EmuDrive* DriveOrError(EmuController* c, int port, std::string* err) {
  EmuDrive* d = c->Drive(port);
  if (d == nullptr) *err = "no drive on port " + std::to_string(port);
  return d;
}

// The group node holding the drive on a port, and the member itself.
bool FindMember(EmuUnitNode* n, int port, EmuUnitNode** group, EmuUnitNode** member) {
  for (auto& child : n->children) {
    // A node with children is a group and never counts as a drive, whatever its port holds.
    if (child.port == port && child.children.empty()) {
      *group = n;
      *member = &child;
      return true;
    }
    // The group found is the member's direct parent, not the root. Both pointers point into
    // children vectors, so they hold only until the tree changes shape.
    if (FindMember(&child, port, group, member)) return true;
  }
  return false;
}

// Unit types whose group goes to 0xEF when a member fails; with any other type FailMember sets the
// group to 0x00.
bool Redundant(int type) { return type == 1 || type == 2 || type == 5 || type == 6 ||
                                  type == 7 || type == 8; }

// Event codes of the firmware's queue.
constexpr int kDegradedUnit = 0x02;
constexpr int kRebuildCompleted = 0x05;
constexpr int kInitializeCompleted = 0x07;
constexpr int kPortTimeout = 0x09;
constexpr int kDriveError = 0x0A;
// This code and 0x1A lie outside the ranges R100HasCode accepts, so on an R100 PostObjectEvent
// drops them.
constexpr int kDriveRemoved = 0x19;
constexpr int kDriveInserted = 0x1A;
constexpr int kVerifyCompleted = 0x2B;
// Past the R100's last code, 0x30: a migration on that family ends without an event.
constexpr int kMigrationCompleted = 0x35;
constexpr int kError = 1, kWarning = 2, kInfo = 3;

// The codes of an R100's event queue; its firmware posts no others.
bool R100HasCode(int code) {
  return code <= 0x0D || code == 0x0F || (code >= 0x21 && code <= 0x30);
}

// A member of a fault's JSON that is not a whole number an int holds.
struct NotAnInt {
  std::string key;
  nlohmann::json value;
};

// A number member of a fault's JSON: missing gives the default; anything
// else than a whole number an int holds is refused, never narrowed.
int IntMember(const nlohmann::json& j, const char* key, int fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  // The unsigned test comes first because is_number_integer is also true for unsigned values, and
  // one above the int64_t range would wrap in the second branch. 3000000000 is refused as larger
  // than INT_MAX, and 1.0 is refused because it is stored as a float.
  const bool fits = it->is_number_unsigned()  ? it->get<uint64_t>() <= INT_MAX
                    : it->is_number_integer() ? it->get<int64_t>() >= INT_MIN &&
                                                    it->get<int64_t>() <= INT_MAX
                                              : false;
  if (!fits) throw NotAnInt{key, *it};
  return it->get<int>();
}

// True when the unit became degraded.
bool FailMember(EmuUnit* u, int port) {
  EmuUnitNode* group = nullptr;
  EmuUnitNode* member = nullptr;
  // The search starts below the root, so a unit whose root is itself the drive is not found and is
  // handled apart. It has no group to degrade, hence false and no degraded event.
  if (!FindMember(&u->tree, port, &group, &member)) {
    if (u->tree.port == port) u->tree.status = 0x00;  // a single-drive unit
    return false;
  }
  // A verify has nothing left to check against: it ends, as does one
  // in the unit's other groups.
  emu_maint::StopChecks(&u->tree);
  // Written after StopChecks, so that these statuses stand whatever that call left in the tree.
  member->status = 0x00;
  int degraded = Redundant(u->type) ? 0xEF : 0x00;
  group->status = degraded;
  // The root shows the failure even when the member sits in a nested group; sibling groups are not
  // written here.
  u->tree.status = degraded;
  return degraded == 0xEF;
}

// The event that ends a task, by the status the node had while it ran.
int CompletionEvent(int status) {
  switch (status) {
    case 0xFB: return kVerifyCompleted;
    case 0xF7: return kInitializeCompleted;
    case 0xAF: return kMigrationCompleted;
    // A rebuild (0xDF) ends up here, as does every status without a case of its own.
    default: return kRebuildCompleted;
  }
}

// Sets the same progress on each running node of the subtree, children before parents, and at 100
// ends their tasks. Returns whether anything ran; done gets one event code for each node that
// ended, so it may hold duplicates.
bool AdvanceNode(EmuUnitNode* n, int percent, std::vector<int>* done) {
  bool any = false;
  // The call stands left of the || on purpose: the other way round, the first running child would
  // keep its siblings from being advanced.
  for (auto& child : n->children) any = AdvanceNode(&child, percent, done) || any;
  if (!n->running) return any;
  n->progress = percent;
  if (percent >= 100) {
    // The code must be taken before the node's status is overwritten below, since the status tells
    // which task ran.
    done->push_back(CompletionEvent(n->status));
    n->running = false;
    n->progress = 0;
    n->initialised = true;
    // A rebuild mends the members it rebuilt; another failed member of a
    // RAID 6 stays failed and keeps the node degraded.
    bool named = false;
    for (const auto& child : n->children)
      named = named || (child.children.empty() && child.status == 0xDF);
    bool troubled = false;
    for (auto& child : n->children) {
      if (!child.children.empty()) continue;
      // With members 0xDF and 0x00, the first becomes 0xFF, the second stays 0x00 and the node
      // ends at 0xEF. When no member is marked 0xDF, as after a verify, all member drives become
      // 0xFF.
      if (!named || child.status == 0xDF) child.status = 0xFF;
      troubled = troubled || child.status != 0xFF;
    }
    n->status = troubled ? 0xEF : 0xFF;
  }
  return true;
}

}  // namespace

// Leaves the drive's entry, its status and the unit tree alone; InsertDrive needs that entry to
// put the same drive back.
bool PullDrive(World* w, EmuController* c, int port, std::string* err) {
  EmuDrive* d = DriveOrError(c, port, err);
  if (d == nullptr) return false;
  d->present = false;
  // An R100 has no removal event: the port stops answering.
  PostObjectEvent(w, c, c->IsR100() ? kPortTimeout : kDriveRemoved, kWarning, "port", port);
  return true;
}

bool InsertDrive(World* w, EmuController* c, int port, std::string* err) {
  // Ports count from 0: with a port_count of 8, port 7 is the last one accepted.
  if (port < 0 || port >= c->port_count) {
    *err = "no port " + std::to_string(port);
    return false;
  }
  int ok = c->IsR100() ? emu_defaults::kR100DriveOk : emu_defaults::kR3xxDriveOk;
  if (EmuDrive* d = c->Drive(port)) {
    // Back into its own port: its phy and slot are still its own.
    d->present = true;
    // Resets the drive's own status only. A unit tree member that FailMember set to 0x00 is not
    // mended by putting the drive back.
    d->status = ok;
    PostObjectEvent(w, c, kDriveInserted, kInfo, "port", port);
    return true;
  }
  EmuDrive d;
  d.port = port;
  d.status = ok;
  d.capacity = 488397168;
  d.model = "KQD250-S" + std::to_string(port % 3);
  // On host 2, port 4 gives the serial KQSNEW2P4 and, since 4 % 3 is 1, the model KQD250-S1.
  d.serial = "KQSNEW" + std::to_string(c->host) + "P" + std::to_string(port);
  d.firmware = "FW3.AA0";
  // A port the tool could not show its drive on takes none.
  if (!PlaceDrive(c, &d)) {
    *err = "no phy or enclosure slot is free for a drive on port " + std::to_string(port);
    return false;
  }
  // Appended only once placed, so a refusal leaves the drive list as it was. The append may move
  // the list, which makes earlier EmuDrive pointers stale.
  c->drives.push_back(d);
  PostObjectEvent(w, c, kDriveInserted, kInfo, "port", port);
  return true;
}

bool FailDrive(World* w, EmuController* c, int port, std::string* err) {
  EmuDrive* d = DriveOrError(c, port, err);
  if (d == nullptr) return false;
  d->status = c->IsR100() ? emu_defaults::kR100DriveFailed : emu_defaults::kR3xxDriveFailed;
  PostObjectEvent(w, c, kDriveError, kError, "port", port);
  // A drive in no unit gives null here and ends with the drive error alone. With a redundant unit
  // the degraded event follows the drive error, in that order.
  EmuUnit* u = c->Unit(d->unit);
  if (u != nullptr && FailMember(u, port))
    PostObjectEvent(w, c, kDegradedUnit, kError, "unit", u->number);
  return true;
}

bool DegradeUnit(World* w, EmuController* c, int unit, std::string* err) {
  EmuUnit* u = c->Unit(unit);
  if (u == nullptr) {
    *err = "no unit " + std::to_string(unit);
    return false;
  }
  // Follows first children down to a leaf: in a stripe of groups, that is the first drive of the
  // first group.
  EmuUnitNode* n = &u->tree;
  while (!n->children.empty()) n = &n->children[0];
  if (n->port < 0) {
    *err = "unit " + std::to_string(unit) + " has no drive";
    return false;
  }
  // Works on the unit tree and posts no drive error, unlike FailDrive. A unit that fails outright
  // instead of degrading posts nothing.
  if (FailMember(u, n->port)) PostObjectEvent(w, c, kDegradedUnit, kError, "unit", unit);
  return true;
}

bool AdvanceTask(World* w, EmuController* c, int unit, int percent, std::string* err) {
  EmuUnit* u = c->Unit(unit);
  if (u == nullptr) {
    *err = "no unit " + std::to_string(unit);
    return false;
  }
  // Checked before the tree is touched, so a refused percentage changes no progress.
  if (percent < 0 || percent > 100) {
    *err = "a percentage is 0 to 100";
    return false;
  }
  std::vector<int> done;
  if (!AdvanceNode(&u->tree, percent, &done)) {
    *err = "no task runs on unit " + std::to_string(unit);
    return false;
  }
  emu_maint::SettleStripe(&u->tree);
  // The groups of a stripe that end together end one task of the unit.
  std::vector<int> posted;
  for (int code : done) {
    // Two groups of a stripe that finish rebuilding in the same step both add 0x05 to done, but
    // the queue gets one such event. Different codes keep the order in which they were found.
    if (std::find(posted.begin(), posted.end(), code) != posted.end()) continue;
    posted.push_back(code);
    PostObjectEvent(w, c, code, kInfo, "unit", unit);
  }
  // Called after every successful advance, not just at 100, and after the events are posted.
  FinishMigration(u);
  return true;
}

void PostEvent(World* w, EmuController* c, int code, int severity, const std::string& text,
               const std::string& description) {
  EmuEvent e;
  e.sequence = c->events.next_sequence++;
  // The one place where the actions read the world, which is why they can run with a null one.
  e.time = w != nullptr ? w->clock : 0;
  e.code = code;
  e.severity = severity;
  e.text = text;
  e.description = description;
  c->capture.Capture(e);
  auto& events = c->events.events;
  events.push_back(e);
  // Each post adds one event, so dropping one is enough to keep a full queue at its capacity.
  // After 300 posts to a fresh queue of 256, the oldest event left has sequence 45.
  if (events.size() > emu_defaults::kEventQueueCapacity) {
    events.erase(events.begin());
    c->events.overrun = true;
  }
}

void PostObjectEvent(World* w, EmuController* c, int code, int severity, const char* what,
                     int number) {
  if (c->IsR100()) {
    // Returns before PostEvent, so a dropped event uses up no sequence number.
    if (!R100HasCode(code)) return;
    // A timeout (0x09) on port 3 becomes 0x0309. The mask keeps the number within its byte; the
    // text still carries it in full.
    code |= (number & 0xFF) << 8;
  }
  PostEvent(w, c, code, severity, std::string(what) + "=" + std::to_string(number), "");
}

namespace {

// A fault whose value is a plain word or number.
struct ValueFault {
  const char* word;
  int EmuFaults::*field;  // null for the faults without a number
  // The row is passed in so that one setter can serve several faults, each writing through its own
  // field.
  bool (*set)(EmuFaults& f, const ValueFault& row, const std::string& value, std::string* err);
};

bool SetErrno(EmuFaults& f, const ValueFault& row, const std::string& value, std::string* err) {
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(value.c_str(), &end, 10);
  // The empty text needs its own test, because strtol reads it as 0 with nothing left over. Base
  // 10 stops at the x of 0x10, so hex is refused too.
  if (value.empty() || *end != '\0' || errno == ERANGE || v < 0 || v > 4095) {
    *err = std::string("fault ") + row.word + " wants an errno number (0: off)";
    return false;
  }
  f.*row.field = static_cast<int>(v);
  return true;
}

bool SetCount(EmuFaults& f, const ValueFault& row, const std::string& value, std::string* err) {
  int n = -1;
  // The word always is stored as -1; a typed -1 is refused, so the word is the one way to get it.
  if (value != "always") {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(value.c_str(), &end, 10);
    if (value.empty() || *end != '\0' || errno == ERANGE || v < 0 || v > INT_MAX) {
      *err = std::string("fault ") + row.word + " wants a count or always";
      return false;
    }
    n = static_cast<int>(v);
  }
  f.*row.field = n;
  return true;
}

// "N": every save fails; "N after K": a process's first K saves succeed,
// the next one fails.
bool SetSaveErrno(EmuFaults& f, const ValueFault& row, const std::string& value,
                  std::string* err) {
  const size_t blank = value.find(' ');
  // For "28 after 3" the text before the blank, 28, is the errno. Without a blank, substr takes
  // the whole value.
  if (!SetErrno(f, row, value.substr(0, blank), err)) return false;
  // Clears the count of an earlier setting, so that a plain N does not inherit it.
  f.save_after = -1;
  if (blank == std::string::npos) return true;
  const std::string count = value.substr(blank + 1);
  const bool digits = count.size() > 6 && count.compare(0, 6, "after ") == 0 &&
                      count.size() <= 6 + 9 &&
                      count.find_first_not_of("0123456789", 6) == std::string::npos;
  if (!digits) {
    *err = std::string("fault ") + row.word + " N after K wants a count of saves K";
    return false;
  }
  // Cannot overflow: the check above allows nine digits at most, and 999999999 fits an int.
  f.save_after = std::atoi(count.c_str() + 6);
  return true;
}

const ValueFault kValueFaults[] = {
    {"clear", nullptr,
     [](EmuFaults& f, const ValueFault&, const std::string&, std::string*) {
       // Replaces the whole struct, so the faults added from JSON go as well.
       f = EmuFaults();
       return true;
     }},
    {"uname-fails", nullptr,
     [](EmuFaults& f, const ValueFault&, const std::string&, std::string*) {
       f.uname_fails = true;
       return true;
     }},
    {"ioctl-errno", &EmuFaults::ioctl_errno, SetErrno},
    {"mknod-errno", &EmuFaults::mknod_errno, SetErrno},
    {"hostname-errno", &EmuFaults::hostname_errno, SetErrno},
    {"save-errno", &EmuFaults::save_errno, SetSaveErrno},
    {"ebusy", &EmuFaults::ebusy, SetCount},
    {"enomem", &EmuFaults::enomem, SetCount},
};

// A fault described by a JSON object; a member that is no int throws NotAnInt.
struct JsonFault {
  const char* word;
  bool (*add)(World* w, const std::string& name, const nlohmann::json& j, std::string* err);
};

bool AddFirmwareError(World* w, const std::string& name, const nlohmann::json& j,
                      std::string*) {
  EmuFirmwareFault r;
  r.host = IntMember(j, "host", -1);
  // The two names share this function and differ in their defaults for opcode and code; a member
  // given in the JSON overrides either.
  r.opcode = IntMember(j, "opcode", name == "get-param-fail" ? 0x52 : -1);
  r.table = IntMember(j, "table", -1);
  r.param = IntMember(j, "param", -1);
  r.code = IntMember(j, "code", name == "get-param-fail" ? 0x10C : 0);
  r.detail = j.value("detail", std::string());
  r.description = j.value("description", std::string());
  r.count = IntMember(j, "count", -1);
  r.skip = IntMember(j, "skip", 0);
  r.ioctl_errno = IntMember(j, "ioctl_errno", 0);
  w->faults.firmware_errors.push_back(r);
  return true;
}

const JsonFault kJsonFaults[] = {
    {"driver-status",
     [](World* w, const std::string&, const nlohmann::json& j, std::string*) {
       EmuDriverStatusFault r;
       r.host = IntMember(j, "host", -1);
       r.control = IntMember(j, "control", -1);
       r.status = IntMember(j, "status", 0);
       r.count = IntMember(j, "count", -1);
       w->faults.driver_status.push_back(r);
       return true;
     }},
    {"firmware-error", AddFirmwareError},
    {"get-param-fail", AddFirmwareError},
    {"param-answer",
     [](World* w, const std::string&, const nlohmann::json& j, std::string* err) {
       EmuParamAnswer r;
       r.host = IntMember(j, "host", -1);
       r.table = IntMember(j, "table", -1);
       r.param = IntMember(j, "param", -1);
       r.data = j.value("data", std::string());
       r.count = IntMember(j, "count", -1);
       Bytes check;
       // Decoded just to check the text; the fault keeps the hex form, and check is thrown away.
       if (!emu_bytes::FromHex(r.data, &check)) {
         *err = "fault param-answer: data must be a text of hex bytes";
         return false;
       }
       AddParamAnswer(*w, r);
       return true;
     }},
};

}  // namespace

bool SetFault(World* w, const std::string& name, const std::string& value, std::string* err) {
  // Plain values are tried first, as a value such as 28 or always is no JSON object.
  if (const ValueFault* row = rowNamed(kValueFaults, name)) {
    return row->set(w->faults, *row, value, err);
  }
  // With exceptions turned off, broken JSON comes back as a discarded value, so one test covers it
  // and valid JSON of another kind.
  nlohmann::json j = nlohmann::json::parse(value, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    *err = "fault " + name + " wants a JSON object";
    return false;
  }
  const JsonFault* row = rowNamed(kJsonFaults, name);
  if (row == nullptr) {
    *err = "unknown fault " + name;
    return false;
  }
  try {
    // The rows read all members before they store the fault, so one that throws here leaves no
    // half-filled fault behind. A text member of the wrong type raises the JSON library's
    // exception, a bad number NotAnInt.
    return row->add(w, name, j, err);
  } catch (const nlohmann::json::exception& e) {
    *err = std::string("fault ") + name + ": " + e.what();
    return false;
  } catch (const NotAnInt& e) {
    *err = "fault " + name + ": " + e.key +
           " must be a whole number from -2147483648 to 2147483647 (is " + e.value.dump() + ")";
    return false;
  }
}

bool PullDrive(EmuController* c, int port, std::string* err) {
  return PullDrive(nullptr, c, port, err);
}
bool InsertDrive(EmuController* c, int port, std::string* err) {
  return InsertDrive(nullptr, c, port, err);
}
bool FailDrive(EmuController* c, int port, std::string* err) {
  return FailDrive(nullptr, c, port, err);
}
bool DegradeUnit(EmuController* c, int unit, std::string* err) {
  return DegradeUnit(nullptr, c, unit, err);
}
bool AdvanceTask(EmuController* c, int unit, int percent, std::string* err) {
  return AdvanceTask(nullptr, c, unit, percent, err);
}
