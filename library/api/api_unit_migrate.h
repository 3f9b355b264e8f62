// Public entry points that migrate a unit or split a mirror.
// Offers: migrate_unit, split_mirror_unit.
#ifndef KQ_LIBRARY_API_API_UNIT_MIGRATE_H_
#define KQ_LIBRARY_API_API_UNIT_MIGRATE_H_

#include <cstdint>

#include "library/os/object_id.h"

/// Starts the migration of unit (id_lo, id_hi) to `type` with `stripe` on
/// `drives` (all of the unit's drives and those added), `group` drives per
/// sub-unit; the R300 families only. 0, or -1 with the last-error record
/// saying why.
int migrate_unit(uint32_t id_lo, uint32_t id_hi, const KQ_ObjectIdList* drives,
                 uint32_t type, uint32_t stripe, uint8_t notify, uint32_t group);

/// Splits the mirror (id_lo, id_hi) into single units; the units made go
/// to `out`. The R300 families only. 0, or -1 (0x50: not a mirror).
int split_mirror_unit(uint32_t id_lo, uint32_t id_hi, uint8_t notify, KQ_ObjectIdList* out);

#endif  // KQ_LIBRARY_API_API_UNIT_MIGRATE_H_
