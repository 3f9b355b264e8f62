#include "library/backend/r300/r300_driver_version.h"

#include <cstring>

#include "library/backend/r300/r300_unit_queries.h"

namespace {

const size_t kRecordSize = 128;
const size_t kVersionField = 32;

}  // namespace

int r300_get_driver_version(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, char* out) {
  uint8_t record[kRecordSize] = {};
  if (read_driver_compat_info(be, lo, hi, record) != 0) return -1;
  // A text without a terminator in its field is cut, not run past it.
  char text[kR300DriverVersionSize] = {};
  std::memcpy(text, record, strnlen(reinterpret_cast<const char*>(record), kVersionField - 1));
  std::memcpy(out, text, sizeof text);
  return 0;
}
