// Adding units to an emulated controller and taking them away again, as
// the firmware does when it creates, deletes or imports a unit.
#ifndef KQ_SIM_WORLD_UNITS_H_
#define KQ_SIM_WORLD_UNITS_H_

#include <cstdint>
#include <string>
#include <vector>

#include "sim/emu_controller.h"

/// Unit numbers a controller can hold: 0 to this less one.
int UnitSlots(const EmuController& c);
/// Lowest unit number not in use, or -1 when every slot is taken.
int FreeUnitNumber(const EmuController& c);
/// The serial number the firmware gives unit `number` of a controller.
std::string NewUnitSerial(const EmuController& c, int number);
/// Sets each node's capacity from its members' drives (the smallest member
/// times the data members of the node's type); returns the root's.
uint64_t FillCapacities(const EmuController& c, EmuUnitNode* node);
/// Ports of the drive members of a tree, depth first.
std::vector<int> TreePorts(const EmuUnitNode& node);
/// Puts the unit into the controller in number order and links its drives
/// to it; an exported unit that one of them carried is written over (gone).
/// Returns the unit as the controller now holds it.
EmuUnit& AddUnit(EmuController* c, EmuUnit unit);
/// Takes the unit away and frees its drives; false when there is none.
bool RemoveUnit(EmuController* c, int number);

#endif  // KQ_SIM_WORLD_UNITS_H_
