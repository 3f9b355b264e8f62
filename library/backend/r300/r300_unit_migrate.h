// Unit migration on the R300 families: what must change before the unit
// is reconfigured in place.
// Offers: r300_migrate_unit.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_UNIT_MIGRATE_H_
#define KQ_LIBRARY_BACKEND_R300_R300_UNIT_MIGRATE_H_

#include <cstdint>

#include "library/api/object_id.h"

class KQ_R300BackendState;

/// Migrates the unit (lo, hi) to `type` with `stripe` on `drives`, which
/// must hold all of the unit's drives. Refuses a migration that changes
/// nothing (0x5B) or drops a drive (0x69) before anything is sent; the
/// checks of a creation follow. 0, or -1.
int r300_migrate_unit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                      const KQ_ObjectIdList* drives, uint32_t type,
                      uint32_t stripe, uint8_t notify, uint32_t group);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_UNIT_MIGRATE_H_
