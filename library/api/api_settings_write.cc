#include "library/api/api_settings_write.h"

#include "library/dispatch/dispatch_settings_write.h"
#include "library/os/library_context.h"

int enable_controller_av_mode(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_enable_controller_av_mode(library_context(), id_lo, id_hi);
}

int disable_controller_av_mode(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_disable_controller_av_mode(library_context(), id_lo, id_hi);
}

int enable_controller_av_mode_flag(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_enable_controller_av_mode_flag(library_context(), id_lo, id_hi);
}

int set_controller_av_mode_only(uint32_t id_lo, uint32_t id_hi) {
  return enable_controller_av_mode_flag(id_lo, id_hi);
}

int enable_controller_export_jbod(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_enable_controller_export_jbod(library_context(), id_lo, id_hi);
}

int disable_controller_export_jbod(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_disable_controller_export_jbod(library_context(), id_lo, id_hi);
}

int enable_controller_cache_off_on_degrade(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_enable_controller_cache_off_on_degrade(library_context(), id_lo, id_hi);
}

int disable_controller_cache_off_on_degrade(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_disable_controller_cache_off_on_degrade(library_context(), id_lo, id_hi);
}

int enable_controller_force_drive_cache(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_enable_controller_force_drive_cache(library_context(), id_lo, id_hi);
}

int disable_controller_force_drive_cache(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_disable_controller_force_drive_cache(library_context(), id_lo, id_hi);
}

int enable_controller_multi_lun_policy(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_enable_controller_multi_lun_policy(library_context(), id_lo, id_hi);
}

int disable_controller_multi_lun_policy(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_disable_controller_multi_lun_policy(library_context(), id_lo, id_hi);
}

int set_controller_auto_rebuild_policy(uint32_t id_lo, uint32_t id_hi, uint8_t policy) {
  return dispatch_set_controller_auto_rebuild_policy(library_context(), id_lo, id_hi, policy);
}

int set_controller_lun_size(uint32_t id_lo, uint32_t id_hi, uint64_t size) {
  return dispatch_set_controller_lun_size(library_context(), id_lo, id_hi, size);
}

int set_controller_spinups_allowed(uint32_t id_lo, uint32_t id_hi, uint32_t count) {
  return dispatch_set_controller_spinups_allowed(library_context(), id_lo, id_hi, count);
}

int set_controller_stagger_time(uint32_t id_lo, uint32_t id_hi, uint32_t time) {
  return dispatch_set_controller_stagger_time(library_context(), id_lo, id_hi, time);
}

int set_controller_setting42(uint32_t id_lo, uint32_t id_hi, uint32_t value) {
  return dispatch_set_controller_setting42(library_context(), id_lo, id_hi, value);
}

int set_controller_setting_42(uint32_t id_lo, uint32_t id_hi, uint32_t value) {
  return set_controller_setting42(id_lo, id_hi, value);
}

int get_controller_setting35(uint32_t id_lo, uint32_t id_hi, uint8_t *out) {
  return dispatch_get_controller_setting35(library_context(), id_lo, id_hi, out);
}

int enable_controller_setting35(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_enable_controller_setting35(library_context(), id_lo, id_hi);
}

int disable_controller_setting35(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_disable_controller_setting35(library_context(), id_lo, id_hi);
}

int get_controller_setting_35(uint32_t id_lo, uint32_t id_hi, uint8_t *out) {
  return get_controller_setting35(id_lo, id_hi, out);
}

int enable_controller_setting_35(uint32_t id_lo, uint32_t id_hi) {
  return enable_controller_setting35(id_lo, id_hi);
}

int disable_controller_setting_35(uint32_t id_lo, uint32_t id_hi) {
  return disable_controller_setting35(id_lo, id_hi);
}

int enable_controller_lba_reordering(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_enable_controller_lba_reordering(library_context(), id_lo, id_hi);
}

int disable_controller_lba_reordering(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_disable_controller_lba_reordering(library_context(), id_lo, id_hi);
}

int enable_controller_rebuild_schedule(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_enable_controller_rebuild_schedule(library_context(), id_lo, id_hi);
}

int disable_controller_rebuild_schedule(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_disable_controller_rebuild_schedule(library_context(), id_lo, id_hi);
}

int enable_controller_verify_schedule(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_enable_controller_verify_schedule(library_context(), id_lo, id_hi);
}

int disable_controller_verify_schedule(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_disable_controller_verify_schedule(library_context(), id_lo, id_hi);
}

int set_controller_selftest_flags(uint32_t id_lo, uint32_t id_hi, uint16_t flags) {
  return dispatch_set_controller_selftest_flags(library_context(), id_lo, id_hi, flags);
}

int set_controller_selftest_task(uint32_t id_lo, uint32_t id_hi, uint32_t slot, uint16_t start) {
  return dispatch_set_controller_selftest_task(library_context(), id_lo, id_hi, slot, start);
}

int set_controller_rebuild_task(uint32_t id_lo, uint32_t id_hi, uint32_t slot, uint16_t start, uint16_t duration) {
  return dispatch_set_controller_rebuild_task(library_context(), id_lo, id_hi, slot, start, duration);
}

int set_controller_verify_task(uint32_t id_lo, uint32_t id_hi, uint32_t slot, uint16_t start, uint16_t duration) {
  return dispatch_set_controller_verify_task(library_context(), id_lo, id_hi, slot, start, duration);
}

int set_controller_schedule_table(uint32_t id_lo, uint32_t id_hi, const KQ_ScheduleTable *table) {
  return dispatch_set_controller_schedule_table(library_context(), id_lo, id_hi, table);
}

int get_controller_log(uint32_t id_lo, uint32_t id_hi, char *log) {
  return dispatch_get_controller_log(library_context(), id_lo, id_hi, log);
}

int set_controller_rebuild_rate(uint32_t id_lo, uint32_t id_hi, int32_t rate) {
  return dispatch_set_controller_rebuild_rate(library_context(), id_lo, id_hi, rate);
}

int set_controller_verify_rate(uint32_t id_lo, uint32_t id_hi, int32_t rate) {
  return dispatch_set_controller_verify_rate(library_context(), id_lo, id_hi, rate);
}

int get_controller_diagnostic_log(uint32_t id_lo, uint32_t id_hi, char *log) {
  return dispatch_get_controller_diagnostic_log(library_context(), id_lo, id_hi, log);
}

int get_controller_ignore_fua_write(uint32_t id_lo, uint32_t id_hi, uint8_t *out) {
  return dispatch_get_controller_ignore_fua_write(library_context(), id_lo, id_hi, out);
}

int enable_controller_ignore_fua_write(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_enable_controller_ignore_fua_write(library_context(), id_lo, id_hi);
}

int disable_controller_ignore_fua_write(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_disable_controller_ignore_fua_write(library_context(), id_lo, id_hi);
}
