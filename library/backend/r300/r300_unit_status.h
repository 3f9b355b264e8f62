// R300-family unit status and task progress, from the descriptor tree.
// Offers: r300_get_unit_status, r300_get_unit_percent_complete,
// rollup_unit_status (the RAID 10 / RAID 50 precedence, one step).
#ifndef KQ_LIBRARY_BACKEND_R300_R300_UNIT_STATUS_H_
#define KQ_LIBRARY_BACKEND_R300_R300_UNIT_STATUS_H_

#include <cstdint>

class KQ_R300BackendState;

/// Status byte of a unit, sub-unit, drive member or RAID-6 element (kind 11).
int r300_get_unit_status(const KQ_R300BackendState* be, uint32_t lo,
                         uint32_t hi, uint8_t* out);
/// Percent 0-100 of the running task of a unit, sub-unit, RAID-6 drive
/// member or element; RAID 10 / RAID 50 average over their sub-units.
int r300_get_unit_percent_complete(const KQ_R300BackendState* be,
                                   uint32_t lo, uint32_t hi, int32_t* out);
/// The roll-up result after one more sub-unit status.
uint8_t rollup_unit_status(uint8_t result, uint8_t sub_status);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_UNIT_STATUS_H_
