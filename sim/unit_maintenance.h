// What the firmware of every family does to its units and drives for the
// maintenance commands; the opcode handlers map the refusals to their
// family's error codes.
#ifndef KQ_SIM_UNIT_MAINTENANCE_H_
#define KQ_SIM_UNIT_MAINTENANCE_H_

#include <cstdint>
#include <vector>

#include "sim/world.h"

namespace emu_maint {

/// Why the firmware refused a command.
enum class Refusal {
  kNone,
  kNoUnit,       ///< no such unit
  kNotNormal,    ///< the unit's state does not allow it (verify of a degraded unit)
  kBusy,         ///< a task runs on the unit
  kDriveInUse,   ///< the replacement drive belongs to another unit
  kTooSmall,     ///< the replacement drive is smaller than the member
  kNotDegraded,  ///< nothing to rebuild
  kNoDrive,      ///< no drive on the port
  kBadValue,     ///< a descriptor or flag the firmware does not take
};

/// A stripe over groups (RAID 10, 50) verifies, or initialises, in each of
/// its groups; a stop ends the groups that verify.
Refusal StartVerify(World* w, EmuController* c, int unit);
Refusal StopVerify(World* w, EmuController* c, int unit);
/// Ends every verify and initialisation in a tree: a unit that loses a
/// member has nothing left to check them against.
void StopChecks(EmuUnitNode* n);
/// Puts the drive of the CBOD or spare unit `source` in place of the
/// failed member (`position` among the unit's drives, -1 the first failed).
Refusal AddRebuildDrive(World* w, EmuController* c, int unit, int source, int position);
/// Starts (or resumes) the unit's pending tasks.
Refusal StartTask(World* w, EmuController* c, int unit);
/// Pauses the unit's rebuild (R100 task 2).
Refusal PauseTask(World* w, EmuController* c, int unit);
Refusal Flush(World* w, EmuController* c, int unit);
/// Takes the unit out of the configuration; an exported unit stays on its
/// drives (drive flag bit 0) until an import takes it back. A unit with a
/// running task is refused.
Refusal DeleteUnit(World* w, EmuController* c, int unit, bool exported);
Refusal RemoveDrive(World* w, EmuController* c, int port);
/// Brings back the drives taken offline on the listed ports.
void ScanPorts(World* w, EmuController* c, const std::vector<int>& ports);
/// Takes back the exported units with a drive on a listed port whose
/// drives are all present and free.
void ImportUnits(World* w, EmuController* c, const std::vector<int>& ports);
/// The unit's flag byte as the firmware reports it: 0x04 alone once all
/// of its drives are gone (a rescan drops such units).
int FlagsAsRead(const EmuController& c, const EmuUnit& u);
/// The top of a stripe over groups (RAID 10, 50) that runs no task of its
/// own reads what its groups do: the worst trouble among them, else the
/// task one of them runs (rebuild before verify before initialisation),
/// else OK.
void SettleStripe(EmuUnitNode* root);
/// The ports of a 256-bit (or 32-bit) port map.
std::vector<int> PortsOfMap(const uint8_t* map, int bytes);

}  // namespace emu_maint

#endif  // KQ_SIM_UNIT_MAINTENANCE_H_
