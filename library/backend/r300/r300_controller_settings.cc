#include "library/backend/r300/r300_controller_settings.h"

#include "library/backend/r300/param_access.h"
#include "library/messages/last_error.h"

namespace {

const uint32_t kSettingsTable = 0x403;
const uint32_t kReorderTable = 10;
const uint32_t kTaskTable = 0x840C;

template <class T>
int GetValue(const KQ_R300BackendState *be, uint32_t lo, uint32_t hi,
             uint32_t table, uint32_t param, T *out) {
  return get_number(be, lo, hi, table, param, sizeof(T), out);
}

} // namespace

int r300_get_controller_av_mode(const KQ_R300BackendState *be, uint32_t lo,
                                uint32_t hi, uint8_t *out) {
  return GetValue(be, lo, hi, kSettingsTable, 10, out);
}

int r300_get_controller_export_jbod(const KQ_R300BackendState *be, uint32_t lo,
                                    uint32_t hi, uint8_t *out) {
  return GetValue(be, lo, hi, kSettingsTable, 17, out);
}

int r300_get_controller_cache_off_on_degrade(const KQ_R300BackendState *be,
                                             uint32_t lo, uint32_t hi,
                                             uint8_t *out) {
  return GetValue(be, lo, hi, kSettingsTable, 18, out);
}

int r300_get_controller_force_drive_cache(const KQ_R300BackendState *be,
                                          uint32_t lo, uint32_t hi,
                                          uint8_t *out) {
  return GetValue(be, lo, hi, kSettingsTable, 23, out);
}

int r300_get_controller_multi_lun_policy(const KQ_R300BackendState *be,
                                         uint32_t lo, uint32_t hi,
                                         uint8_t *out) {
  return GetValue(be, lo, hi, kSettingsTable, 24, out);
}

int r300_get_controller_bus_info(const KQ_R300BackendState *be, uint32_t lo,
                                 uint32_t hi, uint32_t *out) {
  return GetValue(be, lo, hi, kSettingsTable, 26, out);
}

int r300_get_controller_lun_size(const KQ_R300BackendState *be, uint32_t lo,
                                 uint32_t hi, uint64_t *out) {
  return GetValue(be, lo, hi, kSettingsTable, 29, out);
}

int r300_get_controller_lba_reordering(const KQ_R300BackendState *be,
                                       uint32_t lo, uint32_t hi, uint8_t *out) {
  return GetValue(be, lo, hi, kReorderTable, 5, out);
}

int r300_get_controller_rebuild_schedule_state(const KQ_R300BackendState *be,
                                               uint32_t lo, uint32_t hi,
                                               uint8_t *out) {
  return GetValue(be, lo, hi, kTaskTable, 3, out);
}

int r300_get_controller_verify_schedule_state(const KQ_R300BackendState *be,
                                              uint32_t lo, uint32_t hi,
                                              uint8_t *out) {
  return GetValue(be, lo, hi, kTaskTable, 4, out);
}

namespace {

const uint32_t kPortCountParam = 3;
const uint32_t kBadSpinups = 0x39;
const uint32_t kBadTime = 0x3A;
const uint32_t kNoSuchParam = 0x10C;

} // namespace

int r300_set_controller_av_mode_only(const KQ_R300BackendState *be,
                                     uint32_t lo, uint32_t hi) {
  return set_byte(be, lo, hi, kSettingsTable, 10, 1);
}

int r300_enable_controller_av_mode(const KQ_R300BackendState *be, uint32_t lo,
                                   uint32_t hi) {
  if (set_byte(be, lo, hi, kSettingsTable, 10, 1) != 0) return -1;
  if (set_byte(be, lo, hi, kReorderTable, 5, 0) == 0) return 0;
  // A firmware without LBA reordering has nothing to turn off.
  if (last_error().controller_code == kNoSuchParam) {
    clear_last_error();
    return 0;
  }
  return -1;
}

int r300_disable_controller_av_mode(const KQ_R300BackendState *be, uint32_t lo,
                                    uint32_t hi) {
  return set_byte(be, lo, hi, kSettingsTable, 10, 0);
}

