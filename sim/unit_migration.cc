/*
 * Wraps a unit's tree under a type 32 root to start a migration and, once the root's running flag
 * has been cleared elsewhere, puts the second child in its place.
 */
#include "sim/unit_migration.h"

#include <utility>

namespace {
constexpr int kMigrating = 32;
constexpr int kMigratingStatus = 0xAF;
}  // namespace

int TreeUnitType(const EmuUnitNode& tree) {
  // Only the first child is looked at, and plain drives under a type 0 root leave the result 0.
  if (tree.type == 0 && !tree.children.empty() && !tree.children[0].children.empty()) {
    if (tree.children[0].type == 2) return 6;
    if (tree.children[0].type == 5) return 8;
  }
  return tree.type;
}

void StartMigration(EmuUnit* u, const EmuUnitNode& destination) {
  EmuUnitNode root;
  root.type = kMigrating;
  root.status = kMigratingStatus;
  root.running = true;
  root.progress = 0;
  root.capacity = u->tree.capacity;
  root.children.push_back(std::move(u->tree));
  root.children.push_back(destination);
  u->tree = std::move(root);
  u->type = kMigrating;
  u->migration_capacity = destination.capacity;
}

bool FinishMigration(EmuUnit* u) {
  if (u->type != kMigrating || u->tree.running || u->tree.children.size() != 2) return false;
  // Taken out first, since assigning to u->tree destroys the children it came from.
  EmuUnitNode destination = std::move(u->tree.children[1]);
  u->type = TreeUnitType(destination);
  u->capacity = destination.capacity;
  u->tree = std::move(destination);
  u->migration_capacity = 0;
  u->luns.clear();
  return true;
}
