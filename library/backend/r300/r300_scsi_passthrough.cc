#include "library/backend/r300/r300_scsi_passthrough.h"

#include <cstring>

#include "library/backend/r300/r300_ata_passthrough.h"
#include "library/messages/last_error.h"
#include "library/os/driver_transport.h"
#include "library/os/library_context.h"
#include "library/os/sgl_words.h"

namespace {

constexpr uint8_t kDriveCommand = 0x11;
constexpr uint8_t kSglAtWord7 = 0xE0;
constexpr size_t kCdbAt = 12;

}  // namespace

int r300_send_drive_scsi_command(const KQ_R300BackendState* /*be*/,
                                 uint32_t lo, uint32_t hi, uint8_t direction,
                                 const uint8_t* cdb, uint32_t cdb_length,
                                 uint8_t* sense, uint32_t sense_size,
                                 void* data, uint32_t length,
                                 uint32_t timeout) {
  const bool with_data = direction != kScsiNoData;
  if ((direction & 0x80) == 0 || direction > kScsiDirectionMax ||
      cdb == nullptr || cdb_length < 1 || cdb_length > kScsiCdbMax ||
      (with_data && (data == nullptr || length == 0))) {
    return record_library_error(0x7A);
  }
  KQ_LibraryContext* context = library_context();
  int fd = -1;
  if (open_controller(context, lo, hi, &fd) != 0) return -1;

  KQ_IoctlHeader header = {};
  header.control_code = kCtlPassThrough;
  KQ_FirmwareCommand block = {};
  uint8_t* packet = block.packet();
  packet[0] = with_data ? (kDriveCommand | kSglAtWord7) : kDriveCommand;
  packet[1] = static_cast<uint8_t>(with_data ? sgl_words() + 67 : 67);
  packet[2] = 0xFF;
  packet[3] = static_cast<uint8_t>(lo >> 16);  // the port
  packet[5] = static_cast<uint8_t>(ata_timeout_code(timeout) << 4);
  packet[6] = direction;
  packet[10] = 0x40;
  std::memcpy(packet + kCdbAt, cdb, cdb_length);

  const int result = send_r3xx_command(context, fd, &header, &block,
                                       with_data ? data : nullptr,
                                       with_data ? length : 0);
  close_controller(context, fd);
  if (packet[KQ_FirmwareCommand::kPacketStatus] != 0 && sense != nullptr) {
    const uint32_t n = sense_size < kScsiSenseMax ? sense_size : kScsiSenseMax;
    std::memcpy(sense, block.bytes, n);
  }
  return result == 0 ? 0 : -1;
}
