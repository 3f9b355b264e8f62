// The members of a RAID-6 unit as its own descriptor and the type-48
// descriptors after it name them (architecture codes 6 and 8).
// Offers: r300_get_unit_raid6_member_list, r300_get_unit_member_drive_id.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_RAID6_MEMBERS_H_
#define KQ_LIBRARY_BACKEND_R300_R300_RAID6_MEMBERS_H_

#include <cstdint>

#include "library/os/object_id.h"

class KQ_R300BackendState;

/// Unit IDs of a RAID-6 unit's descriptors, byte 2 the index among them:
/// 0 for the unit's own and one for each type-48 descriptor; the places
/// of get_unit_parity_list. Another type is 0x02.
int r300_get_unit_raid6_member_list(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    KQ_ObjectIdList* out);
/// The drive of the member that descriptor byte 2 of the ID (0 when it is
/// 0xFF) names while it is degraded, rebuilding or recovering. 0x02 for a
/// descriptor of another type, 0x31 for one that names no member in
/// trouble, 0x09 for an index past the unit's descriptors.
int r300_get_unit_member_drive_id(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                  KQ_ObjectId* out);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_RAID6_MEMBERS_H_
