/*
 * Reads and writes R100 controller attributes as firmware parameters, always with unit 0, through
 * r100_get_param and r100_set_param; reads may therefore be answered from the read cache. GetText
 * and GetCount clear the caller's output before asking, whereas memory size and task rate leave it
 * untouched when the read fails. The task rate is stored as two parameters but recognised by the
 * second alone.
 */
#include "library/backend/r100/r100_controller.h"

#include <cstring>

#include "library/backend/r100/r100_command.h"
#include "library/messages/last_error.h"
#include "library/os/byte_order.h"
#include "library/os/library_context.h"
#include "library/os/trim_whitespace.h"

namespace {

const uint32_t kInfoTable = 0x402;
const uint32_t kSettingsTable = 0x403;
const uint32_t kRateTable = 0x405;

struct RatePair {
  uint8_t first;
  uint8_t second;
};
// Rate 1 is at index 0. The second bytes are all different, so one of them is enough to identify
// the rate; mixing the columns is not, as 25 occurs in both.
const RatePair kRatePairs[5] = {{3, 15}, {8, 17}, {16, 25}, {25, 35}, {40, 40}};

// `size` has to stay below `width` so that a zero is left to end the text for trim_whitespace. The
// callers keep to this: 16 into 64, at most 20 into 32.
int GetText(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint32_t param, uint32_t size,
            char* out, uint32_t width) {
  std::memset(out, 0, width);
  int rc = r100_get_param(be, lo, hi, kInfoTable, param, size, out, 0);
  trim_whitespace(out);
  return rc;
}

// `size` must be 1 or 2, as the local buffer has two bytes. They are read low byte first: 0x2C,
// 0x01 gives 300. After a failure the count is 0, so only the return value tells that from a true
// zero.
int GetCount(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint32_t table,
             uint32_t param, uint32_t size, uint32_t* out) {
  *out = 0;
  uint8_t bytes[2] = {};
  if (r100_get_param(be, lo, hi, table, param, size, bytes, 0) != 0) return -1;
  *out = bytes[0] | (size > 1 ? bytes[1] << 8 : 0);
  return 0;
}

}  // namespace

int r100_get_controller_model(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, char* out) {
  return GetText(be, lo, hi, 8, 16, out, 64);
}

int r100_get_controller_serial_number(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                      char* out) {
  return GetText(be, lo, hi, 9, 20, out, 32);
}

int r100_get_controller_pcb_version(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                    char* out) {
  return GetText(be, lo, hi, 5, 8, out, 32);
}

int r100_get_controller_achip_version(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                      char* out) {
  return GetText(be, lo, hi, 6, 8, out, 32);
}

int r100_get_controller_pchip_version(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                      char* out) {
  return GetText(be, lo, hi, 7, 8, out, 32);
}

int r100_get_controller_firmware_version(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                         char* out) {
  return GetText(be, lo, hi, 3, 16, out, 32);
}

int r100_get_controller_bios_version(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                     char* out) {
  return GetText(be, lo, hi, 4, 16, out, 32);
}

int r100_get_controller_boot_loader_version(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                            char* out) {
  return GetText(be, lo, hi, 2, 16, out, 32);
}

int r100_set_controller_serial_number(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                      const char* serial) {
  char value[20] = {};
  // strnlen stops at 20, so a longer text is cut and a 20-character one is stored without a final
  // zero. A null pointer writes 20 zeros.
  if (serial != nullptr) std::memcpy(value, serial, strnlen(serial, sizeof value));
  return r100_set_param(be, lo, hi, kInfoTable, 9, sizeof value, value, 0);
}

int r100_get_controller_memory_size(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                    uint32_t* out) {
  uint8_t b[4] = {};
  if (r100_get_param(be, lo, hi, kInfoTable, 10, 4, b, 0) != 0) return -1;
  *out = load_le32(b);
  return 0;
}

int r100_get_controller_port_count(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                   uint32_t* out) {
  // One byte is read, so the count is at most 255; r100_scan_port applies its own limit of 32 on
  // top.
  return GetCount(be, lo, hi, kSettingsTable, 3, 1, out);
}

int r100_get_controller_drive_count(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                    uint32_t* out) {
  return GetCount(be, lo, hi, 2, 2, 2, out);
}

int r100_get_controller_unit_count(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                   uint32_t* out) {
  return GetCount(be, lo, hi, 3, 2, 2, out);
}

int r100_get_controller_task_rate(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                  int32_t* out) {
  uint8_t second = 0;
  if (r100_get_param(be, lo, hi, kRateTable, 4, 1, &second, 0) != 0) return -1;
  *out = -1;
  // A byte of 25 matches index 2 and gives rate 3. A byte such as 20 matches nothing and leaves -1
  // while the call still returns 0, so callers have to check the value too.
  for (int i = 0; i < 5; ++i)
    if (kRatePairs[i].second == second) *out = i + 1;
  return 0;
}

int r100_set_controller_task_rate(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                  int32_t rate) {
  // Also protects the table index below, which is valid only for 0 to 4.
  if (rate < 1 || rate > 5) {
    return record_library_error(0x2D);
  }
  const RatePair& pair = kRatePairs[rate - 1];
  // The second byte, the one the getter decodes, is sent only once the first was accepted. Rate 4
  // sends 25, then 35.
  if (r100_set_param(be, lo, hi, kRateTable, 3, 1, &pair.first, 0) != 0) return -1;
  return r100_set_param(be, lo, hi, kRateTable, 4, 1, &pair.second, 0);
}
