// R300-family drive maintenance: taking a drive offline and scanning an
// empty port for a new one.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_DRIVE_MAINTENANCE_H_
#define KQ_LIBRARY_BACKEND_R300_R300_DRIVE_MAINTENANCE_H_

#include <cstdint>

#include "library/os/object_id.h"

class KQ_R300BackendState;

/// Takes the drive of a drive ID offline; the unit rules decide whether
/// it may go (0x2E, 0x14, 0x2F, 0x30, 0x38, 0x55).
int r300_remove_drive(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi);
/// Scans an empty port (0x17 when a drive is there); the drive ID when
/// one was found, else `out` is left as it was.
int r300_add_drive(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                   KQ_ObjectId* out);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_DRIVE_MAINTENANCE_H_
