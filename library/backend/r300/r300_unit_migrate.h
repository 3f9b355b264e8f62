// Unit migration on the R300 families: what must change before the unit
// is reconfigured in place.
// Offers: r300_migrate_unit, r300_split_mirror_unit.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_UNIT_MIGRATE_H_
#define KQ_LIBRARY_BACKEND_R300_R300_UNIT_MIGRATE_H_

#include <cstdint>

#include "library/os/object_id.h"

class KQ_R300BackendState;

/// Migrates the unit (lo, hi) to `type` with `stripe` on `drives`, which
/// must hold all of the unit's drives. Refuses a migration that changes
/// nothing (0x5B) or drops a drive (0x69) before anything is sent; the
/// checks of a creation follow. 0, or -1.
int r300_migrate_unit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                      const KQ_ObjectIdList* drives, uint32_t type,
                      uint32_t stripe, uint8_t notify, uint32_t group);

/// Splits the mirror (lo, hi) into single units (0x50 for a unit that is
/// no mirror); the units the split made go to `out`, and with `notify` the
/// operating system learns of those it is to see. 0, or -1.
int r300_split_mirror_unit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                           uint8_t notify, KQ_ObjectIdList* out);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_UNIT_MIGRATE_H_
