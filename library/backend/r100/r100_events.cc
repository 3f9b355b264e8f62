#include "library/backend/r100/r100_events.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "library/backend/r100/r100_command.h"
#include "library/messages/last_error.h"
#include "library/messages/message_table.h"
#include "library/os/byte_order.h"
#include "library/os/library_context.h"
#include "library/os/platform.h"

namespace {

const uint8_t kTakeEvent = 0x5C;
const uint8_t kDownload = 0x56;
const uint32_t kEventSource = 15;
const uint32_t kPassedOverCode = 0x231;

int Fail(uint32_t code) { return record_library_error(code); }

// The version word after the proc file's first line, or at the start of
// the stats file.
bool ParseVersion(const std::string& text, const char* pattern, char* out) {
  char word[kR100DriverVersionSize] = {};
  if (std::sscanf(text.c_str(), pattern, word) != 1) return false;
  std::memcpy(out, word, sizeof word);
  return true;
}

}  // namespace

void r100_build_aen_record(uint16_t aen, KQ_AenRecord* record) {
  std::memset(record, 0, sizeof *record);
  uint8_t code = static_cast<uint8_t>(aen);
  unsigned number = aen >> 8;
  record->code = code;
  const char* found = message_table().lookup(kEventSource, code, nullptr, 0);
  // A code without a row keeps severity 0 and an empty text.
  if (found == nullptr || found[0] < '0' || found[0] > '9') return;
  record->severity = static_cast<uint8_t>(found[0] - '0');
  std::snprintf(record->text, sizeof record->text, "%s", found + 1);
  size_t len = strnlen(record->text, sizeof record->text);
  if (len != 0 && record->text[len - 1] == '#') {
    std::snprintf(record->paramText, sizeof record->paramText, "%u", number);
    record->paramLength = static_cast<uint8_t>(strlen(record->paramText));
    std::snprintf(record->text + len, sizeof record->text - len, "%u", number);
  }
  record->textLength = static_cast<uint8_t>(strnlen(record->text, sizeof record->text));
}

int r100_get_next_event(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                        KQ_AenRecord* out) {
  uint8_t packet[kR100PacketSize] = {};
  packet[0] = kTakeEvent;
  packet[1] = 4;
  uint8_t word[2] = {};
  if (r100_send_packet(be, lo, hi, packet, word, sizeof word, kR100EventWait) != 0) return -1;
  KQ_AenRecord record;
  r100_build_aen_record(load_le16(word), &record);
  *out = record;
  return 0;
}

int r100_download_firmware_image(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                 const void* image, uint32_t size) {
  if (image == nullptr || size == 0) return Fail(0x66);
  uint8_t packet[kR100PacketSize] = {};
  packet[0] = kDownload;
  packet[1] = 4;
  packet[6] = 8;
  if (r100_send_packet(be, lo, hi, packet, const_cast<void*>(image), size, kR100Command) == 0)
    return 0;
  // The firmware answers a complete image with "next image buffer expected".
  KQ_LastError record;
  get_last_error(&record);
  uint8_t raw[sizeof record];
  std::memcpy(raw, &record, sizeof raw);
  uint32_t flags = raw[0] | (raw[1] << 8) | (raw[2] << 16);
  uint32_t controller_code = raw[16] | (raw[17] << 8);
  if ((flags & 8) != 0 && controller_code == kPassedOverCode) return 0;
  return -1;
}

int r100_check_firmware_image(const KQ_R100BackendState*, uint32_t, uint32_t, const void*,
                              uint32_t) {
  return 0;
}

int r100_get_driver_version(const KQ_R100BackendState*, uint32_t lo, uint32_t, char* out) {
  int host = static_cast<int>((lo >> 8) & 0xFF);
  char path[64];
  std::snprintf(path, sizeof path, "%s/%i", "/proc/scsi/dv-xxxx", host);
  std::string text;
  if (platform().ReadFile(path, &text) == 0) {
    // The first line is read as one line of at most 255 characters.
    size_t end = text.find('\n');
    size_t skip = end == std::string::npos ? text.size() : end + 1;
    if (skip > 255) skip = 255;
    if (!ParseVersion(text.substr(skip), "Driver version: %127s", out)) return Fail(0x0C);
    return 0;
  }
  std::snprintf(path, sizeof path, "/sys/class/scsi_host/host%d/stats", host);
  if (platform().ReadFile(path, &text) != 0) return Fail(0x0C);
  if (!ParseVersion(text, "dv-xxxx Driver version: %127s", out)) return Fail(0x0C);
  return 0;
}
