#include "library/backend/r300/r300_controller_settings.h"

#include "library/backend/r300/param_access.h"

namespace {

const uint32_t kSettingsTable = 0x403;
const uint32_t kReorderTable = 10;
const uint32_t kTaskTable = 0x840C;

// The caller's value changes only on success.
template <class T>
int GetValue(const KQ_R300BackendState *be, uint32_t lo, uint32_t hi,
             uint32_t table, uint32_t param, T *out) {
  uint8_t raw[sizeof(T)] = {};
  if (get_param(be, lo, hi, raw, sizeof raw, table, param, sizeof raw) != 0)
    return -1;
  // Values come little-endian.
  T value = 0;
  for (size_t i = 0; i < sizeof raw; ++i)
    value |= static_cast<T>(static_cast<T>(raw[i]) << (8 * i));
  *out = value;
  return 0;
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
