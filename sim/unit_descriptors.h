// A unit's tree as the R300 family's 20-byte configuration descriptors.
#ifndef KQ_SIM_UNIT_DESCRIPTORS_H_
#define KQ_SIM_UNIT_DESCRIPTORS_H_

#include "sim/emu_bytes.h"
#include "sim/emu_unit.h"

/// Size of one descriptor.
constexpr size_t kDescriptorSize = 20;

/// The descriptors of a unit, depth first, without an end marker.
Bytes EncodeDescriptors(const EmuUnit& unit);

#endif  // KQ_SIM_UNIT_DESCRIPTORS_H_
