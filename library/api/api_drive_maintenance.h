// Public entry points of drive maintenance.
#ifndef KQ_LIBRARY_API_API_DRIVE_MAINTENANCE_H_
#define KQ_LIBRARY_API_API_DRIVE_MAINTENANCE_H_

#include <cstdint>

#include "library/os/object_id.h"

/// Takes the drive on the port offline.
int remove_drive(uint32_t id_lo, uint32_t id_hi);
/// Scans an empty port; the new drive's ID goes to `out`.
int add_drive(uint32_t id_lo, uint32_t id_hi, KQ_ObjectId* out);

#endif  // KQ_LIBRARY_API_API_DRIVE_MAINTENANCE_H_
