// R300-family rebuild and verify rates (task scheduler table 0x840C).
// Offers: r300_set_controller_rebuild_rate, r300_set_controller_verify_rate.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_RATES_H_
#define KQ_LIBRARY_BACKEND_R300_R300_RATES_H_

#include <cstdint>

class KQ_R300BackendState;

/// Rate 1 (fastest task) to 5 (fastest I/O), else library error 0x2D.
int r300_set_controller_rebuild_rate(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     int32_t rate);
int r300_set_controller_verify_rate(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    int32_t rate);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_RATES_H_
