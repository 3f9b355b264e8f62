// R300-family unit lists and unit types, read from the descriptor lists.
// Offers: r300_get_unit_list, r300_get_subunit_list, r300_get_subunit_count,
// r300_get_unit_type.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_UNIT_TREE_H_
#define KQ_LIBRARY_BACKEND_R300_R300_UNIT_TREE_H_

#include <cstdint>

#include "library/os/object_id.h"

class KQ_R300BackendState;

/// Depth-1 IDs of the units 0-31 the presence map marks; never fails.
int r300_get_unit_list(const KQ_R300BackendState* be, uint32_t lo,
                       uint32_t hi, KQ_ObjectIdList* out);
/// IDs of the children 0, 1, ... of a unit or sub-unit, up to the first
/// missing one (at most 32); never fails.
int r300_get_subunit_list(const KQ_R300BackendState* be, uint32_t lo,
                          uint32_t hi, KQ_ObjectIdList* out);
/// The count of r300_get_subunit_list.
int r300_get_subunit_count(const KQ_R300BackendState* be, uint32_t lo,
                           uint32_t hi, uint32_t* out);
/// The node's configuration type; a stripe (type 0) is told by its first
/// child: a mirror makes RAID 10 (6), a RAID 5 makes RAID 50 (8).
int r300_get_unit_type(const KQ_R300BackendState* be, uint32_t lo,
                       uint32_t hi, uint32_t* out);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_UNIT_TREE_H_
