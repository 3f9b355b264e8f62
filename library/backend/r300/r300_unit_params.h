// R300-family per-unit attributes of the unit table 0x300 + unit.
// Offers: r300_get_unit_capacity, r300_get_unit_flags,
// r300_get_unit_write_cache, r300_get_unit_policy_bit0_off,
// r300_get_unit_lun_count, r300_get_unit_lun_count_checked,
// r300_get_unit_queuing, r300_set_unit_queuing,
// r300_get_raid6_rebuild_info (also r300_get_unit_raid6_status) and
// KQ_Raid6RebuildInfo.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_UNIT_PARAMS_H_
#define KQ_LIBRARY_BACKEND_R300_R300_UNIT_PARAMS_H_

#include <cstdint>

#include "library/os/object_id.h"

class KQ_R300BackendState;

/// What the rebuild, verify and removal routines learn of a RAID-6 unit.
struct KQ_Raid6RebuildInfo {
  uint8_t unit_status;     // the type-7 descriptor's, 0x11 when not set
  KQ_ObjectId unit_drive;  // member it names when degraded or rebuilding
  uint8_t extra_status;    // the type-48 descriptor after it
  KQ_ObjectId extra_drive;
  uint8_t unused[2];
};
static_assert(sizeof(KQ_Raid6RebuildInfo) == 20, "record layout");

/// Blocks of a unit (parameter 12), of a migration's source (12) or
/// destination (19), or of a sub-unit (its descriptor).
int r300_get_unit_capacity(const KQ_R300BackendState* be, uint32_t lo,
                           uint32_t hi, uint64_t* out);
/// Parameter 3 for a unit; 0x7F for any deeper ID, without a request.
int r300_get_unit_flags(const KQ_R300BackendState* be, uint32_t lo,
                        uint32_t hi, uint8_t* out);
/// 1 when bit 2 of parameter 13 is set.
int r300_get_unit_write_cache(const KQ_R300BackendState* be, uint32_t lo,
                              uint32_t hi, uint8_t* out);
/// 1 when bit 0 of parameter 13 is clear.
int r300_get_unit_policy_bit0_off(const KQ_R300BackendState* be, uint32_t lo,
                                  uint32_t hi, uint8_t* out);
/// Parameter 16.
int r300_get_unit_lun_count(const KQ_R300BackendState* be, uint32_t lo,
                            uint32_t hi, uint32_t* out);
/// Parameter 16 of a unit the presence map shows, else 0x3F.
int r300_get_unit_lun_count_checked(const KQ_R300BackendState* be, uint32_t lo,
                                    uint32_t hi, uint8_t* out);
/// Parameter 20, read straight into the caller's byte.
int r300_get_unit_queuing(const KQ_R300BackendState* be, uint32_t lo,
                          uint32_t hi, uint8_t* out);
/// Writes the low byte of the value to parameter 20.
int r300_set_unit_queuing(const KQ_R300BackendState* be, uint32_t lo,
                          uint32_t hi, uint32_t value);
/// Statuses and named members of a RAID-6 unit's two first descriptors.
int r300_get_raid6_rebuild_info(const KQ_R300BackendState* be, uint32_t lo,
                                uint32_t hi, KQ_Raid6RebuildInfo* out);

/// The same record under the name the maintenance routines use.
inline int r300_get_unit_raid6_status(const KQ_R300BackendState* be,
                                      uint32_t lo, uint32_t hi,
                                      KQ_Raid6RebuildInfo* out) {
  return r300_get_raid6_rebuild_info(be, lo, hi, out);
}

#endif  // KQ_LIBRARY_BACKEND_R300_R300_UNIT_PARAMS_H_
