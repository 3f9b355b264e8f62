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

/// Adds an odd answer; one for the same host, table and parameter is replaced.
void AddParamAnswer(World& world, const EmuParamAnswer& answer);
/// True when an odd answer is injected for this parameter read; fills value
/// with `size` bytes.
bool TakeParamAnswer(World& world, int host, unsigned table, unsigned param, size_t size,
                     Bytes* value);

#endif  // KQ_SIM_FAULT_RULES_H_
