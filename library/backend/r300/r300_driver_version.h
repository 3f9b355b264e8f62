// The driver version text of the R300 families, from the driver's
// compatibility record (control code 0x101).
#ifndef KQ_LIBRARY_BACKEND_R300_R300_DRIVER_VERSION_H_
#define KQ_LIBRARY_BACKEND_R300_R300_DRIVER_VERSION_H_

#include <cstdint>

#include "library/backend/r300/r300_backend_state.h"

/// Size of the version text output, as the R100 family's.
const uint32_t kR300DriverVersionSize = 128;

/// The version text into the caller's 128-byte buffer, zero padded; the
/// text is taken from the record's first 32 bytes.
int r300_get_driver_version(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, char* out);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_DRIVER_VERSION_H_
