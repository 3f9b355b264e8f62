// The firmware download of the R300 families: the image in 8192-byte
// pieces, all under one driver lock.
#include <cstring>

#include "library/backend/r300/r300_firmware.h"
#include "library/messages/last_error.h"
#include "library/os/driver_transport.h"
#include "library/os/library_context.h"
#include "library/os/sgl_words.h"

namespace {

constexpr uint8_t kOpDownload = 0x56;
constexpr uint32_t kNextPieceExpected = 0x231;
constexpr uint32_t kChecksumError = 0x234;

bool ControllerAnswered(uint32_t code) {
  const KQ_LastError& e = last_error();
  return (e.flags & (kErrR300Family | kErrController)) != 0 && e.controller_code == code;
}

int SendPiece(KQ_LibraryContext* context, int fd, const uint8_t* bytes, uint32_t length) {
  KQ_IoctlHeader header = {};
  header.control_code = kCtlPassThrough;
  KQ_FirmwareCommand command = {};
  uint8_t* packet = command.packet();
  packet[0] = kOpDownload;
  packet[1] = static_cast<uint8_t>(sgl_words() + 2);
  packet[6] = 8;
  // The transport copies the data back; the caller's image stays as it is.
  uint8_t piece[kFirmwarePieceSize];
  std::memcpy(piece, bytes, length);
  return send_r3xx_command(context, fd, &header, &command, piece, length);
}

}  // namespace

int r300_download_firmware_once(const KQ_R300BackendState*, uint32_t lo, uint32_t hi,
                                const uint8_t* image, uint32_t length) {
  KQ_LibraryContext* context = library_context();
  int fd = -1;
  if (open_controller(context, lo, hi, &fd) != 0) return -1;
  if (driver_lock(context, lo, hi, (length / 1024) * 1000) != 0) {
    close_controller(context, fd);
    return -1;
  }
  for (uint32_t offset = 0; offset < length; offset += kFirmwarePieceSize) {
    const uint32_t rest = length - offset;
    const uint32_t piece = rest < kFirmwarePieceSize ? rest : kFirmwarePieceSize;
    if (SendPiece(context, fd, image + offset, piece) == 0) continue;
    // "Next image buffer expected" is the controller asking for more; after
    // the last piece it means the image was not whole, which is no success.
    const bool last = offset + piece == length;
    if (!last && ControllerAnswered(kNextPieceExpected)) continue;
    driver_unlock(context, lo, hi);
    close_controller(context, fd);
    return -1;
  }
  driver_unlock(context, lo, hi);
  close_controller(context, fd);
  return 0;
}

int r300_download_firmware_image(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                 const void* image, uint32_t length) {
  const uint8_t* bytes = static_cast<const uint8_t*>(image);
  if (bytes == nullptr && length != 0) return record_library_error(0x66);
  if (r300_download_firmware_once(be, lo, hi, bytes, length) == 0) return 0;
  if (!ControllerAnswered(kChecksumError)) return -1;
  return r300_download_firmware_once(be, lo, hi, bytes, length) == 0 ? 0 : -1;
}
