#include "library/backend/r300/r300_controller_commands.h"

#include <cstring>

#include "library/messages/last_error.h"
#include "library/os/byte_order.h"
#include "library/os/driver_transport.h"
#include "library/os/library_context.h"
#include "library/os/sgl_words.h"

namespace {

constexpr uint8_t kPostEventOpcode = 0x5B;  // 0x1B, SGL at word 2
constexpr uint8_t kValueOpcode = 0x1F;
constexpr uint8_t kValueSubCode = 0x2F;
constexpr size_t kTextsAt = 14;
constexpr size_t kTextsRoom = 98;
constexpr size_t kSourceAt = 112;

bool KnownSource(uint8_t source) { return source < 4 || source == kEventSourceUser; }

// Length of a zero-terminated text within its field, or the field's size
// when no zero ends it there.
size_t FieldLength(const char* text) {
  const void* end = std::memchr(text, '\0', kTextsRoom);
  return end != nullptr ? static_cast<size_t>(static_cast<const char*>(end) - text) : kTextsRoom;
}

}  // namespace

int r300_send_firmware_packet(uint32_t lo, uint32_t hi, KQ_FirmwareCommand* command,
                              void* data, uint32_t length) {
  KQ_LibraryContext* context = library_context();
  int fd = -1;
  if (open_controller(context, lo, hi, &fd) != 0) return -1;
  KQ_IoctlHeader header = {};
  header.control_code = kCtlPassThrough;
  const int result = send_r3xx_command(context, fd, &header, command, data, length);
  close_controller(context, fd);
  return result == 0 ? 0 : -1;
}

int r300_post_controller_event(const KQ_R300BackendState*, uint32_t lo, uint32_t hi,
                               const KQ_EventPost* event) {
  if (event == nullptr) return record_library_error(0x7A);
  if (!KnownSource(event->source)) return record_library_error(0x83);
  const size_t text = FieldLength(event->text);
  const size_t description = FieldLength(event->description);
  // Nothing is cut: what does not fit the controller's area is refused.
  if (text + 1 + description + 1 > kTextsRoom) return record_library_error(0x7A);
  uint8_t data[kEventPostBytes] = {};
  store_le16(data + 8, event->code);
  data[10] = event->severity;
  data[13] = static_cast<uint8_t>(text);
  std::memcpy(data + kTextsAt, event->text, text);
  std::memcpy(data + kTextsAt + text + 1, event->description, description);
  data[kSourceAt] = event->source;
  KQ_FirmwareCommand command = {};
  uint8_t* packet = command.packet();
  packet[0] = kPostEventOpcode;
  packet[1] = static_cast<uint8_t>(sgl_words() + 2);
  packet[6] = 1;
  return r300_send_firmware_packet(lo, hi, &command, data, sizeof data);
}

int r300_send_controller_value_command(const KQ_R300BackendState*, uint32_t lo, uint32_t hi,
                                       uint32_t value) {
  KQ_FirmwareCommand command = {};
  uint8_t* packet = command.packet();
  packet[0] = kValueOpcode;
  packet[1] = 5;
  packet[6] = kValueSubCode;
  store_le32(packet + 12, 1);
  store_le32(packet + 16, value);
  return r300_send_firmware_packet(lo, hi, &command, nullptr, 0);
}
