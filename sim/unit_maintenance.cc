/*
 * Carries out maintenance commands by changing status, running flag and progress in a unit's node
 * tree, and owner, presence and flags of its drives. A command typically looks up the unit,
 * returns a Refusal before touching anything if the state forbids it, then edits the tree and may
 * post an event. Member drives are the leaves; a rebuild's running flag sits on the node above
 * them. For a stripe over groups the top's status is a summary that SettleStripe derives from the
 * groups. AddRebuildDrive marks a rebuild as pending, StartTask sets it running and PauseTask
 * halts it.
 */
#include "sim/unit_maintenance.h"

#include <algorithm>

#include "sim/world_actions.h"
#include "sim/world_units.h"

namespace emu_maint {

namespace {

constexpr int kOk = 0xFF;
constexpr int kVerifying = 0xFB;
constexpr int kInitializing = 0xF7;
constexpr int kDegraded = 0xEF;
constexpr int kRebuilding = 0xDF;
constexpr int kRecovery = 0xBF;
constexpr int kInoperable = 0x00;
constexpr int kRaid6 = 7;
constexpr int kNoUnitByte = 0xFF;
constexpr int kNoDrivePort = 0xFF;  // a member whose drive was taken out
constexpr int kCarriesUnit = 0x01;

// Event codes of the firmware's queue.
constexpr int kRebuildStarted = 0x0B;
constexpr int kInitializeStarted = 0x0C;
constexpr int kUnitDeleted = 0x0D;
constexpr int kDriveRemoved = 0x19;
constexpr int kDriveInserted = 0x1A;
constexpr int kVerifyStarted = 0x29;
constexpr int kRebuildPaused = 0x3B;
constexpr int kWarning = 2, kInfo = 3;

// A member whose drive was taken out has port 0xFF, which still passes the test, so it keeps its
// place among the leaves.
bool IsLeaf(const EmuUnitNode& n) { return n.port >= 0 && n.children.empty(); }

// A stripe whose members are groups, not drives (RAID 10, 50): its groups
// run the tasks.
bool OverGroups(const EmuUnitNode& n) {
  // Looks at the first child alone, so the children are expected to be all groups or all drives.
  return n.type == 0 && !n.children.empty() && !n.children[0].children.empty();
}

// A stripe over groups whose top runs nothing of its own (a world written
// before may still hold a top that runs its task; that one goes on alone).
bool GroupsRunTasks(const EmuUnitNode& n) { return OverGroups(n) && !n.running; }

// A group starts the verify, or its initialisation when it never had one.
void StartCheck(EmuUnitNode* n) {
  // The status chosen here also tells StartVerify which event to post.
  n->status = n->initialised ? kVerifying : kInitializing;
  n->progress = 0;
  n->running = true;
}

// A verify or initialisation ends: the node is OK and idle.
void EndCheck(EmuUnitNode* n) {
  n->status = kOk;
  n->running = false;
  n->progress = 0;
}

// Collects leaves depth first; this order is what `position` in AddRebuildDrive counts. The
// pointers lead into the tree itself, so they hold only while no children vector changes.
void Leaves(EmuUnitNode* n, std::vector<EmuUnitNode*>* out) {
  if (IsLeaf(*n)) {
    out->push_back(n);
    return;
  }
  for (auto& child : n->children) Leaves(&child, out);
}

// Searches the whole tree, since in a stripe over groups the task runs below an idle top.
bool AnyRunning(const EmuUnitNode& n) {
  if (n.running) return true;
  for (const auto& child : n.children)
    if (AnyRunning(child)) return true;
  return false;
}

// Whether the task running in a tree is a rebuild.
bool RebuildRuns(const EmuUnitNode& n) {
  if (n.running && n.status == kRebuilding) return true;
  for (const auto& child : n.children)
    if (RebuildRuns(child)) return true;
  return false;
}

// The group holding a leaf, searched from `n`.
EmuUnitNode* GroupOf(EmuUnitNode* n, const EmuUnitNode* leaf) {
  // Compares addresses, so `leaf` must point into this same tree, not into a copy. A root that is
  // itself the leaf has no group and yields null.
  for (auto& child : n->children) {
    if (&child == leaf) return n;
    if (EmuUnitNode* g = GroupOf(&child, leaf)) return g;
  }
  return nullptr;
}

int TroubledLeaves(EmuUnitNode* n) {
  std::vector<EmuUnitNode*> leaves;
  Leaves(n, &leaves);
  int troubled = 0;
  for (const EmuUnitNode* leaf : leaves) troubled += leaf->status != kOk ? 1 : 0;
  return troubled;
}

// Sets pending work running from the bottom up. Leaves never get the running flag; a leaf marked
// kRebuilding makes its parent run instead.
void StartPending(EmuUnitNode* n, bool* rebuild, bool* verify) {
  for (auto& child : n->children) StartPending(&child, rebuild, verify);
  if (IsLeaf(*n)) return;
  // The top of a stripe over groups merely mirrors its groups' status. Setting it running would
  // make GroupsRunTasks false, and SettleStripe would then stop updating it.
  bool rebuilding = n->status == kRebuilding && !OverGroups(*n);
  if (!rebuilding) {
    for (const auto& child : n->children)
      rebuilding = rebuilding || (IsLeaf(child) && child.status == kRebuilding);
  }
  if (rebuilding) {
    n->status = kRebuilding;
    n->running = true;
    *rebuild = true;
  } else if ((n->status == kVerifying || n->status == kInitializing) && !OverGroups(*n)) {
    n->running = true;
    *verify = true;
  }
}

}  // namespace

// Lowest bit first within each byte: with map[1] equal to 0x05 the result holds ports 8 and 10.
std::vector<int> PortsOfMap(const uint8_t* map, int bytes) {
  std::vector<int> ports;
  for (int port = 0; port < bytes * 8; ++port)
    if (map[port / 8] & (1 << (port % 8))) ports.push_back(port);
  return ports;
}

Refusal StartVerify(World* w, EmuController* c, int unit) {
  EmuUnit* u = c->Unit(unit);
  if (u == nullptr) return Refusal::kNoUnit;
  EmuUnitNode& root = u->tree;
  // The leaves are tested too, so a failed member refuses the check even under a root that reads
  // OK.
  if (root.status != kOk || AnyRunning(root) || TroubledLeaves(&root) > 0) {
    return Refusal::kNotNormal;
  }
  std::vector<EmuUnitNode*> checked = {&root};
  if (OverGroups(root)) {
    checked.clear();
    // All groups are tested before the first one is started, so a refusal leaves the tree
    // unchanged.
    for (auto& group : root.children) {
      if (group.status != kOk) return Refusal::kNotNormal;
      checked.push_back(&group);
    }
  }
  bool verifies = false, initialises = false;
  for (EmuUnitNode* n : checked) {
    StartCheck(n);
    (n->status == kVerifying ? verifies : initialises) = true;
  }
  SettleStripe(&root);
  if (verifies) PostObjectEvent(w, c, kVerifyStarted, kInfo, "unit", unit);
  // Groups can differ in `initialised`, so a single command may post both events.
  if (initialises) PostObjectEvent(w, c, kInitializeStarted, kInfo, "unit", unit);
  return Refusal::kNone;
}

Refusal StopVerify(World*, EmuController* c, int unit) {
  EmuUnit* u = c->Unit(unit);
  if (u == nullptr) return Refusal::kNoUnit;
  EmuUnitNode& root = u->tree;
  // For a stripe over groups the top reads kVerifying as soon as one group verifies and none is in
  // trouble or rebuilding, because verify ranks above initialisation in SettleStripe.
  if (root.status != kVerifying) return Refusal::kNotNormal;
  // The verifying groups stop; one that initialises goes on.
  std::vector<EmuUnitNode*> checked = {&root};
  if (GroupsRunTasks(root)) {
    checked.clear();
    for (auto& group : root.children)
      if (group.status == kVerifying) checked.push_back(&group);
  }
  for (EmuUnitNode* n : checked) EndCheck(n);
  // If another group still initialises, the top now changes from kVerifying to kInitializing.
  SettleStripe(&root);
  return Refusal::kNone;
}

// Does not call SettleStripe, so the caller has to set the top's status afterwards, as RemoveDrive
// does.
void StopChecks(EmuUnitNode* n) {
  for (auto& child : n->children) StopChecks(&child);
  if (n->running && (n->status == kVerifying || n->status == kInitializing)) EndCheck(n);
}

Refusal AddRebuildDrive(World*, EmuController* c, int unit, int source, int position) {
  EmuUnit* u = c->Unit(unit);
  EmuUnit* s = c->Unit(source);
  if (u == nullptr || s == nullptr) return Refusal::kNoUnit;
  // The source must be a different unit of type 12 or 13 whose top node is itself on a port.
  if (source == unit || (s->type != 12 && s->type != 13) || s->tree.port < 0) {
    return Refusal::kDriveInUse;
  }
  std::vector<EmuUnitNode*> leaves;
  Leaves(&u->tree, &leaves);
  EmuUnitNode* member = nullptr;
  if (position >= 0) {
    // A position past the last leaf, or one naming a member that is OK or already rebuilding,
    // leaves `member` null.
    if (static_cast<size_t>(position) < leaves.size() &&
        leaves[static_cast<size_t>(position)]->status != kOk &&
        leaves[static_cast<size_t>(position)]->status != kRebuilding) {
      member = leaves[static_cast<size_t>(position)];
    }
  } else {
    for (EmuUnitNode* leaf : leaves) {
      if (leaf->status != kOk && leaf->status != kRebuilding) {
        member = leaf;
        break;
      }
    }
  }
  // A unit that rebuilds takes a drive for another failed member as well: a
  // RAID 6 into the pass under way, a RAID 10 or 50 in a group of its own
  // that runs nothing yet. Any other running task leaves the unit busy.
  EmuUnitNode* group = member == nullptr ? nullptr : GroupOf(&u->tree, member);
  const bool rebuilding = RebuildRuns(u->tree);
  const bool into_pass = rebuilding && u->type == kRaid6;
  // With group 0 of a RAID 10 rebuilding, a failed member in idle group 1 is accepted. In a RAID 5
  // the group is the root itself, so the request ends as kBusy.
  const bool own_group = rebuilding && group != nullptr && group != &u->tree && !AnyRunning(*group);
  if (AnyRunning(u->tree) && !into_pass && !own_group) return Refusal::kBusy;
  if (member == nullptr) return Refusal::kNotDegraded;
  EmuDrive* drive = c->Drive(s->tree.port);
  if (drive == nullptr || !drive->present) return Refusal::kNoDrive;
  uint64_t needed = member->capacity;
  // With no recorded capacity, the smallest present drive among the other members sets the size:
  // drives of 500 and 400 demand at least 400. If there is none, any size passes.
  if (needed == 0) {
    for (const EmuUnitNode* leaf : leaves) {
      const EmuDrive* other = c->Drive(leaf->port);
      if (leaf != member && other != nullptr && other->present &&
          (needed == 0 || other->capacity < needed)) {
        needed = other->capacity;
      }
    }
  }
  if (drive->capacity < needed) return Refusal::kTooSmall;
  // The replaced drive is released only while it still belongs to this unit, so a drive that has
  // since joined another unit keeps its owner.
  if (EmuDrive* old = c->Drive(member->port)) {
    if (old != drive && old->unit == unit) old->unit = kNoUnitByte;
  }
  member->port = drive->port;
  member->status = kRebuilding;
  // The running flag is left alone: an idle group waits for StartTask.
  if (group != nullptr) group->status = kRebuilding;
  SettleStripe(&u->tree);
  // One pass writes both members, so a rebuild already under way starts over.
  if (into_pass) u->tree.progress = 0;
  RemoveUnit(c, s->number);
  // Written after the source unit is removed, so the new owner is the value that remains.
  drive->unit = unit;
  return Refusal::kNone;
}

Refusal StartTask(World* w, EmuController* c, int unit) {
  EmuUnit* u = c->Unit(unit);
  if (u == nullptr) return Refusal::kNoUnit;
  bool rebuild = false, verify = false;
  StartPending(&u->tree, &rebuild, &verify);
  if (rebuild) PostObjectEvent(w, c, kRebuildStarted, kInfo, "unit", unit);
  return Refusal::kNone;
}

// Clears only the running flags. Status and progress stay, which lets StartTask find the rebuild
// again and resume it where it stood.
Refusal PauseTask(World* w, EmuController* c, int unit) {
  EmuUnit* u = c->Unit(unit);
  if (u == nullptr) return Refusal::kNoUnit;
  if (u->tree.status != kRebuilding) return Refusal::kNotNormal;
  std::vector<EmuUnitNode*> stack = {&u->tree};
  while (!stack.empty()) {
    EmuUnitNode* n = stack.back();
    stack.pop_back();
    if (n->status == kRebuilding) n->running = false;
    for (auto& child : n->children) stack.push_back(&child);
  }
  PostObjectEvent(w, c, kRebuildPaused, kInfo, "unit", unit);
  return Refusal::kNone;
}

Refusal Flush(World*, EmuController* c, int unit) {
  return c->Unit(unit) == nullptr ? Refusal::kNoUnit : Refusal::kNone;
}

Refusal DeleteUnit(World* w, EmuController* c, int unit, bool exported) {
  EmuUnit* u = c->Unit(unit);
  if (u == nullptr) return Refusal::kNoUnit;
  if (AnyRunning(u->tree)) return Refusal::kBusy;
  const bool carry = exported && u->type != 12;
  // Ports and the exported copy are taken before RemoveUnit, because `u` must not be used after
  // it.
  const std::vector<int> ports = TreePorts(u->tree);
  if (carry) c->exported_units.push_back(*u);
  RemoveUnit(c, unit);
  for (int port : ports) {
    if (EmuDrive* d = c->Drive(port)) {
      // A plain delete clears the bit, so a mark from an earlier export does not linger on the
      // drive.
      d->flags = carry ? (d->flags | kCarriesUnit) : (d->flags & ~kCarriesUnit);
    }
  }
  PostObjectEvent(w, c, kUnitDeleted, kInfo, "unit", unit);
  return Refusal::kNone;
}

Refusal RemoveDrive(World* w, EmuController* c, int port) {
  EmuDrive* d = c->Drive(port);
  if (d == nullptr || !d->present) return Refusal::kNoDrive;
  if (EmuUnit* u = c->Unit(d->unit)) {
    std::vector<EmuUnitNode*> leaves;
    Leaves(&u->tree, &leaves);
    for (EmuUnitNode* leaf : leaves) {
      if (leaf->port != port) continue;
      // Has to come before the new statuses: StopChecks recognises a check by its status, and once
      // kDegraded replaced that, the old progress would remain.
      StopChecks(&u->tree);
      // The member stays, failed and without a drive: the drive is free.
      leaf->port = kNoDrivePort;
      leaf->status = 0x00;
      if (EmuUnitNode* group = GroupOf(&u->tree, leaf)) {
        group->status = kDegraded;
        group->running = false;
      }
      u->tree.status = kDegraded;
    }
  }
  d->unit = kNoUnitByte;
  d->present = false;
  // This mark is what ScanPorts looks for. The drive then returns without an owner and does not
  // rejoin its old unit by itself.
  d->offline = true;
  PostObjectEvent(w, c, kDriveRemoved, kWarning, "port", port);
  return Refusal::kNone;
}

void ScanPorts(World* w, EmuController* c, const std::vector<int>& ports) {
  for (int port : ports) {
    EmuDrive* d = c->Drive(port);
    // Drives not marked offline are skipped, so scanning a port twice posts one event.
    if (d == nullptr || !d->offline) continue;
    d->offline = false;
    d->present = true;
    PostObjectEvent(w, c, kDriveInserted, kInfo, "port", port);
  }
}

void ImportUnits(World*, EmuController* c, const std::vector<int>& ports) {
  // The index moves on only when a unit stays; after an erase the next unit already sits at `i`.
  for (size_t i = 0; i < c->exported_units.size();) {
    EmuUnit u = c->exported_units[i];
    std::vector<EmuUnitNode*> leaves;
    Leaves(&u.tree, &leaves);
    // One listed drive brings the unit back when all of its drives are
    // there and free.
    bool all = !leaves.empty(), listed = false;
    // A unit on ports 2 and 3 returns when just port 3 is listed, provided both drives are present
    // and unowned.
    for (const EmuUnitNode* leaf : leaves) {
      const EmuDrive* d = c->Drive(leaf->port);
      listed = listed || std::find(ports.begin(), ports.end(), leaf->port) != ports.end();
      all = all && d != nullptr && d->present && d->unit == kNoUnitByte;
    }
    all = all && listed;
    const int number = all ? FreeUnitNumber(*c) : -1;
    if (number < 0) {
      ++i;
      continue;
    }
    u.number = number;
    // The lookup needs no null test, since `all` has already shown that every leaf has a drive.
    for (const EmuUnitNode* leaf : leaves) c->Drive(leaf->port)->flags &= ~kCarriesUnit;
    AddUnit(c, u);
    c->exported_units.erase(c->exported_units.begin() + static_cast<long>(i));
  }
}

void SettleStripe(EmuUnitNode* root) {
  if (!GroupsRunTasks(*root)) return;
  // A top with any other status, such as kInoperable, is not overwritten by what its groups
  // report.
  static const int kOwned[] = {kOk, kDegraded, kRebuilding, kVerifying, kInitializing};
  if (std::find(std::begin(kOwned), std::end(kOwned), root->status) == std::end(kOwned)) return;
  // Highest first; a status not listed counts as OK.
  static const int kPrecedence[] = {kRecovery,  kInoperable,   kDegraded,
                                    kRebuilding, kVerifying, kInitializing};
  int status = kOk;
  // The first status found in any group wins, as later hits no longer see kOk: groups at 0xFB and
  // 0xEF give 0xEF, whatever their order.
  for (int s : kPrecedence) {
    for (const auto& group : root->children) {
      if (group.status == s && status == kOk) status = s;
    }
  }
  root->status = status;
}

int FlagsAsRead(const EmuController& c, const EmuUnit& u) {
  const std::vector<int> ports = TreePorts(u.tree);
  // A unit without any ports reads its stored flags, not the 0x04 of a unit whose drives are gone.
  bool any = ports.empty();
  for (int port : ports) {
    const EmuDrive* d = c.Drive(port);
    any = any || (d != nullptr && d->present);
  }
  // With every drive gone only the drives-ok bit is left standing.
  return any ? u.flags : 0x04;
}

}  // namespace emu_maint
