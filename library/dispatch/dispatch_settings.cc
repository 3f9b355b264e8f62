#include "library/dispatch/dispatch_settings.h"

#include "library/backend/r300/r300_controller_settings.h"
#include "library/dispatch/dispatch_route.h"
#include "library/messages/last_error.h"
#include "library/os/device_manager.h"

int dispatch_get_controller_av_mode(KQ_LibraryContext *context, uint32_t id_lo,
                                    uint32_t id_hi, uint8_t *out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD,
                       r300_get_controller_av_mode, out);
}

int dispatch_get_controller_export_jbod(KQ_LibraryContext *context,
                                        uint32_t id_lo, uint32_t id_hi,
                                        uint8_t *out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD,
                       r300_get_controller_export_jbod, out);
}

int dispatch_get_controller_cache_off_on_degrade(KQ_LibraryContext *context,
                                                 uint32_t id_lo, uint32_t id_hi,
                                                 uint8_t *out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD,
                       r300_get_controller_cache_off_on_degrade, out);
}

int dispatch_get_controller_force_drive_cache(KQ_LibraryContext *context,
                                              uint32_t id_lo, uint32_t id_hi,
                                              uint8_t *out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD,
                       r300_get_controller_force_drive_cache, out);
}

int dispatch_get_controller_multi_lun_policy(KQ_LibraryContext *context,
                                             uint32_t id_lo, uint32_t id_hi,
                                             uint8_t *out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD,
                       r300_get_controller_multi_lun_policy, out);
}

int dispatch_get_controller_lun_size(KQ_LibraryContext *context, uint32_t id_lo,
                                     uint32_t id_hi, uint64_t *out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD,
                       r300_get_controller_lun_size, out);
}

int dispatch_get_controller_lba_reordering(KQ_LibraryContext *context,
                                           uint32_t id_lo, uint32_t id_hi,
                                           uint8_t *out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD,
                       r300_get_controller_lba_reordering, out);
}

int dispatch_get_controller_rebuild_schedule_state(KQ_LibraryContext *context,
                                                   uint32_t id_lo,
                                                   uint32_t id_hi,
                                                   uint8_t *out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD,
                       r300_get_controller_rebuild_schedule_state, out);
}

int dispatch_get_controller_verify_schedule_state(KQ_LibraryContext *context,
                                                  uint32_t id_lo,
                                                  uint32_t id_hi,
                                                  uint8_t *out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD,
                       r300_get_controller_verify_schedule_state, out);
}

int dispatch_get_controller_bus_info(KQ_LibraryContext *context, uint32_t id_lo,
                                     uint32_t id_hi, uint32_t *out) {
  // Class E with family 9 served as well.
  switch (lookup_controller_family(context, id_lo, id_hi)) {
  case kFamilyR100:
  case kFamilyR300:
    return record_library_error(0x02);
  case kFamilyR355VA:
  case kFamilyR400:
  case kFamilyArch9:
    return r300_get_controller_bus_info(&KQ_R355VABackend, id_lo, id_hi, out);
  default:
    return -1;
  }
}
