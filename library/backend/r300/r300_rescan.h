// R300-family import of the units on drives and the controller rescan.
// Offers: r300_import_units, r300_rescan_present_drives,
// r300_rescan_controller.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_RESCAN_H_
#define KQ_LIBRARY_BACKEND_R300_R300_RESCAN_H_

#include <cstdint>

#include "library/os/object_id.h"

class KQ_R300BackendState;

/// Brings the units on the listed drives into the configuration; the new
/// units (CBODs aside) go to `out`, and with `notify` those the operating
/// system should see are made known to it.
int r300_import_units(const KQ_R300BackendState* be, const KQ_ObjectIdList* drives,
                      uint8_t notify, KQ_ObjectIdList* out);
/// Scans the ports of the drives present; the result is not used.
int r300_rescan_present_drives(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi);
/// Drops units whose drives are gone, takes in new drives and imports the
/// units on them: the new units and the new drives of no new unit.
int r300_rescan_controller(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                           uint8_t notify, KQ_ObjectIdList* units, KQ_ObjectIdList* drives);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_RESCAN_H_
