#include "library/backend/r300/r300_unit_params.h"

#include <cstring>

#include "library/backend/r300/param_access.h"
#include "library/backend/r300/r300_unit_tree.h"
#include "library/backend/r300/unit_config.h"
#include "library/backend/r300/unit_walk.h"
#include "library/messages/last_error.h"
#include "library/os/byte_order.h"
#include "library/os/id_codec.h"

namespace {

// One unit-table parameter of the ID's unit, sent to its controller.
int GetUnitParam(const KQ_R300BackendState* be, const KQ_ObjectId& id,
                 uint32_t param, void* buf, uint32_t size) {
  const KQ_ObjectId c = controller_of(id);
  return get_param(be, c.lo(), c.hi(), buf, size, unit_table(c), param,
                   unit_param_size(param));
}

// A one-byte unit parameter; a failed read leaves the output alone.
int GetUnitByte(const KQ_R300BackendState* be, const KQ_ObjectId& id,
                uint32_t param, uint8_t* out) {
  uint8_t value = 0;
  if (GetUnitParam(be, id, param, &value, sizeof value) != 0) return -1;
  *out = value;
  return 0;
}

// 1 when the bit of a one-byte unit parameter is as wanted (set or
// clear), else 0.
int GetUnitBit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
               uint32_t param, uint8_t bit, bool set, uint8_t* out) {
  uint8_t value = 0;
  if (GetUnitByte(be, KQ_ObjectId::FromWords(lo, hi), param, &value) != 0) {
    return -1;
  }
  *out = ((value & bit) != 0) == set ? 1 : 0;
  return 0;
}

int GetCapacityParam(const KQ_R300BackendState* be, const KQ_ObjectId& id,
                     uint32_t param, uint64_t* out) {
  uint8_t value[8] = {};
  if (GetUnitParam(be, id, param, value, sizeof value) != 0) return -1;
  *out = load_le(value, 8);
  return 0;
}

bool Troubled(uint8_t status) {
  return status == kStatusDegraded || status == kStatusRebuilding;
}

}  // namespace

int r300_get_unit_capacity(const KQ_R300BackendState* be, uint32_t lo,
                           uint32_t hi, uint64_t* out) {
  const KQ_ObjectId id = KQ_ObjectId::FromWords(lo, hi);
  if (id_depth(id) == 1) return GetCapacityParam(be, id, 12, out);
  KQ_UnitConfig config;
  const KQ_UnitDescriptor* node = nullptr;
  if (read_unit_config(be, lo, hi, &config) != 0) return -1;
  // A sub-unit that is not there has no capacity to report.
  if (find_unit_descriptor(lo, hi, &config, &node) != 0 ||
      node->configType == kConfigEnd) {
    return record_library_error(0x16);
  }
  if (config.d[0].configType == kConfigMigrating && id_depth(id) == 2) {
    if (id.bytes[5] == 0) return GetCapacityParam(be, id, 12, out);
    if (id.bytes[5] == 1) return GetCapacityParam(be, id, 19, out);
  }
  *out = node->value12;
  return 0;
}

int r300_get_unit_flags(const KQ_R300BackendState* be, uint32_t lo,
                        uint32_t hi, uint8_t* out) {
  const KQ_ObjectId id = KQ_ObjectId::FromWords(lo, hi);
  if (id_depth(id) != 1) {
    *out = 0x7F;
    return 0;
  }
  return GetUnitByte(be, id, 3, out);
}

int r300_get_unit_write_cache(const KQ_R300BackendState* be, uint32_t lo,
                              uint32_t hi, uint8_t* out) {
  return GetUnitBit(be, lo, hi, 13, 0x04, true, out);
}

int r300_get_unit_policy_bit0_off(const KQ_R300BackendState* be, uint32_t lo,
                                  uint32_t hi, uint8_t* out) {
  return GetUnitBit(be, lo, hi, 13, 0x01, false, out);
}

int r300_get_unit_lun_count(const KQ_R300BackendState* be, uint32_t lo,
                            uint32_t hi, uint32_t* out) {
  uint8_t value = 0;
  if (GetUnitByte(be, KQ_ObjectId::FromWords(lo, hi), 16, &value) != 0) {
    return -1;
  }
  *out = value;
  return 0;
}

int r300_get_unit_lun_count_checked(const KQ_R300BackendState* be, uint32_t lo,
                                    uint32_t hi, uint8_t* out) {
  return get_unit_lun_count_param(be, lo, hi, out);
}

int r300_get_unit_queuing(const KQ_R300BackendState* be, uint32_t lo,
                          uint32_t hi, uint8_t* out) {
  return GetUnitParam(be, KQ_ObjectId::FromWords(lo, hi), 20, out, 1);
}

int r300_set_unit_queuing(const KQ_R300BackendState* be, uint32_t lo,
                          uint32_t hi, uint32_t value) {
  const KQ_ObjectId c = controller_of(KQ_ObjectId::FromWords(lo, hi));
  const uint8_t byte = static_cast<uint8_t>(value);
  return set_param(be, c.lo(), c.hi(), &byte, sizeof byte, unit_table(c), 20,
                   unit_param_size(20));
}

int r300_get_raid6_rebuild_info(const KQ_R300BackendState* be, uint32_t lo,
                                uint32_t hi, KQ_Raid6RebuildInfo* out) {
  KQ_Raid6RebuildInfo info;
  std::memset(&info, 0xFF, sizeof info);
  info.unit_status = kStatusUnknown;
  info.extra_status = kStatusUnknown;
  uint32_t type = 0;
  if (r300_get_unit_type(be, lo, hi, &type) != 0 || type != kConfigRaid6) {
    return -1;
  }
  KQ_UnitConfig config;
  const KQ_UnitDescriptor* node = nullptr;
  const KQ_UnitDescriptor* next = nullptr;
  if (read_unit_config(be, lo, hi, &config) != 0 ||
      find_unit_descriptor_and_next(lo, hi, &config, &node, &next) != 0) {
    return -1;
  }
  const uint8_t controller = id_controller(lo);
  if (node->configType == kConfigRaid6) {
    info.unit_status = node->status;
    if (Troubled(node->status)) {
      make_drive_id(controller, node->port, &info.unit_drive);
    }
  }
  if (next->configType == kConfigRaid6Extra) {
    info.extra_status = next->status;
    if (Troubled(next->status)) {
      make_drive_id(controller, next->port, &info.extra_drive);
    }
  }
  *out = info;
  return 0;
}
