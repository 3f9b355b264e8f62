#include "library/dispatch/dispatch_drive_maintenance.h"

#include "library/backend/r100/r100_drive_maintenance.h"
#include "library/backend/r300/r300_drive_maintenance.h"
#include "library/dispatch/dispatch_route.h"

int dispatch_remove_drive(KQ_LibraryContext* c, uint32_t lo, uint32_t hi) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_remove_drive, r300_remove_drive);
}

int dispatch_add_drive(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_ObjectId* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_add_drive, r300_add_drive, out);
}
