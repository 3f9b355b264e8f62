#include "library/backend/r300/r300_bbu.h"

#include <cstring>

#include "library/backend/r300/param_access.h"
#include "library/messages/last_error.h"

namespace {

const uint32_t kBbuTable = 0x8006;
const uint32_t kStatusWordParam = 2;
const uint32_t kEnabledParam = 64;
const uint32_t kStatusCodeParam = 65;

const uint32_t kBbuPresentBit = 1u << 31;
const uint32_t kBatteryPresentBit = 1u << 30;

const uint32_t kBbuDisabled = 0x5A;
const uint32_t kNoBbu = 0x4A;
const uint32_t kNoBattery = 0x4B;

// What a query needs before its own value can be read.
enum Needs { kEnabled, kBbu, kBattery };

int ReadEnabled(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t* out) {
  uint8_t flag = 0;
  if (get_param(be, lo, hi, &flag, sizeof flag, kBbuTable, kEnabledParam, 1) != 0) return -1;
  *out = flag;
  return 0;
}

// Runs the checks in their fixed order and hands back the status word.
// A failed status-word read fails the query: taking it as 0 would report
// "no battery backup unit" for what is really a failed request.
int Check(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, Needs needs, uint32_t* word) {
  uint32_t enabled = 0;
  if (ReadEnabled(be, lo, hi, &enabled) != 0) return -1;
  if (enabled == 0) {
    record_library_error(kBbuDisabled);
    return -1;
  }
  uint32_t status = 0;
  if (get_param(be, lo, hi, &status, sizeof status, kBbuTable, kStatusWordParam, 4) != 0) return -1;
  if (needs >= kBbu && (status & kBbuPresentBit) == 0) {
    record_library_error(kNoBbu);
    return -1;
  }
  if (needs >= kBattery && (status & kBatteryPresentBit) == 0) {
    record_library_error(kNoBattery);
    return -1;
  }
  *word = status;
  return 0;
}

int ReadNumber(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, Needs needs, uint32_t param,
               uint32_t size, uint32_t* out) {
  uint32_t word = 0;
  if (Check(be, lo, hi, needs, &word) != 0) return -1;
  uint32_t value = 0;
  if (get_param(be, lo, hi, &value, sizeof value, kBbuTable, param, size) != 0) return -1;
  *out = value;
  return 0;
}

int ReadText(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, Needs needs, uint32_t param,
             uint32_t size, char* out, uint32_t out_size) {
  uint32_t word = 0;
  if (Check(be, lo, hi, needs, &word) != 0) return -1;
  return get_param(be, lo, hi, out, out_size, kBbuTable, param, size);
}

// A three-bit state field: 0-4 as they are, 5-7 unknown.
int32_t StateField(uint32_t word, int shift) {
  int32_t v = static_cast<int32_t>((word >> shift) & 7);
  return v <= 4 ? v : -1;
}

int ReadBits(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, Needs needs,
             int32_t (*pick)(uint32_t), int32_t* out) {
  uint32_t word = 0;
  if (Check(be, lo, hi, needs, &word) != 0) return -1;
  *out = pick(word);
  return 0;
}

}  // namespace

int r300_get_bbu_online_state(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                              uint32_t* out) {
  return ReadEnabled(be, lo, hi, out);
}

int r300_get_bbu_status_word(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                             uint32_t* out) {
  uint32_t word = 0;
  if (Check(be, lo, hi, kEnabled, &word) != 0) return -1;
  *out = word;
  return 0;
}

int r300_get_bbu_present(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out) {
  return ReadBits(
      be, lo, hi, kEnabled, [](uint32_t w) { return (w & kBbuPresentBit) ? 1 : 0; }, out);
}

int r300_get_bbu_battery_present(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                 int32_t* out) {
  return ReadBits(
      be, lo, hi, kBbu, [](uint32_t w) { return (w & kBatteryPresentBit) ? 1 : 0; }, out);
}

int r300_get_bbu_ready(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out) {
  return ReadBits(
      be, lo, hi, kBbu, [](uint32_t w) { return (w & 8u) ? 8 : 0; }, out);
}

int r300_get_bbu_status(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out) {
  uint32_t code = 0;
  if (ReadNumber(be, lo, hi, kBbu, kStatusCodeParam, 1, &code) != 0) return -1;
  *out = code <= 9 ? static_cast<int32_t>(code) : -1;
  return 0;
}

int r300_get_bbu_serial_number(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, char* out) {
  return ReadText(be, lo, hi, kBbu, 3, 20, out, 32);
}

int r300_get_bbu_firmware_version(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                  char* out) {
  return ReadText(be, lo, hi, kBbu, 4, 16, out, 32);
}

int r300_get_bbu_boot_loader_version(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     char* out) {
  return ReadText(be, lo, hi, kBbu, 5, 16, out, 32);
}

int r300_get_bbu_pcb_revision(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                              uint32_t* out) {
  return ReadNumber(be, lo, hi, kBbu, 6, 1, out);
}

int r300_get_bbu_parameter7_text(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                 char* out) {
  return ReadText(be, lo, hi, kBbu, 7, 32, out, 64);
}

int r300_get_bbu_voltage_status(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                int32_t* out) {
  return ReadBits(
      be, lo, hi, kBattery, [](uint32_t w) { return StateField(w, 4); }, out);
}

int r300_get_bbu_temperature_status(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    int32_t* out) {
  return ReadBits(
      be, lo, hi, kBattery, [](uint32_t w) { return StateField(w, 8); }, out);
}

int r300_get_bbu_status_bit11(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                              int32_t* out) {
  return ReadBits(
      be, lo, hi, kBattery, [](uint32_t w) { return static_cast<int32_t>((w >> 11) & 1); }, out);
}

int r300_get_bbu_status_bit14(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                              int32_t* out) {
  return ReadBits(
      be, lo, hi, kBattery, [](uint32_t w) { return static_cast<int32_t>((w >> 14) & 1); }, out);
}

int r300_get_bbu_install_date(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, char* out) {
  return ReadText(be, lo, hi, kBattery, 8, 12, out, 16);
}

int r300_get_bbu_last_capacity_test_date(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                         char* out) {
  return ReadText(be, lo, hi, kBattery, 9, 12, out, 16);
}

int r300_get_bbu_backup_capacity(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                 uint32_t* out) {
  return ReadNumber(be, lo, hi, kBattery, 10, 1, out);
}

int r300_get_bbu_parameter11(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                             uint32_t* out) {
  return ReadNumber(be, lo, hi, kBattery, 11, 1, out);
}
