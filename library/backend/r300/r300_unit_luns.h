// R300-family LUNs (volumes) of a unit and the RAID-6 element lists
// (architecture codes 6 and 8).
// Offers: r300_get_unit_lun_list, r300_get_lun_capacity,
// r300_get_lun_attribute, r300_get_unit_parity_list,
// r300_get_unit_parity_count.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_UNIT_LUNS_H_
#define KQ_LIBRARY_BACKEND_R300_R300_UNIT_LUNS_H_

#include <cstdint>

#include "library/os/object_id.h"

class KQ_R300BackendState;

/// Most LUNs a list names.
constexpr int32_t kMaxLunsListed = 64;

/// LUN IDs (kind 12, byte 2 the position) of the entries in use; 0x6B
/// when the unit has no LUNs.
int r300_get_unit_lun_list(const KQ_R300BackendState* be, uint32_t lo,
                           uint32_t hi, KQ_ObjectIdList* out);
/// Sectors of one LUN; 0x6C when its entry is absent or not in use.
int r300_get_lun_capacity(const KQ_R300BackendState* be, uint32_t lo,
                          uint32_t hi, uint64_t* out);
/// The lunFlags byte of one LUN; 0x6C as above.
int r300_get_lun_attribute(const KQ_R300BackendState* be, uint32_t lo,
                           uint32_t hi, uint8_t* out);
/// Element IDs (kind 11, byte 2 the index) of a RAID-6 unit: index 0 and
/// every type-48 descriptor after the root; another type is 0x02.
int r300_get_unit_parity_list(const KQ_R300BackendState* be, uint32_t lo,
                              uint32_t hi, KQ_ObjectIdList* out);
/// The count of r300_get_unit_parity_list.
int r300_get_unit_parity_count(const KQ_R300BackendState* be, uint32_t lo,
                               uint32_t hi, uint32_t* out);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_UNIT_LUNS_H_
