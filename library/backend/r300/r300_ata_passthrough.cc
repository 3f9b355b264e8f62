#include "library/backend/r300/r300_ata_passthrough.h"

#include "library/os/byte_order.h"
#include "library/os/driver_transport.h"
#include "library/os/library_context.h"
#include "library/os/sgl_words.h"

namespace {

constexpr uint8_t kAtaOpcode = 0x11;
constexpr uint8_t kSglAtWord5 = 0xA0;
constexpr uint32_t kWholeTransfer = 131072;


int SectorRead(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
               uint16_t features, uint16_t lba_mid, uint16_t lba_high,
               uint8_t ata_command, uint8_t* out) {
  uint16_t f = features, count = 1, low = 0, mid = lba_mid, high = lba_high;
  uint8_t device = 0, command = ata_command;
  return r300_send_drive_ata_command_ext(be, lo, hi, 1, 13, &f, &count, &low,
                                         &mid, &high, &device, &command, out,
                                         0);
}

}  // namespace

uint8_t ata_timeout_code(uint32_t seconds) {
  if (seconds <= 9) return 0;
  if (seconds > 150) seconds = 150;
  return static_cast<uint8_t>(seconds / 10);
}

int r300_send_drive_ata_command_ext(const KQ_R300BackendState* /*be*/,
                                    uint32_t lo, uint32_t hi,
                                    uint8_t protocol, uint16_t param_word,
                                    uint16_t* features, uint16_t* count,
                                    uint16_t* lba_low, uint16_t* lba_mid,
                                    uint16_t* lba_high, uint8_t* device,
                                    uint8_t* command, void* buffer,
                                    uint32_t timeout) {
  KQ_LibraryContext* context = library_context();
  const uint32_t length =
      buffer == nullptr ? 0 : (*count == 0 ? kWholeTransfer : *count * 512u);
  int fd = -1;
  if (open_controller(context, lo, hi, &fd) != 0) return -1;

  KQ_IoctlHeader header = {};
  header.control_code = kCtlPassThrough;
  KQ_FirmwareCommand block = {};
  uint8_t* packet = block.packet();
  if (length == 0) {
    packet[0] = kAtaOpcode;
    packet[1] = 5;
    store_le16(packet + 6, 8);
  } else {
    packet[0] = kAtaOpcode | kSglAtWord5;
    packet[1] = static_cast<uint8_t>(sgl_words() + 5);
    store_le16(packet + 6, param_word);
  }
  packet[2] = 0xFF;
  packet[3] = static_cast<uint8_t>(lo >> 16);  // the port
  packet[5] = static_cast<uint8_t>((protocol & 3) |
                                   ata_timeout_code(timeout) << 4);
  store_le16(packet + 8, *features);
  store_le16(packet + 10, *count);
  store_le16(packet + 12, *lba_low);
  store_le16(packet + 14, *lba_mid);
  store_le16(packet + 16, *lba_high);
  packet[18] = *device;
  packet[19] = *command;

  const int result =
      send_r3xx_command(context, fd, &header, &block, buffer, length);
  *features = load_le16(packet + 8);
  *count = load_le16(packet + 10);
  *lba_low = load_le16(packet + 12);
  *lba_mid = load_le16(packet + 14);
  *lba_high = load_le16(packet + 16);
  *device = packet[18];
  *command = packet[19];
  close_controller(context, fd);
  return result == 0 ? 0 : -1;
}

int r300_get_drive_smart_data(const KQ_R300BackendState* be, uint32_t lo,
                              uint32_t hi, uint8_t* out) {
  return SectorRead(be, lo, hi, 0xD0, 0x4F, 0xC2, 0xB0, out);
}

int r300_get_drive_identify_data(const KQ_R300BackendState* be, uint32_t lo,
                                 uint32_t hi, uint8_t* out) {
  return SectorRead(be, lo, hi, 0, 0, 0, 0xEC, out);
}
