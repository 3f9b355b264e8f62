// The two controller logs of the R300 families (table 0x403): the error
// log (parameter 14) and the diagnostic log (13), sized by parameter 15.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_CONTROLLER_LOGS_H_
#define KQ_LIBRARY_BACKEND_R300_R300_CONTROLLER_LOGS_H_

#include <cstdint>

#include "library/backend/r300/r300_backend_state.h"

/// The caller's log buffer.
constexpr uint32_t kControllerLogSize = 32768;

/// The error log into the caller's 32768 bytes (zeroed first).
int r300_get_controller_log(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, char* out);
/// The diagnostic log into the caller's 32768 bytes (zeroed first).
int r300_get_controller_diagnostic_log(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                       char* out);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_CONTROLLER_LOGS_H_
