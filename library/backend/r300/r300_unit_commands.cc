#include "library/backend/r300/r300_unit_commands.h"

#include <cstring>

#include "library/os/driver_transport.h"
#include "library/os/library_context.h"

namespace {

constexpr uint32_t kAreaSize = 512;
constexpr uint8_t kTaskStart = 0x80;

int Send(KQ_LibraryContext* context, int fd, uint8_t opcode, uint8_t size,
         uint8_t unit, uint8_t b6, uint8_t b7, const uint8_t* map32,
         bool area) {
  KQ_IoctlHeader header = {};
  header.control_code = kCtlPassThrough;
  KQ_FirmwareCommand command = {};
  uint8_t* packet = command.packet();
  packet[0] = opcode;
  packet[1] = size;
  packet[3] = unit;
  packet[6] = b6;
  packet[7] = b7;
  if (map32 != nullptr) std::memcpy(packet + 8, map32, 32);
  // The area carries nothing the firmware reads.
  uint8_t data[kAreaSize] = {};
  return send_r3xx_command(context, fd, &header, &command, area ? data : nullptr,
                           area ? kAreaSize : 0);
}

}  // namespace

int r300_send_unit_command(const KQ_R300BackendState*, uint32_t lo, uint32_t hi,
                           uint8_t opcode, uint8_t unit, uint8_t b6, uint8_t b7,
                           bool area) {
  KQ_LibraryContext* context = library_context();
  int fd = -1;
  if (open_controller(context, lo, hi, &fd) != 0) return -1;
  const int result = Send(context, fd, opcode, 2, unit, b6, b7, nullptr, area);
  close_controller(context, fd);
  return result == 0 ? 0 : -1;
}

int r300_send_rebuild_pair(const KQ_R300BackendState*, uint32_t lo, uint32_t hi,
                           uint8_t unit, uint8_t source_unit) {
  KQ_LibraryContext* context = library_context();
  int fd = -1;
  if (open_controller(context, lo, hi, &fd) != 0) return -1;
  int result = Send(context, fd, kOpRebuildAddDrive, 2, unit, source_unit, 0,
                    nullptr, true);
  if (result == 0) {
    result = Send(context, fd, kOpStartTask, 2, unit, kTaskStart, 0, nullptr, true);
  }
  close_controller(context, fd);
  return result == 0 ? 0 : -1;
}

int r300_send_port_map_command(const KQ_R300BackendState*, uint32_t lo,
                               uint32_t hi, uint8_t opcode, uint8_t b6,
                               const uint8_t* map32) {
  KQ_LibraryContext* context = library_context();
  int fd = -1;
  if (open_controller(context, lo, hi, &fd) != 0) return -1;
  const int result = Send(context, fd, opcode, 3, 0, b6, 0, map32, false);
  close_controller(context, fd);
  return result == 0 ? 0 : -1;
}
