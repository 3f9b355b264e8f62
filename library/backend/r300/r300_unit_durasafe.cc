#include "library/backend/r300/r300_unit_durasafe.h"

#include "library/backend/r300/unit_config.h"
#include "library/os/byte_order.h"

namespace {

int GetState(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t param,
             uint8_t* out) {
  uint8_t word[2] = {};
  if (get_unit_param(be, lo, hi, param, word, sizeof word) != 0) return -1;
  const uint16_t value = load_le16(word);
  *out = value < 256 ? static_cast<uint8_t>(value & 1) : 2;
  return 0;
}

int SetState(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t param,
             uint8_t state) {
  uint8_t word[2];
  store_le16(word, state == 0 ? 0 : state == 1 ? 1 : 0x100);
  return set_unit_param(be, lo, hi, param, word, sizeof word);
}

}  // namespace

int r300_get_unit_durasafe_param21(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                   uint8_t* out) {
  uint8_t value = 0;
  if (get_unit_param(be, lo, hi, 21, &value, 1) != 0) return -1;
  *out = value;
  return 0;
}

int r300_set_unit_durasafe_param21(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                   uint8_t value) {
  return set_unit_param(be, lo, hi, 21, &value, 1);
}

int r300_get_unit_durasafe_param22(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                   uint8_t* out) {
  return GetState(be, lo, hi, 22, out);
}

int r300_get_unit_durasafe_param23(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                   uint8_t* out) {
  return GetState(be, lo, hi, 23, out);
}

int r300_set_unit_durasafe_param22(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                   uint8_t state) {
  return SetState(be, lo, hi, 22, state);
}

int r300_set_unit_durasafe_param23(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                   uint8_t state) {
  return SetState(be, lo, hi, 23, state);
}
