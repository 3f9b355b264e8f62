// Controller counts summed over the unit and drive lists of the R300
// families, from this back-end's own list reads.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_CONTROLLER_SUMS_H_
#define KQ_LIBRARY_BACKEND_R300_R300_CONTROLLER_SUMS_H_

#include <cstdint>

#include "library/backend/r300/r300_backend_state.h"

/// Drives in units: the sum of the units' drive-list counts.
int r300_get_controller_active_drive_count(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                           uint32_t* out);
/// The sum of the drives' connection counts.
int r300_get_controller_connection_count(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                         uint32_t* out);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_CONTROLLER_SUMS_H_
