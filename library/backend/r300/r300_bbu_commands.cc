#include "library/backend/r300/r300_bbu_commands.h"

#include "library/backend/r300/param_access.h"
#include "library/backend/r300/r300_bbu.h"
#include "library/backend/r300/r300_controller_commands.h"
#include "library/messages/last_error.h"
#include "library/os/driver_transport.h"

namespace {

constexpr uint32_t kEnabledParam = 64;
constexpr uint8_t kBatteryTestOpcode = 0x1E;
constexpr uint8_t kOperation0SubCode = 0;
constexpr uint8_t kBatteryTestSubCode = 1;
constexpr uint32_t kBbuPresentBit = 1u << 31;
constexpr uint32_t kBatteryPresentBit = 1u << 30;
constexpr uint32_t kNoBbu = 0x4A;
constexpr uint32_t kNoBattery = 0x4B;

int WriteEnabled(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t flag) {
  return set_param(be, lo, hi, &flag, sizeof flag, kTableBbu, kEnabledParam, 1);
}

// Command 0x1E with a sub-code, once the status word shows a unit that
// holds a battery.
int StartOperation(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t sub_code) {
  uint32_t word = 0;
  if (r300_get_bbu_status_word(be, lo, hi, &word) != 0) return -1;
  if ((word & kBbuPresentBit) == 0) return record_library_error(kNoBbu);
  if ((word & kBatteryPresentBit) == 0) return record_library_error(kNoBattery);
  KQ_FirmwareCommand command = {};
  uint8_t* packet = command.packet();
  packet[0] = kBatteryTestOpcode;
  packet[1] = 2;
  packet[6] = sub_code;
  return r300_send_firmware_packet(lo, hi, &command, nullptr, 0);
}

}  // namespace

int r300_start_bbu_battery_test(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi) {
  return StartOperation(be, lo, hi, kBatteryTestSubCode);
}

int r300_start_bbu_operation0(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi) {
  return StartOperation(be, lo, hi, kOperation0SubCode);
}

int r300_enable_bbu(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi) {
  return WriteEnabled(be, lo, hi, 1);
}

int r300_disable_bbu(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi) {
  return WriteEnabled(be, lo, hi, 0);
}
