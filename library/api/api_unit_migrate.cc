#include "library/api/api_unit_migrate.h"

#include "library/dispatch/dispatch_unit_create.h"
#include "library/os/library_context.h"

int migrate_unit(uint32_t id_lo, uint32_t id_hi, const KQ_ObjectIdList* drives,
                 uint32_t type, uint32_t stripe, uint8_t notify, uint32_t group) {
  return dispatch_migrate_unit(library_context(), id_lo, id_hi, drives, type, stripe, notify,
                               group);
}

int split_mirror_unit(uint32_t id_lo, uint32_t id_hi, uint8_t notify, KQ_ObjectIdList* out) {
  return dispatch_split_mirror_unit(library_context(), id_lo, id_hi, notify, out);
}
