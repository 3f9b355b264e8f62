/*
 * Checks the ID's kind before dispatching: removal names a drive, while adding names a port,
 * because an empty port has no drive to name yet.
 */
#include "library/api/api_drive_maintenance.h"

#include "library/dispatch/dispatch_drive_maintenance.h"
#include "library/dispatch/family_dispatch.h"
#include "library/os/library_context.h"

int remove_drive(uint32_t id_lo, uint32_t id_hi) {
  if (!check_kind(id_lo, KQ_KindCheck::kDrive)) return -1;
  return dispatch_remove_drive(library_context(), id_lo, id_hi);
}

int add_drive(uint32_t id_lo, uint32_t id_hi, KQ_ObjectId* out) {
  if (!check_kind(id_lo, KQ_KindCheck::kPort)) return -1;
  return dispatch_add_drive(library_context(), id_lo, id_hi, out);
}
