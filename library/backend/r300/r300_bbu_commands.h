// Battery backup unit commands of the R300 families: the battery test and
// operation 0 (firmware command 0x1E) and the enabled flag (table 0x8006
// parameter 64).
#ifndef KQ_LIBRARY_BACKEND_R300_R300_BBU_COMMANDS_H_
#define KQ_LIBRARY_BACKEND_R300_R300_BBU_COMMANDS_H_

#include <cstdint>

#include "library/backend/r300/r300_backend_state.h"

/// Starts a battery capacity test; needs a unit (0x4A) holding a battery
/// (0x4B).
int r300_start_bbu_battery_test(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi);
/// The same command with sub-code 0, after the same checks.
int r300_start_bbu_operation0(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi);
/// Writes the enabled flag as one byte 1.
int r300_enable_bbu(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi);
/// Writes the enabled flag as one byte 0.
int r300_disable_bbu(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_BBU_COMMANDS_H_
