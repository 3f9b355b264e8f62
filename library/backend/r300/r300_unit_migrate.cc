#include "library/backend/r300/r300_unit_migrate.h"

#include "library/backend/r300/r300_attributes.h"
#include "library/backend/r300/r300_unit_create.h"
#include "library/backend/r300/r300_unit_params.h"
#include "library/backend/r300/r300_unit_settings.h"
#include "library/backend/r300/r300_unit_tree.h"
#include "library/messages/last_error.h"
#include "library/os/library_context.h"
#include "library/os/os_notify.h"

namespace {

constexpr uint32_t kRaid6 = 7;
constexpr uint8_t kRaid6FeatureBit = 0x02;
constexpr uint32_t kCbod = 12;

bool Striped(uint32_t type) {
  return type == 0 || type == 5 || type == 6 || type == 7 || type == 8;
}

bool HasPort(const KQ_ObjectIdList& list, uint8_t port) {
  for (int32_t i = 0; i < list.count && i < 128; ++i)
    if (list.ids[i].bytes[2] == port) return true;
  return false;
}

bool Listed(const KQ_ObjectIdList& list, const KQ_ObjectId& id) {
  for (int32_t i = 0; i < list.count && i < 128; ++i)
    if (list.ids[i].lo() == id.lo() && list.ids[i].hi() == id.hi()) return true;
  return false;
}

}  // namespace

int r300_migrate_unit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                      const KQ_ObjectIdList* drives, uint32_t type,
                      uint32_t stripe, uint8_t notify, uint32_t group) {
  KQ_ObjectId unit = KQ_ObjectId::FromWords(lo, hi);
  KQ_ObjectId controller = unit;
  controller.bytes[0] = kKindController;
  if (type == kRaid6) {
    uint8_t features[8] = {};
    if (r300_get_controller_feature_flags(be, controller.lo(), controller.hi(), features) != 0 ||
        (features[0] & kRaid6FeatureBit) == 0) {
      return record_library_error(0x02);
    }
  }
  uint32_t current = 0;
  if (r300_get_unit_type(be, lo, hi, &current) != 0) return -1;
  bool change = current != type;
  if (Striped(current)) {
    int32_t kb = 0;
    if (r300_get_unit_stripe_size(be, lo, hi, &kb) != 0) return -1;
    const int64_t asked = stripe >= 1 && stripe <= 24 ? int64_t{1} << (stripe - 1) : -1;
    if (asked != kb) change = true;
  }
  KQ_ObjectIdList now;
  reset_id_list(&now);
  if (r300_get_unit_drive_list(be, lo, hi, &now) != 0) return -1;
  if (drives->count < now.count) return record_library_error(0x69);
  if (drives->count > now.count) {
    change = true;
  } else {
    for (int32_t i = 0; i < drives->count && i < 128; ++i)
      if (!HasPort(now, drives->ids[i].bytes[2])) change = true;
  }
  if (!change) return record_library_error(0x5B);
  return r300_create_unit(be, controller.lo(), controller.hi(), drives, type, stripe, notify,
                          &unit, group, 1, 0, 0);
}

int r300_split_mirror_unit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                           uint8_t notify, KQ_ObjectIdList* out) {
  reset_id_list(out);
  uint32_t type = 0;
  if (r300_get_unit_type(be, lo, hi, &type) != 0) return -1;
  if (type != 1 && type != 2) return record_library_error(0x50);
  KQ_ObjectId unit = KQ_ObjectId::FromWords(lo, hi);
  KQ_ObjectId controller = unit;
  controller.bytes[0] = kKindController;
  KQ_ObjectIdList before;
  reset_id_list(&before);
  if (r300_get_unit_list(be, controller.lo(), controller.hi(), &before) != 0) return -1;
  if (send_split_mirror(unit) != 0) return -1;
  KQ_ObjectIdList after;
  reset_id_list(&after);
  if (r300_get_unit_list(be, controller.lo(), controller.hi(), &after) != 0) return -1;
  for (int32_t i = 0; i < after.count && i < 128; ++i) {
    const KQ_ObjectId& made = after.ids[i];
    uint32_t madeType = 0;
    if (Listed(before, made) || r300_get_unit_type(be, made.lo(), made.hi(), &madeType) != 0 ||
        madeType == kCbod) {
      continue;
    }
    append_id(out, made);
    uint8_t flags = 0;
    if (notify != 0 && r300_get_unit_flags(be, made.lo(), made.hi(), &flags) == 0 &&
        (flags & 0x01) != 0) {
      notify_os_unit_change(library_context(), controller.lo(), controller.hi(), made.lo(),
                            made.hi(), kOsUnitAdded);
    }
  }
  return 0;
}
