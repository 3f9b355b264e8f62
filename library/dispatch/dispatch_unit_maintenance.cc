#include "library/dispatch/dispatch_unit_maintenance.h"

#include "library/backend/r100/r100_unit_maintenance.h"
#include "library/backend/r100/r100_controller.h"
#include "library/backend/r100/r100_rescan.h"
#include "library/backend/r100/r100_units.h"
#include "library/backend/r300/r300_rescan.h"
#include "library/backend/r300/r300_unit_maintenance.h"
#include "library/dispatch/dispatch_route.h"

namespace {

// R100 routines only; every other family is refused by the class.
template <class R100Fn, class... Args>
int DispatchR100(KQ_LibraryContext* context, uint32_t lo, uint32_t hi, R100Fn r100,
                 Args... args) {
  if (route_family(context, lo, hi, KQ_FamilyClass::kG) != KQ_Route::kR100) return -1;
  return r100(&KQ_R100Backend, lo, hi, args...);
}

int R100WriteCache(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, bool on) {
  return on ? r100_enable_unit_write_cache(be, lo, hi) : r100_disable_unit_write_cache(be, lo, hi);
}

int R300WriteCache(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, bool on) {
  return on ? r300_enable_unit_write_cache(be, lo, hi) : r300_disable_unit_write_cache(be, lo, hi);
}

int R300RebuildOnto(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                    const KQ_ObjectIdList* one, uint8_t ignore_ecc) {
  if (r300_set_unit_ignore_ecc(be, lo, hi, ignore_ecc) != 0) return -1;
  return r300_rebuild_unit(be, lo, hi, one);
}

}  // namespace

int dispatch_set_unit_write_cache(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, bool on) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, R100WriteCache, R300WriteCache, on);
}

int dispatch_set_unit_auto_verify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                  uint8_t value) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kC, r300_set_unit_auto_verify, value);
}

int dispatch_set_unit_ignore_ecc(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                 uint8_t value) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kC, r300_set_unit_ignore_ecc, value);
}

int dispatch_set_unit_name(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, const char* name) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kC, r300_set_unit_name, name);
}

int dispatch_set_unit_policy_bit0(KQ_LibraryContext* c, uint32_t lo, uint32_t hi) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_set_unit_policy_bit0);
}

int dispatch_clear_unit_policy_bit0(KQ_LibraryContext* c, uint32_t lo, uint32_t hi) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_clear_unit_policy_bit0);
}

int dispatch_flush_unit_write_cache(KQ_LibraryContext* c, uint32_t lo, uint32_t hi) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_flush_unit_write_cache,
                       r300_flush_unit_write_cache);
}

int dispatch_verify_unit(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint32_t operation) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_verify_unit, r300_verify_unit,
                       operation);
}

int dispatch_pause_unit_rebuild(KQ_LibraryContext* c, uint32_t lo, uint32_t hi) {
  return DispatchR100(c, lo, hi, r100_pause_unit_rebuild);
}

int dispatch_resume_unit_rebuild(KQ_LibraryContext* c, uint32_t lo, uint32_t hi) {
  return DispatchR100(c, lo, hi, r100_resume_unit_rebuild);
}

int dispatch_rebuild_unit_onto(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                               const KQ_ObjectIdList* one, uint8_t ignore_ecc) {
  switch (route_family(c, lo, hi, KQ_FamilyClass::kB)) {
    case KQ_Route::kR100:
      return r100_rebuild_unit(&KQ_R100Backend, lo, hi, one, ignore_ecc);
    case KQ_Route::kR300:
      return R300RebuildOnto(&KQ_R300Backend, lo, hi, one, ignore_ecc);
    default:
      return -1;
  }
}

namespace {

int R100Delete(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t notify,
               uint8_t flag) {
  return r100_delete_unit(be, lo, hi, notify, flag);
}

int R300Delete(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t notify,
               uint8_t flag) {
  return r300_delete_unit(be, lo, hi, notify, flag);
}

int NoCommit(const void*, uint32_t, uint32_t) { return 0; }

}  // namespace

int dispatch_delete_unit(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t notify) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, R100Delete, R300Delete, notify,
                       static_cast<uint8_t>(0x80));
}

int dispatch_export_unit(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t notify) {
  switch (route_family(c, lo, hi, KQ_FamilyClass::kB)) {
    case KQ_Route::kR100:
      return r100_delete_unit(&KQ_R100Backend, lo, hi, notify, 0);
    case KQ_Route::kR300:
      return r300_delete_unit(&KQ_R300Backend, lo, hi, notify, 0x40);
    default:
      return -1;
  }
}

int dispatch_set_controller_media_scan(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                       uint8_t on) {
  return DispatchR100(c, lo, hi, r100_set_controller_media_scan, on);
}

int dispatch_commit_controller(KQ_LibraryContext* c, uint32_t lo, uint32_t hi) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, NoCommit, NoCommit);
}

int dispatch_import_units(KQ_LibraryContext* c, const KQ_ObjectIdList* drives, uint8_t notify,
                          KQ_ObjectIdList* out) {
  KQ_ObjectId controller = drives->ids[0];
  controller.bytes[0] = kKindController;
  switch (route_family(c, controller.lo(), controller.hi(), KQ_FamilyClass::kB)) {
    case KQ_Route::kR100:
      return r100_import_units(&KQ_R100Backend, drives, notify, out);
    case KQ_Route::kR300:
      return r300_import_units(&KQ_R300Backend, drives, notify, out);
    default:
      return -1;
  }
}

int dispatch_rescan_controller(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t notify,
                               KQ_ObjectIdList* units, KQ_ObjectIdList* drives) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_rescan_controller,
                       r300_rescan_controller, notify, units, drives);
}