int r300_set_controller_export_jbod(const KQ_R300BackendState *be, uint32_t lo,
                                    uint32_t hi, uint8_t on) {
  return set_byte(be, lo, hi, kSettingsTable, 17, on);
}

int r300_set_controller_cache_off_on_degrade(const KQ_R300BackendState *be,
                                             uint32_t lo, uint32_t hi,
                                             uint8_t on) {
  return set_byte(be, lo, hi, kSettingsTable, 18, on);
}

int r300_get_controller_ignore_fua_write(const KQ_R300BackendState *be,
                                         uint32_t lo, uint32_t hi,
                                         uint8_t *out) {
  return GetValue(be, lo, hi, kSettingsTable, 22, out);
}

int r300_set_controller_ignore_fua_write(const KQ_R300BackendState *be,
                                         uint32_t lo, uint32_t hi, uint8_t on) {
  return set_byte(be, lo, hi, kSettingsTable, 22, on);
}

int r300_set_controller_force_drive_cache(const KQ_R300BackendState *be,
                                          uint32_t lo, uint32_t hi,
                                          uint8_t on) {
  return set_byte(be, lo, hi, kSettingsTable, 23, on);
}

int r300_set_controller_multi_lun_policy(const KQ_R300BackendState *be,
                                         uint32_t lo, uint32_t hi, uint8_t on) {
  return set_byte(be, lo, hi, kSettingsTable, 24, on);
}

int r300_set_controller_auto_rebuild_policy(const KQ_R300BackendState *be,
                                            uint32_t lo, uint32_t hi,
                                            uint8_t policy) {
  return set_byte(be, lo, hi, kSettingsTable, 28, policy);
}

int r300_set_controller_lun_size(const KQ_R300BackendState *be, uint32_t lo,
                                 uint32_t hi, uint64_t size) {
  return set_number(be, lo, hi, kSettingsTable, 29, 8, size);
}

int r300_set_controller_spinups_allowed(const KQ_R300BackendState *be,
                                        uint32_t lo, uint32_t hi,
                                        uint32_t count) {
  uint8_t ports = 0;
  if (GetValue(be, lo, hi, kSettingsTable, kPortCountParam, &ports) != 0)
    return -1;
  if (count == 0 || count > ports) return record_library_error(kBadSpinups);
  return set_byte(be, lo, hi, kSettingsTable, 7, count);
}

int r300_set_controller_stagger_time(const KQ_R300BackendState *be,
                                     uint32_t lo, uint32_t hi, uint32_t time) {
  if (time > 60) return record_library_error(kBadTime);
  return set_byte(be, lo, hi, kSettingsTable, 8, time);
}

int r300_set_controller_setting_42(const KQ_R300BackendState *be, uint32_t lo,
                                   uint32_t hi, uint32_t value) {
  if (value > 30) return record_library_error(kBadTime);
  return set_byte(be, lo, hi, kSettingsTable, 42, value);
}

int r300_get_controller_setting_35(const KQ_R300BackendState *be, uint32_t lo,
                                   uint32_t hi, uint8_t *out) {
  return GetValue(be, lo, hi, kSettingsTable, 35, out);
}

int r300_set_controller_setting_35(const KQ_R300BackendState *be, uint32_t lo,
                                   uint32_t hi, uint8_t on) {
  return set_byte(be, lo, hi, kSettingsTable, 35, on);
}

int r300_set_controller_lba_reordering(const KQ_R300BackendState *be,
                                       uint32_t lo, uint32_t hi, uint8_t on) {
  return set_byte(be, lo, hi, kReorderTable, 5, on);
}

int r300_set_controller_rebuild_schedule_state(const KQ_R300BackendState *be,
                                               uint32_t lo, uint32_t hi,
                                               uint8_t state) {
  return set_byte(be, lo, hi, kTaskTable, 3, state);
}

int r300_set_controller_verify_schedule_state(const KQ_R300BackendState *be,
                                              uint32_t lo, uint32_t hi,
                                              uint8_t state) {
  return set_byte(be, lo, hi, kTaskTable, 4, state);
}
