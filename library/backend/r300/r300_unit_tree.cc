#include "library/backend/r300/r300_unit_tree.h"

#include "library/backend/r300/param_access.h"
#include "library/backend/r300/unit_config.h"
#include "library/backend/r300/unit_walk.h"
#include "library/os/id_codec.h"

namespace {

constexpr uint32_t kMaxUnits = 32;
constexpr uint32_t kMaxChildren = 32;

// Type of the descriptor the ID names; -1 when it cannot be read.
int NodeType(const KQ_R300BackendState* be, const KQ_ObjectId& id,
             uint8_t* type) {
  KQ_UnitConfig config;
  const KQ_UnitDescriptor* node = nullptr;
  if (read_unit_config(be, id.lo(), id.hi(), &config) != 0 ||
      find_unit_descriptor(id.lo(), id.hi(), &config, &node) != 0) {
    return -1;
  }
  *type = node->configType;
  return 0;
}

}  // namespace

int r300_get_unit_list(const KQ_R300BackendState* be, uint32_t lo,
                       uint32_t hi, KQ_ObjectIdList* out) {
  KQ_ObjectIdList list;
  reset_id_list(&list);
  const uint8_t controller = id_controller(lo);
  for (uint32_t unit = 0; unit < kMaxUnits; ++unit) {
    if (unit_present(be, lo, hi, unit) == 0) continue;
    KQ_ObjectId id;
    if (make_unit_id(controller, 0xFF, unit, 0xFF, 0xFF, &id) == 0) {
      append_id(&list, id);
    }
  }
  *out = list;
  return 0;
}

int r300_get_subunit_list(const KQ_R300BackendState* be, uint32_t lo,
                          uint32_t hi, KQ_ObjectIdList* out) {
  KQ_ObjectIdList list;
  reset_id_list(&list);
  const KQ_ObjectId id = KQ_ObjectId::FromWords(lo, hi);
  for (uint32_t i = 0; i < kMaxChildren; ++i) {
    if (subunit_exists(be, lo, hi, i) == 0) break;
    KQ_ObjectId child;
    if (!child_id(id, static_cast<uint8_t>(i), &child)) break;
    append_id(&list, child);
  }
  *out = list;
  return 0;
}

int r300_get_subunit_count(const KQ_R300BackendState* be, uint32_t lo,
                           uint32_t hi, uint32_t* out) {
  KQ_ObjectIdList list;
  r300_get_subunit_list(be, lo, hi, &list);
  *out = static_cast<uint32_t>(list.count);
  return 0;
}

int r300_get_unit_type(const KQ_R300BackendState* be, uint32_t lo,
                       uint32_t hi, uint32_t* out) {
  const KQ_ObjectId id = KQ_ObjectId::FromWords(lo, hi);
  uint8_t type = 0;
  if (NodeType(be, id, &type) != 0) return -1;
  if (type != kConfigStripe) {
    *out = type;
    return 0;
  }
  KQ_ObjectId first_child;
  uint8_t child_type = 0;
  if (!child_id(id, 0, &first_child) ||
      NodeType(be, first_child, &child_type) != 0) {
    return -1;
  }
  switch (child_type) {
    case 1:
    case 2:
      *out = 6;
      break;
    case 5:
      *out = 8;
      break;
    default:
      *out = 0;
      break;
  }
  return 0;
}
