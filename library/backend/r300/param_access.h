// GET_PARAM and SET_PARAM of the R300 and later families.
// Offers: get_param / set_param (alias r300_get_param / r300_set_param),
// unit_present, get_unit_lun_count_param, the *_on variants on a given
// device manager, and the parameter table IDs.
// Expected sizes come from library/backend/r300/expected_size_table.h.
#ifndef KQ_LIBRARY_BACKEND_R300_PARAM_ACCESS_H_
#define KQ_LIBRARY_BACKEND_R300_PARAM_ACCESS_H_

#include <cstddef>
#include <cstdint>

class KQ_R300BackendState;
class KQ_DeviceManager;

/// Parameter table IDs (add the port, unit, slot or phy number).
enum KQ_ParamTable : uint32_t {
  kTablePhys = 1,
  kTableDrives = 2,
  kTableUnits = 3,
  kTableEnclosures = 8,
  kTablePerfMonitor = 9,
  kTableTen = 10,
  kTablePhyBase = 0x80,
  kTablePortStatsBase = 0x100,
  kTableDriveBase = 0x200,
  kTableUnitBase = 0x300,
  kTableControllerInfo = 0x402,
  kTableSettings = 0x403,
  kTableEventCapture = 0x407,
  kTableBbu = 0x8006,
  kTableScheduler = 0x840C,
  kTableSlotBase = 0x8410,
};

/// Command codes of the two primitives.
constexpr uint8_t kOpGetParam = 0x52;
constexpr uint8_t kOpSetParam = 0x53;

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
/// get_param on a given device manager (its start-up reads).
int get_param_on(KQ_DeviceManager& manager, uint32_t id_lo, void* buf,
                 uint32_t buf_size, uint32_t table, uint32_t param,
                 uint32_t expected);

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
  T value = 0;
  for (size_t i = 0; i < size; ++i)
    value = static_cast<T>(value | static_cast<T>(static_cast<T>(raw[i]) << (8 * i)));
  *out = value;
  return 0;
}

/// Writes the low `size` bytes (at most 8) of a number, little-endian.
inline int set_number(const KQ_R300BackendState* backend, uint32_t id_lo,
                      uint32_t id_hi, uint32_t table, uint32_t param,
                      uint32_t size, uint64_t value) {
  uint8_t raw[8] = {};
  if (size > sizeof raw) size = sizeof raw;
  for (size_t i = 0; i < size; ++i)
    raw[i] = static_cast<uint8_t>(value >> (8 * i));
  return set_param(backend, id_lo, id_hi, raw, size, table, param, size);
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
