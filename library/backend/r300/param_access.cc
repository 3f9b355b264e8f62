#include "library/backend/r300/param_access.h"

#include "library/os/device_manager.h"

int get_param(const KQ_R300BackendState* /*backend*/, uint32_t id_lo,
              uint32_t /*id_hi*/, void* buf, uint32_t buf_size,
              uint32_t table, uint32_t param, uint32_t expected) {
  return get_param_on(device_manager(), id_lo, buf, buf_size, table, param,
                      expected);
}

int set_param(const KQ_R300BackendState* /*backend*/, uint32_t id_lo,
              uint32_t /*id_hi*/, const void* buf, uint32_t buf_size,
              uint32_t table, uint32_t param, uint32_t expected) {
  return set_param_on(device_manager(), id_lo, buf, buf_size, table, param,
                      expected);
}

int unit_present(const KQ_R300BackendState* /*backend*/, uint32_t id_lo,
                 uint32_t /*id_hi*/, uint32_t unit) {
  return unit_present_on(device_manager(), id_lo, unit);
}

int get_unit_lun_count_param(const KQ_R300BackendState* /*backend*/,
                             uint32_t unit_lo, uint32_t unit_hi,
                             uint8_t* count) {
  return unit_lun_count_on(device_manager(), unit_lo, unit_hi, count);
}
