#include "library/dispatch/dispatch_unit_create.h"

#include "library/backend/r100/r100_unit_create.h"
#include "library/backend/r300/r300_unit_create.h"
#include "library/backend/r300/r300_unit_migrate.h"
#include "library/dispatch/backend_objects.h"
#include "library/dispatch/dispatch_route.h"
#include "library/dispatch/family_dispatch.h"

int dispatch_create_unit(KQ_LibraryContext* context, const KQ_ObjectIdList* drives,
                         uint32_t type, uint32_t stripe, uint8_t notify,
                         KQ_ObjectId* unit, uint32_t group, uint32_t v0_lo,
                         uint32_t v0_hi) {
  KQ_ObjectId controller = drives->ids[0];
  controller.bytes[0] = kKindController;
  const uint32_t lo = controller.lo(), hi = controller.hi();
  switch (route_family(context, lo, hi, KQ_FamilyClass::kB)) {
    case KQ_Route::kR300:
      return r300_create_unit(&KQ_R300Backend, lo, hi, drives, type, stripe, notify, unit,
                              group, 0, v0_lo, v0_hi);
    case KQ_Route::kR100:
      return r100_create_unit(&KQ_R100Backend, lo, hi, drives, type, stripe, notify, unit);
    default:
      return -1;
  }
}

int dispatch_migrate_unit(KQ_LibraryContext* context, uint32_t lo, uint32_t hi,
                          const KQ_ObjectIdList* drives, uint32_t type, uint32_t stripe,
                          uint8_t notify, uint32_t group) {
  if (!check_kind(lo, KQ_KindCheck::kUnit)) return -1;
  return dispatch_r300(context, lo, hi, KQ_FamilyClass::kD, r300_migrate_unit, drives, type,
                       stripe, notify, group);
}

int dispatch_split_mirror_unit(KQ_LibraryContext* context, uint32_t lo, uint32_t hi,
                               uint8_t notify, KQ_ObjectIdList* out) {
  if (!check_kind(lo, KQ_KindCheck::kUnit)) return -1;
  return dispatch_r300(context, lo, hi, KQ_FamilyClass::kD, r300_split_mirror_unit, notify,
                       out);
}
