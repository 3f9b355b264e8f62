#include "library/backend/r300/r300_rates.h"

#include "library/backend/r300/param_access.h"
#include "library/messages/last_error.h"

namespace {

constexpr uint32_t kRebuildRateParam = 5;
constexpr uint32_t kVerifyRateParam = 6;

// The byte the scheduler keeps for a rate: (270 - 50 x rate) mod 256.
int SetRate(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t param,
            int32_t rate) {
  if (rate < 1 || rate > 5) return record_library_error(0x2D);
  const uint8_t byte = static_cast<uint8_t>((270 - 50 * rate) & 0xFF);
  return set_param(be, lo, hi, &byte, sizeof byte, kTableScheduler, param, 1);
}

}  // namespace

int r300_set_controller_rebuild_rate(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     int32_t rate) {
  return SetRate(be, lo, hi, kRebuildRateParam, rate);
}

int r300_set_controller_verify_rate(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    int32_t rate) {
  return SetRate(be, lo, hi, kVerifyRateParam, rate);
}
