// Finding the descriptor that a unit, sub-unit, drive or RAID-6 element
// ID names inside a unit's descriptor list, and a LUN entry in its table.
// Offers: find_unit_descriptor, find_unit_descriptor_and_next,
// find_drive_position, find_unit_element, find_lun_entry.
// The walks read only the config buffer and never step past its last slot.
#ifndef KQ_LIBRARY_BACKEND_R300_UNIT_WALK_H_
#define KQ_LIBRARY_BACKEND_R300_UNIT_WALK_H_

#include <cstddef>
#include <cstdint>

#include "library/os/object_id.h"
#include "library/backend/r300/unit_descriptor.h"

/// The descriptor a unit or sub-unit ID (kind 2) or a drive ID (kind 3)
/// names; 0, or -1 with *out null when the list ends first or nothing
/// matches (record untouched). Another kind is library error 0x22.
int find_unit_descriptor(uint32_t id_lo, uint32_t id_hi,
                         const KQ_UnitConfig* config,
                         const KQ_UnitDescriptor** out);
/// As find_unit_descriptor; *next gets the descriptor after the found one.
int find_unit_descriptor_and_next(uint32_t id_lo, uint32_t id_hi,
                                  const KQ_UnitConfig* config,
                                  const KQ_UnitDescriptor** out,
                                  const KQ_UnitDescriptor** next);
/// As find_unit_descriptor; on success *position gets the unit or
/// sub-unit ID of the tree position where the drive was found.
int find_drive_position(uint32_t id_lo, uint32_t id_hi,
                        const KQ_UnitConfig* config,
                        const KQ_UnitDescriptor** out, KQ_ObjectId* position);
/// Element byte 2 of the ID among the root (first) descriptor and the
/// subunitCount descriptors after it; -1 with *out null when out of range.
int find_unit_element(uint32_t id_lo, uint32_t id_hi,
                      const KQ_UnitConfig* config,
                      const KQ_UnitDescriptor** out);
/// The entry at position byte 2 of the LUN ID among the first `count`;
/// -1 with *out null when there is none.
int find_lun_entry(uint32_t id_lo, uint32_t id_hi, const KQ_LunTable* table,
                   uint32_t count, const KQ_LunEntry** out);

/// Index of a descriptor inside its config, for span checks.
inline size_t descriptor_index(const KQ_UnitConfig* config,
                               const KQ_UnitDescriptor* d) {
  return static_cast<size_t>(d - config->d);
}
/// How many of the `wanted` descriptors after `d` lie inside the config.
inline size_t descriptors_after(const KQ_UnitConfig* config,
                                const KQ_UnitDescriptor* d, size_t wanted) {
  const size_t room = kUnitConfigSlots - 1 - descriptor_index(config, d);
  return wanted < room ? wanted : room;
}

/// The descriptor that carries the rebuild of RAID-6 member `id` below
/// `parent`: the one of the pair that names it, or, when the root is past
/// naming (it lost more members than it bears) and the member's own
/// descriptor rebuilds, the root with the unit's task. Null otherwise.
const KQ_UnitDescriptor* raid6_rebuild_descriptor(const KQ_UnitConfig* config,
                                                  const KQ_UnitDescriptor* parent,
                                                  uint32_t id_lo, uint32_t id_hi);

#endif  // KQ_LIBRARY_BACKEND_R300_UNIT_WALK_H_
