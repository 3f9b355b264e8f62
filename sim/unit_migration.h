// A unit while the firmware migrates it: type 32 with the unit as it was
// (sub-unit 0) and as it will be (sub-unit 1), and the rewrite at its end.
#ifndef KQ_SIM_UNIT_MIGRATION_H_
#define KQ_SIM_UNIT_MIGRATION_H_

#include "sim/emu_unit.h"

/// The unit type a tree stands for: a striped root over mirrors is RAID
/// 10, over RAID 5 groups RAID 50, otherwise the root's own type.
int TreeUnitType(const EmuUnitNode& tree);
/// Makes `u` a migrating unit that becomes `destination` (capacities
/// filled in); the source keeps its tree as sub-unit 0.
void StartMigration(EmuUnit* u, const EmuUnitNode& destination);
/// When the migration of `u` has run to its end, `u` becomes its
/// destination: type, tree, capacity and one LUN. False when `u` is not a
/// finished migration.
bool FinishMigration(EmuUnit* u);

#endif  // KQ_SIM_UNIT_MIGRATION_H_
