#include "library/backend/r300/unit_config.h"

#include <cstring>

#include "library/backend/r300/param_access.h"
#include "library/backend/r300/unit_walk.h"
#include "library/messages/last_error.h"
#include "library/os/byte_order.h"
#include "library/os/expected_size_table.h"

namespace {

bool UnitPresent(const KQ_R300BackendState* backend, const KQ_ObjectId& c,
                 uint8_t unit) {
  return unit_present(backend, c.lo(), c.hi(), unit) != 0;
}

}  // namespace

uint32_t unit_param_size(uint32_t param) {
  return expected_size(KQ_SizeTableUser::kR300, kTableUnitBase, param);
}

int get_unit_param(const KQ_R300BackendState* backend, uint32_t id_lo, uint32_t id_hi,
                   uint32_t param, void* buf, uint32_t size) {
  const KQ_ObjectId id = KQ_ObjectId::FromWords(id_lo, id_hi);
  const KQ_ObjectId c = controller_of(id);
  return get_param(backend, c.lo(), c.hi(), buf, size, unit_table(id), param,
                   unit_param_size(param));
}

int set_unit_param(const KQ_R300BackendState* backend, uint32_t id_lo, uint32_t id_hi,
                   uint32_t param, const void* buf, uint32_t size) {
  const KQ_ObjectId id = KQ_ObjectId::FromWords(id_lo, id_hi);
  const KQ_ObjectId c = controller_of(id);
  return set_param(backend, c.lo(), c.hi(), buf, size, unit_table(id), param,
                   unit_param_size(param));
}

bool child_id(const KQ_ObjectId& id, uint8_t index, KQ_ObjectId* child) {
  const uint8_t depth = id.bytes[3];
  if (depth < 1 || depth >= 4) return false;
  *child = id;
  child->bytes[3] = static_cast<uint8_t>(depth + 1);
  child->bytes[4 + depth] = index;
  return true;
}

bool parent_id(const KQ_ObjectId& id, KQ_ObjectId* parent) {
  const uint8_t depth = id.bytes[3];
  if (depth < 2 || depth > 4) return false;
  *parent = id;
  for (int level = depth; level <= 4; ++level) parent->bytes[3 + level] = 0xFF;
  parent->bytes[3] = static_cast<uint8_t>(depth - 1);
  return true;
}

int read_unit_config(const KQ_R300BackendState* backend, uint32_t id_lo,
                     uint32_t id_hi, KQ_UnitConfig* out) {
  const KQ_ObjectId c = controller_of(KQ_ObjectId::FromWords(id_lo, id_hi));
  const uint8_t unit = c.bytes[4];
  if (!UnitPresent(backend, c, unit)) return record_library_error(0x3F);

  uint8_t raw[sizeof(KQ_UnitConfig)];
  std::memset(raw, 0xFF, sizeof raw);
  const uint32_t table = unit_table(c);
  uint8_t count_bytes[2] = {};
  uint8_t size = 0;
  if (get_param(backend, c.lo(), c.hi(), count_bytes, sizeof count_bytes,
                table, 9, unit_param_size(9)) != 0 ||
      get_param(backend, c.lo(), c.hi(), &size, sizeof size, table, 10,
                unit_param_size(10)) != 0) {
    return -1;
  }
  uint32_t count = load_le16(count_bytes);
  // The end marker must still fit behind the last descriptor: a longer
  // list is cut to what the buffer holds.
  if (count > kUnitConfigMaxDescriptors) count = kUnitConfigMaxDescriptors;
  uint32_t wanted = count * size;
  const uint32_t room = kUnitConfigMaxDescriptors * sizeof(KQ_UnitDescriptor);
  if (wanted > room) wanted = room;
  if (wanted > 0) {
    // get_param clears its destination, so read into a copy of the 0xFF
    // fill and keep the fill behind the bytes that came back.
    uint8_t got[sizeof(KQ_UnitConfig)];
    if (get_param(backend, c.lo(), c.hi(), got, wanted, table, 11, wanted) !=
        0) {
      return -1;
    }
    std::memcpy(raw, got, wanted);
  }
  std::memset(raw + count * sizeof(KQ_UnitDescriptor), 0xFF, 4);

  for (uint32_t i = 0; i < kUnitConfigSlots; ++i) {
    const uint8_t* at = raw + i * sizeof(KQ_UnitDescriptor);
    KQ_UnitDescriptor& d = out->d[i];
    std::memcpy(&d, at, sizeof d);
    d.progress = load_le16(at + 6);
    d.value8 = load_le32(at + 8);
    d.value12 = load_le32(at + 12);
    d.reserved16 = load_le16(at + 16);
  }
  return 0;
}

int read_unit_lun_table(const KQ_R300BackendState* backend, uint32_t id_lo,
                        uint32_t id_hi, KQ_LunTable* out, uint8_t* count) {
  const KQ_ObjectId c = controller_of(KQ_ObjectId::FromWords(id_lo, id_hi));
  const uint8_t unit = c.bytes[4];
  if (!UnitPresent(backend, c, unit)) return record_library_error(0x3F);

  uint8_t raw[sizeof(KQ_LunTable)];
  std::memset(raw, 0xFF, sizeof raw);
  const uint32_t table = unit_table(c);
  uint8_t luns = 0;
  uint8_t unused[2] = {};
  if (get_param(backend, c.lo(), c.hi(), &luns, sizeof luns, table, 16,
                unit_param_size(16)) != 0 ||
      get_param(backend, c.lo(), c.hi(), unused, sizeof unused, table, 24,
                unit_param_size(24)) != 0) {
    return -1;
  }
  // Never more entries than the table has room for.
  const uint32_t entries = luns < kLunTableSlots ? luns : kLunTableSlots;
  const uint32_t wanted = entries * sizeof(KQ_LunEntry);
  if (wanted > 0) {
    uint8_t got[sizeof(KQ_LunTable)];
    if (get_param(backend, c.lo(), c.hi(), got, wanted, table, 25, wanted) !=
        0) {
      return -1;
    }
    std::memcpy(raw, got, wanted);
  }
  for (uint32_t i = 0; i < kLunTableSlots; ++i) {
    const uint8_t* at = raw + i * sizeof(KQ_LunEntry);
    KQ_LunEntry& e = out->e[i];
    std::memcpy(&e, at, 4);
    e.value4 = load_le32(at + 4);
    e.value8 = load_le32(at + 8);
    e.sectors_lo = load_le32(at + 12);
    e.sectors_hi = load_le32(at + 16);
  }
  if (count != nullptr) *count = luns;
  return 0;
}

int unit_descriptor_exists(const KQ_R300BackendState* backend,
                           uint32_t id_lo, uint32_t id_hi) {
  KQ_UnitConfig config;
  const KQ_UnitDescriptor* found = nullptr;
  if (read_unit_config(backend, id_lo, id_hi, &config) != 0) return -1;
  return find_unit_descriptor(id_lo, id_hi, &config, &found) == 0 ? 0 : -1;
}

int subunit_exists(const KQ_R300BackendState* backend, uint32_t id_lo,
                   uint32_t id_hi, uint32_t index) {
  const KQ_ObjectId id = KQ_ObjectId::FromWords(id_lo, id_hi);
  if (id_depth(id) > 3) return 0;
  KQ_ObjectId child;
  if (!child_id(id, static_cast<uint8_t>(index), &child)) return 0;
  return unit_descriptor_exists(backend, child.lo(), child.hi()) == 0 ? 1 : 0;
}
