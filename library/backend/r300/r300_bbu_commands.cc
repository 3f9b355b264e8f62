#include "library/backend/r300/r300_bbu_commands.h"

#include "library/backend/r300/param_access.h"
#include "library/backend/r300/r300_bbu.h"
#include "library/messages/last_error.h"
#include "library/os/driver_transport.h"
#include "library/os/library_context.h"

namespace {

constexpr uint32_t kEnabledParam = 64;
constexpr uint8_t kBatteryTestOpcode = 0x1E;
constexpr uint8_t kBatteryTestSubCode = 1;
constexpr uint32_t kBbuPresentBit = 1u << 31;
constexpr uint32_t kBatteryPresentBit = 1u << 30;
constexpr uint32_t kNoBbu = 0x4A;
constexpr uint32_t kNoBattery = 0x4B;

int WriteEnabled(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t flag) {
  return set_param(be, lo, hi, &flag, sizeof flag, kTableBbu, kEnabledParam, 1);
}

}  // namespace

int r300_start_bbu_battery_test(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi) {
  uint32_t word = 0;
  if (r300_get_bbu_status_word(be, lo, hi, &word) != 0) return -1;
  if ((word & kBbuPresentBit) == 0) return record_library_error(kNoBbu);
  if ((word & kBatteryPresentBit) == 0) return record_library_error(kNoBattery);

  KQ_LibraryContext* context = library_context();
  int fd = -1;
  if (open_controller(context, lo, hi, &fd) != 0) return -1;
  KQ_IoctlHeader header = {};
  header.control_code = kCtlPassThrough;
  KQ_FirmwareCommand command = {};
  uint8_t* packet = command.packet();
  packet[0] = kBatteryTestOpcode;
  packet[1] = 2;
  packet[6] = kBatteryTestSubCode;
  const int result = send_r3xx_command(context, fd, &header, &command, nullptr, 0);
  close_controller(context, fd);
  return result == 0 ? 0 : -1;
}

int r300_enable_bbu(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi) {
  return WriteEnabled(be, lo, hi, 1);
}

int r300_disable_bbu(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi) {
  return WriteEnabled(be, lo, hi, 0);
}
