#include "library/backend/r300/r300_unit_luns.h"

#include "library/backend/r300/r300_unit_tree.h"
#include "library/backend/r300/unit_config.h"
#include "library/backend/r300/unit_walk.h"
#include "library/messages/last_error.h"

namespace {

int FindLun(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
            KQ_LunTable* table, const KQ_LunEntry** entry) {
  uint8_t count = 0;
  if (read_unit_lun_table(be, lo, hi, table, &count) != 0) return -1;
  if (find_lun_entry(lo, hi, table, count, entry) != 0 ||
      (*entry)->state != kLunInUse) {
    return record_library_error(0x6C);
  }
  return 0;
}

}  // namespace

int r300_get_unit_lun_list(const KQ_R300BackendState* be, uint32_t lo,
                           uint32_t hi, KQ_ObjectIdList* out) {
  KQ_LunTable table;
  uint8_t count = 0;
  if (read_unit_lun_table(be, lo, hi, &table, &count) != 0) return -1;
  if (count == 0) return record_library_error(0x6B);
  const int32_t listed = count < kMaxLunsListed ? count : kMaxLunsListed;
  KQ_ObjectIdList list;
  reset_id_list(&list);
  for (int32_t i = 0; i < listed; ++i) {
    if (table.e[i].state != kLunInUse) continue;
    KQ_ObjectId id = KQ_ObjectId::FromWords(lo, hi);
    id.bytes[0] = kKindLun;
    id.bytes[2] = static_cast<uint8_t>(i);
    append_id(&list, id);
  }
  *out = list;
  return 0;
}

int r300_get_lun_capacity(const KQ_R300BackendState* be, uint32_t lo,
                          uint32_t hi, uint64_t* out) {
  KQ_LunTable table;
  const KQ_LunEntry* entry = nullptr;
  if (FindLun(be, lo, hi, &table, &entry) != 0) return -1;
  *out = entry->sectors();
  return 0;
}

int r300_get_lun_attribute(const KQ_R300BackendState* be, uint32_t lo,
                           uint32_t hi, uint8_t* out) {
  KQ_LunTable table;
  const KQ_LunEntry* entry = nullptr;
  if (FindLun(be, lo, hi, &table, &entry) != 0) return -1;
  *out = entry->lunFlags;
  return 0;
}

int r300_get_unit_parity_list(const KQ_R300BackendState* be, uint32_t lo,
                              uint32_t hi, KQ_ObjectIdList* out) {
  uint32_t type = 0;
  if (r300_get_unit_type(be, lo, hi, &type) != 0) return -1;
  if (type != kConfigRaid6) return record_library_error(0x02);
  KQ_UnitConfig config;
  const KQ_UnitDescriptor* node = nullptr;
  if (read_unit_config(be, lo, hi, &config) != 0 ||
      find_unit_descriptor(lo, hi, &config, &node) != 0) {
    return -1;
  }
  KQ_ObjectIdList list;
  reset_id_list(&list);
  KQ_ObjectId element = KQ_ObjectId::FromWords(lo, hi);
  element.bytes[0] = kKindRaid6Parity;
  element.bytes[2] = 0;
  append_id(&list, element);
  const size_t span = descriptors_after(&config, node, node->subunitCount);
  for (size_t i = 1; i <= span; ++i) {
    if (node[i].configType != kConfigRaid6Extra) continue;
    element.bytes[2] = static_cast<uint8_t>(i);
    append_id(&list, element);
  }
  *out = list;
  return 0;
}

int r300_get_unit_parity_count(const KQ_R300BackendState* be, uint32_t lo,
                               uint32_t hi, uint32_t* out) {
  KQ_ObjectIdList list;
  if (r300_get_unit_parity_list(be, lo, hi, &list) != 0) return -1;
  *out = static_cast<uint32_t>(list.count);
  return 0;
}
