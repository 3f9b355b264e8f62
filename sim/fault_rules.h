// Looks up and uses up the faults a world injects.
#ifndef KQ_SIM_FAULT_RULES_H_
#define KQ_SIM_FAULT_RULES_H_

#include "sim/firmware_call.h"
#include "sim/world.h"

/// An errno (EBUSY, ENOMEM, or the one set) to answer an ioctl with, or 0.
int TakeErrnoFault(World& world, int host);
/// A driver status to answer a control code with, or 0.
int TakeDriverStatusFault(World& world, int host, int control);
/// True when a firmware error is injected for this command; fills error.
bool TakeFirmwareFault(World& world, const FirmwareCall& call, FirmwareError* error);

#endif  // KQ_SIM_FAULT_RULES_H_
