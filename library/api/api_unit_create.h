// Public entry points that create units.
// Offers: create_unit, create_unit_with_group, create_unit_with_volume_size,
// create_unit_with_group_and_volume_size.
// Each returns 0 with the new unit's ID, or -1 with the last-error record
// saying why. The controller is that of the list's first drive.
#ifndef KQ_LIBRARY_API_API_UNIT_CREATE_H_
#define KQ_LIBRARY_API_API_UNIT_CREATE_H_

#include <cstdint>

#include "library/os/object_id.h"

/// A unit of `type` on the listed drives; `notify` tells the operating
/// system of it.
int create_unit(const KQ_ObjectIdList* drives, uint32_t type, uint32_t stripe,
                uint8_t notify, KQ_ObjectId* unit);
/// As create_unit, with the drives per sub-unit (RAID 50).
int create_unit_with_group(const KQ_ObjectIdList* drives, uint32_t type,
                           uint32_t stripe, uint8_t notify, KQ_ObjectId* unit,
                           uint32_t group);
/// As create_unit, with a first volume of `v0` KB (0: none).
int create_unit_with_volume_size(const KQ_ObjectIdList* drives, uint32_t type,
                                 uint32_t stripe, uint8_t notify,
                                 KQ_ObjectId* unit, uint64_t v0);
/// Both of the above.
int create_unit_with_group_and_volume_size(const KQ_ObjectIdList* drives,
                                           uint32_t type, uint32_t stripe,
                                           uint8_t notify, KQ_ObjectId* unit,
                                           uint32_t group, uint64_t v0);

#endif  // KQ_LIBRARY_API_API_UNIT_CREATE_H_
