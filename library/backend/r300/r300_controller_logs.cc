#include "library/backend/r300/r300_controller_logs.h"

#include <cstring>

#include "library/backend/r300/param_access.h"

namespace {

constexpr uint32_t kSizeParam = 15;
constexpr uint32_t kDefaultSize = 8192;

int ReadLog(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t param, char* out) {
  uint16_t size = 0;
  uint32_t length = kDefaultSize;
  if (get_number(be, lo, hi, kTableSettings, kSizeParam, 2, &size) == 0) length = size;
  // The size is the firmware's word; the buffer is ours.
  if (length > kControllerLogSize) length = kControllerLogSize;
  std::memset(out, 0, kControllerLogSize);
  return get_param(be, lo, hi, out, kControllerLogSize, kTableSettings, param, length);
}

}  // namespace

int r300_get_controller_log(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, char* out) {
  return ReadLog(be, lo, hi, 14, out);
}

int r300_get_controller_diagnostic_log(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                       char* out) {
  return ReadLog(be, lo, hi, 13, out);
}
