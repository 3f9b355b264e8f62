// Reading a unit's descriptor list and LUN table from the controller.
// Offers: read_unit_config, read_unit_lun_table, unit_descriptor_exists,
// subunit_exists, unit_param_size, get_unit_param / set_unit_param, and
// the small ID helpers of the unit routines (id_depth, member_index,
// child_id, parent_id).
#ifndef KQ_LIBRARY_BACKEND_R300_UNIT_CONFIG_H_
#define KQ_LIBRARY_BACKEND_R300_UNIT_CONFIG_H_

#include <cstdint>

#include "library/os/object_id.h"
#include "library/backend/r300/unit_descriptor.h"

class KQ_R300BackendState;

/// The descriptor list of the unit in byte 4 of the ID. 0x3F when the unit
/// is not present; a list longer than 98 descriptors is cut to 98.
int read_unit_config(const KQ_R300BackendState* backend, uint32_t id_lo,
                     uint32_t id_hi, KQ_UnitConfig* out);
/// The LUN table of the unit; *count (may be null) gets parameter 16.
/// 0x3F when the unit is not present; at most 65 entries are read.
int read_unit_lun_table(const KQ_R300BackendState* backend, uint32_t id_lo,
                        uint32_t id_hi, KQ_LunTable* out, uint8_t* count);
/// 0 when the unit's list holds the ID's descriptor, else -1.
int unit_descriptor_exists(const KQ_R300BackendState* backend,
                           uint32_t id_lo, uint32_t id_hi);
/// 1 when child `index` of the unit or sub-unit ID exists, else 0.
int subunit_exists(const KQ_R300BackendState* backend, uint32_t id_lo,
                   uint32_t id_hi, uint32_t index);

/// Expected size of a parameter of the unit table.
uint32_t unit_param_size(uint32_t param);
/// GET_PARAM / SET_PARAM of a parameter of the ID's unit table, with its
/// expected size, sent to the ID's controller. 0 or -1.
int get_unit_param(const KQ_R300BackendState* backend, uint32_t id_lo, uint32_t id_hi,
                   uint32_t param, void* buf, uint32_t size);
int set_unit_param(const KQ_R300BackendState* backend, uint32_t id_lo, uint32_t id_hi,
                   uint32_t param, const void* buf, uint32_t size);
/// Table ID of the ID's unit (byte 4).
inline uint32_t unit_table(const KQ_ObjectId& id) {
  return 0x300 + id.bytes[4];
}
/// The ID with its kind byte set to 1: the requests go to its controller.
inline KQ_ObjectId controller_of(KQ_ObjectId id) {
  id.bytes[0] = kKindController;
  return id;
}
/// Depth of a unit ID (byte 3).
inline uint8_t id_depth(const KQ_ObjectId& id) { return id.bytes[3]; }
/// Index at the ID's last level (byte 3 + depth), 0xFF when out of range.
inline uint8_t member_index(const KQ_ObjectId& id) {
  const uint8_t depth = id.bytes[3];
  return depth >= 1 && depth <= 4 ? id.bytes[3 + depth] : 0xFF;
}
/// The ID one level deeper with the given index; false at depth 4.
bool child_id(const KQ_ObjectId& id, uint8_t index, KQ_ObjectId* child);
/// The ID one level up; false at depth 1 or below.
bool parent_id(const KQ_ObjectId& id, KQ_ObjectId* parent);

#endif  // KQ_LIBRARY_BACKEND_R300_UNIT_CONFIG_H_
