/*
 * Puts units into an emulated controller and takes them out, keeping the unit list, the unit
 * numbers on the drives and the exported units in step. Trees are flattened to port lists, and
 * links are set and cleared along those ports. AddUnit uses the number and capacities it is given,
 * so a caller settles both beforehand.
 */
#include "sim/world_units.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kR100UnitSlots = 16;
constexpr int kR3xxUnitSlots = 32;

// A node with children counts as a group even if it has a port; a childless node with a negative
// port adds no port.
bool IsDrive(const EmuUnitNode& n) { return n.port >= 0 && n.children.empty(); }

void CollectPorts(const EmuUnitNode& n, std::vector<int>* out) {
  if (IsDrive(n)) {
    out->push_back(n.port);
    return;
  }
  for (const auto& child : n.children) CollectPorts(child, out);
}

// Drive flag bit 0: the drive carries an exported unit.
constexpr int kCarriesUnit = 0x01;

bool Names(const EmuUnit& u, int port) {
  const std::vector<int> ports = TreePorts(u.tree);
  return std::find(ports.begin(), ports.end(), port) != ports.end();
}

// A drive that carried an exported unit now carries another one: that
// exported unit's configuration on it is written over, and the unit is gone
// (its other drives carry nothing more). So every exported unit keeps a
// drive of its own, and there are never more of them than drives.
void WriteOver(EmuController* c, int port) {
  auto& exported = c->exported_units;
  std::vector<int> freed;
  for (size_t i = 0; i < exported.size();) {
    if (!Names(exported[i], port)) {
      ++i;
      continue;
    }
    const std::vector<int> ports = TreePorts(exported[i].tree);
    freed.insert(freed.end(), ports.begin(), ports.end());
    exported.erase(exported.begin() + static_cast<long>(i));
  }
  // Flags wait until the erasing is done: a freed drive keeps its flag if a remaining exported
  // unit still names it.
  for (int p : freed) {
    const bool still = std::any_of(exported.begin(), exported.end(),
                                   [&](const EmuUnit& u) { return Names(u, p); });
    EmuDrive* d = c->Drive(p);
    if (d != nullptr && !still) d->flags &= ~kCarriesUnit;
  }
}

}  // namespace

int UnitSlots(const EmuController& c) { return c.IsR100() ? kR100UnitSlots : kR3xxUnitSlots; }

int FreeUnitNumber(const EmuController& c) {
  for (int n = 0; n < UnitSlots(c); ++n)
    if (c.Unit(n) == nullptr) return n;
  return -1;
}

std::string NewUnitSerial(const EmuController& c, int number) {
  char serial[24];
  // Host 1, number 2 adds 66 and gives KQU01023A5B0042. The step of 64 exceeds the 32 slots, so
  // hosts do not share sums.
  std::snprintf(serial, sizeof serial, "KQU%02d%02d%08X", c.host, number,
                0x3A5B0000u + static_cast<unsigned>(c.host * 64 + number));
  return serial;
}

uint64_t FillCapacities(const EmuController& c, EmuUnitNode* n) {
  if (IsDrive(*n)) {
    const EmuDrive* d = c.Drive(n->port);
    n->capacity = d != nullptr ? d->capacity : 0;
    return n->capacity;
  }
  uint64_t smallest = 0;
  // Zero is a real capacity (a missing drive counts 0 and pulls its group to 0), so it cannot mark
  // "none yet".
  bool first = true;
  for (auto& child : n->children) {
    const uint64_t cap = FillCapacities(c, &child);
    if (first || cap < smallest) smallest = cap;
    first = false;
  }
  // Three children, the smallest 100: striped 300, type 1 100, type 5 200, type 7 100.
  const uint64_t k = n->children.size();
  uint64_t data = k;  // striped
  if (n->type == 1 || n->type == 2) data = k > 0 ? 1 : 0;
  if (n->type == 5) data = k > 1 ? k - 1 : 0;
  if (n->type == 7) data = k > 2 ? k - 2 : 0;
  n->capacity = smallest * data;
  return n->capacity;
}

std::vector<int> TreePorts(const EmuUnitNode& node) {
  std::vector<int> ports;
  CollectPorts(node, &ports);
  return ports;
}

EmuUnit& AddUnit(EmuController* c, EmuUnit unit) {
  for (int port : TreePorts(unit.tree)) {
    EmuDrive* d = c->Drive(port);
    if (d == nullptr) continue;
    // `unit` is a copy, so it survives even if it came from the exported units erased here.
    if (d->flags & kCarriesUnit) WriteOver(c, port);
    d->unit = unit.number;
  }
  auto at = std::find_if(c->units.begin(), c->units.end(),
                         [&](const EmuUnit& u) { return u.number > unit.number; });
  return *c->units.insert(at, std::move(unit));
}

bool RemoveUnit(EmuController* c, int number) {
  auto it = std::find_if(c->units.begin(), c->units.end(),
                         [&](const EmuUnit& u) { return u.number == number; });
  if (it == c->units.end()) return false;
  // The ports are read before the erase drops the tree; a drive linked to another number keeps
  // that link.
  for (int port : TreePorts(it->tree))
    if (EmuDrive* d = c->Drive(port))
      if (d->unit == number) d->unit = 0xFF;
  c->units.erase(it);
  return true;
}
