#include "library/dispatch/dispatch_settings_write.h"

#include "library/backend/r100/r100_command.h"
#include "library/backend/r100/r100_controller.h"
#include "library/backend/r300/r300_controller_logs.h"
#include "library/backend/r300/r300_controller_settings.h"
#include "library/backend/r300/r300_schedule.h"
#include "library/dispatch/dispatch_route.h"
#include "library/messages/last_error.h"
#include "library/os/device_manager.h"

int dispatch_enable_controller_av_mode(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_enable_controller_av_mode);
}

int dispatch_disable_controller_av_mode(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_disable_controller_av_mode);
}

int dispatch_enable_controller_av_mode_flag(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_av_mode_only);
}

int dispatch_enable_controller_export_jbod(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_export_jbod, 1);
}

int dispatch_disable_controller_export_jbod(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_export_jbod, 0);
}

int dispatch_enable_controller_cache_off_on_degrade(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_cache_off_on_degrade, 1);
}

int dispatch_disable_controller_cache_off_on_degrade(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_cache_off_on_degrade, 0);
}

int dispatch_enable_controller_force_drive_cache(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_force_drive_cache, 1);
}

int dispatch_disable_controller_force_drive_cache(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_force_drive_cache, 0);
}

int dispatch_enable_controller_multi_lun_policy(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_multi_lun_policy, 1);
}

int dispatch_disable_controller_multi_lun_policy(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_multi_lun_policy, 0);
}

int dispatch_set_controller_auto_rebuild_policy(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint8_t policy) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_auto_rebuild_policy, policy);
}

int dispatch_set_controller_lun_size(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint64_t size) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_lun_size, size);
}

int dispatch_set_controller_spinups_allowed(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint32_t count) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_spinups_allowed, count);
}

int dispatch_set_controller_stagger_time(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint32_t time) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_stagger_time, time);
}

int dispatch_set_controller_setting42(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint32_t value) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kE, r300_set_controller_setting_42, value);
}

int dispatch_get_controller_setting35(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint8_t *out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_get_controller_setting_35, out);
}

int dispatch_enable_controller_setting35(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_setting_35, 1);
}

int dispatch_disable_controller_setting35(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_setting_35, 0);
}

int dispatch_enable_controller_lba_reordering(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_lba_reordering, 1);
}

int dispatch_disable_controller_lba_reordering(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_lba_reordering, 0);
}

int dispatch_enable_controller_rebuild_schedule(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_rebuild_schedule_state, 1);
}

int dispatch_disable_controller_rebuild_schedule(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_rebuild_schedule_state, 2);
}

int dispatch_enable_controller_verify_schedule(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_verify_schedule_state, 1);
}

int dispatch_disable_controller_verify_schedule(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_verify_schedule_state, 2);
}

int dispatch_set_controller_selftest_flags(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint16_t flags) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_selftest_flags, flags);
}

int dispatch_set_controller_selftest_task(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint32_t slot, uint16_t start) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_selftest_task, static_cast<uint16_t>(slot), start);
}

int dispatch_set_controller_rebuild_task(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint32_t slot, uint16_t start, uint16_t duration) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_rebuild_task, static_cast<uint16_t>(slot), start, duration);
}

int dispatch_set_controller_verify_task(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint32_t slot, uint16_t start, uint16_t duration) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_verify_task, static_cast<uint16_t>(slot), start, duration);
}

int dispatch_set_controller_schedule_table(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, const KQ_ScheduleTable *table) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_set_controller_schedule_table, table);
}

int dispatch_get_controller_log(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, char *log) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_controller_log, log);
}

int dispatch_set_controller_rebuild_rate(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, int32_t rate) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kB, r100_set_controller_task_rate, r300_set_controller_rebuild_rate, rate);
}

int dispatch_set_controller_verify_rate(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, int32_t rate) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kB, r100_set_controller_task_rate, r300_set_controller_verify_rate, rate);
}

int dispatch_get_controller_diagnostic_log(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, char *log) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kA, r100_get_controller_diagnostic_log, r300_get_controller_diagnostic_log, log);
}

int dispatch_get_controller_ignore_fua_write(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi, uint8_t *out) {
  const int family = lookup_controller_family(context, id_lo, id_hi);
  if (family < 0) return -1;
  if (family != kFamilyR300) return record_library_error(0x02);
  return r300_get_controller_ignore_fua_write(&KQ_R300Backend, id_lo, id_hi, out);
}

int dispatch_enable_controller_ignore_fua_write(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  const int family = lookup_controller_family(context, id_lo, id_hi);
  if (family < 0) return -1;
  if (family != kFamilyR300) return record_library_error(0x02);
  return r300_set_controller_ignore_fua_write(&KQ_R300Backend, id_lo, id_hi, 1);
}

int dispatch_disable_controller_ignore_fua_write(KQ_LibraryContext *context, uint32_t id_lo, uint32_t id_hi) {
  const int family = lookup_controller_family(context, id_lo, id_hi);
  if (family < 0) return -1;
  if (family != kFamilyR300) return record_library_error(0x02);
  return r300_set_controller_ignore_fua_write(&KQ_R300Backend, id_lo, id_hi, 0);
}
