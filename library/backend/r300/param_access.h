// GET_PARAM and SET_PARAM of the R300 and later families, on the
// process-wide device manager.
// Offers: get_param / set_param (alias r300_get_param / r300_set_param),
// get_number / set_number, unit_present, get_unit_lun_count_param, and
// (from library/os/param_request.h) the parameter table IDs.
// Expected sizes come from library/os/expected_size_table.h.
#ifndef KQ_LIBRARY_BACKEND_R300_PARAM_ACCESS_H_
#define KQ_LIBRARY_BACKEND_R300_PARAM_ACCESS_H_

#include <cstddef>
#include <cstdint>

#include "library/os/byte_order.h"
#include "library/os/param_request.h"

class KQ_R300BackendState;

/// Reads `expected` bytes of (table, param) into `buf` (zeroed over
/// `buf_size` first; at most `buf_size` bytes are written). 0 or -1.
int get_param(const KQ_R300BackendState* backend, uint32_t id_lo,
              uint32_t id_hi, void* buf, uint32_t buf_size, uint32_t table,
              uint32_t param, uint32_t expected);
/// Writes `expected` bytes from `buf` (at most `buf_size` are taken, the
/// rest sent as zero) to (table, param). 0 or -1.
int set_param(const KQ_R300BackendState* backend, uint32_t id_lo,
              uint32_t id_hi, const void* buf, uint32_t buf_size,
              uint32_t table, uint32_t param, uint32_t expected);

inline int r300_get_param(const KQ_R300BackendState* backend, uint32_t id_lo,
                          uint32_t id_hi, void* buf, uint32_t buf_size,
                          uint32_t table, uint32_t param, uint32_t expected) {
  return get_param(backend, id_lo, id_hi, buf, buf_size, table, param,
                   expected);
}
inline int r300_set_param(const KQ_R300BackendState* backend, uint32_t id_lo,
                          uint32_t id_hi, const void* buf, uint32_t buf_size,
                          uint32_t table, uint32_t param, uint32_t expected) {
  return set_param(backend, id_lo, id_hi, buf, buf_size, table, param,
                   expected);
}

/// Reads `size` bytes (at most sizeof(T)) of (table, param) as a
/// little-endian number. The caller's value changes only on success.
template <class T>
int get_number(const KQ_R300BackendState* backend, uint32_t id_lo,
               uint32_t id_hi, uint32_t table, uint32_t param, uint32_t size,
               T* out) {
  uint8_t raw[sizeof(T)] = {};
  if (size > sizeof raw) size = sizeof raw;
  if (get_param(backend, id_lo, id_hi, raw, sizeof raw, table, param, size) !=
      0)
    return -1;
  *out = static_cast<T>(load_le(raw, size));
  return 0;
}

/// Writes the low `size` bytes (at most 8) of a number, little-endian.
inline int set_number(const KQ_R300BackendState* backend, uint32_t id_lo,
                      uint32_t id_hi, uint32_t table, uint32_t param,
                      uint32_t size, uint64_t value) {
  uint8_t raw[8] = {};
  if (size > sizeof raw) size = sizeof raw;
  store_le(raw, value, size);
  return set_param(backend, id_lo, id_hi, raw, size, table, param, size);
}

/// Writes a one-byte parameter.
inline int set_byte(const KQ_R300BackendState* backend, uint32_t id_lo, uint32_t id_hi,
                    uint32_t table, uint32_t param, uint64_t value) {
  return set_number(backend, id_lo, id_hi, table, param, 1, value);
}

/// Presence byte of a unit (table 3 parameter 3), or 0 for unit >= 32 or
/// a failed read. `id` names the controller (byte 1).
int unit_present(const KQ_R300BackendState* backend, uint32_t id_lo,
                 uint32_t id_hi, uint32_t unit);
/// LUN count of a present unit (unit table parameter 16); 0x3F otherwise.
int get_unit_lun_count_param(const KQ_R300BackendState* backend,
                             uint32_t unit_lo, uint32_t unit_hi,
                             uint8_t* count);

#endif  // KQ_LIBRARY_BACKEND_R300_PARAM_ACCESS_H_
