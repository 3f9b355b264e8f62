// Where a drive new to a port sits: on a phy of its own or in an enclosure
// slot, so that the port, phy and slot tables of the controller agree.
#ifndef KQ_SIM_DRIVE_PLACEMENT_H_
#define KQ_SIM_DRIVE_PLACEMENT_H_

#include "sim/emu_controller.h"

/// Places the drive for port `d->port`, which the controller does not hold
/// yet. A controller without phys takes it directly, on no phy. One with
/// phys puts it in the enclosure slot numbered as its port when that is
/// free, else directly on a phy no drive outside an enclosure is on (the
/// port's own first), else in any free slot. A drive in a slot is a SAS
/// drive, as the emulated enclosures hold, and names the port's own phy; a
/// direct drive takes the kind its phy reports (a phy that reports nothing
/// takes the drive's); the slot takes its port.
/// False when nothing is free: the drive and the controller stay as they were.
bool PlaceDrive(EmuController* c, EmuDrive* d);

#endif  // KQ_SIM_DRIVE_PLACEMENT_H_
