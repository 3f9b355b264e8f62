// R100 import of the units on drives and the controller rescan.
#ifndef KQ_LIBRARY_BACKEND_R100_R100_RESCAN_H_
#define KQ_LIBRARY_BACKEND_R100_R100_RESCAN_H_

#include <cstdint>

#include "library/os/object_id.h"
#include "library/backend/r100/r100_backend_state.h"

/// Imports the units on the listed drives, one port at a time; the new
/// units go to `out`.
int r100_import_units(const KQ_R100BackendState* be, const KQ_ObjectIdList* drives,
                      uint8_t notify, KQ_ObjectIdList* out);
/// Scans the empty ports and imports each new drive's unit; always 0.
int r100_rescan_controller(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                           uint8_t notify, KQ_ObjectIdList* units, KQ_ObjectIdList* drives);

#endif  // KQ_LIBRARY_BACKEND_R100_R100_RESCAN_H_
