// R100 drive maintenance: taking a drive offline and scanning an empty
// port.
#ifndef KQ_LIBRARY_BACKEND_R100_R100_DRIVE_MAINTENANCE_H_
#define KQ_LIBRARY_BACKEND_R100_R100_DRIVE_MAINTENANCE_H_

#include <cstdint>

#include "library/os/object_id.h"
#include "library/backend/r100/r100_backend_state.h"

int r100_remove_drive(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi);
/// A port that shows a drive (or cannot be read) is 0x17; otherwise the
/// port is scanned and its drive ID returned.
int r100_add_drive(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, KQ_ObjectId* out);

#endif  // KQ_LIBRARY_BACKEND_R100_R100_DRIVE_MAINTENANCE_H_
