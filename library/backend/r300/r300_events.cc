#include "library/backend/r300/r300_events.h"

#include <cstdio>
#include <cstring>

#include "library/messages/message_table.h"
#include "library/os/byte_order.h"
#include "library/os/driver_transport.h"
#include "library/os/library_context.h"

namespace {

const uint32_t kControlLast = 0x102;
const uint32_t kControlFirst = 0x103;
const uint32_t kControlNext = 0x104;
const uint32_t kControlPrevious = 0x105;

const size_t kParamDataOffset = 14;
const size_t kParamDataSize = 98;

int Request(const KQ_R300BackendState*, uint32_t lo, uint32_t hi, uint32_t control,
            bool with_sequence, uint32_t sequence, KQ_AenRecord* out) {
  int fd = -1;
  if (open_controller(library_context(), lo, hi, &fd) != 0) return -1;
  uint8_t event[kDriverEventSize] = {};
  KQ_IoctlHeader header = {};
  KQ_FirmwareCommand command = {};
  if (with_sequence) store_le32(event, sequence);
  header.control_code = control;
  int rc = send_r3xx_command(library_context(), fd, &header, &command, event, sizeof event);
  close_controller(library_context(), fd);
  if (rc != 0) return -1;
  KQ_AenRecord record;
  r300_build_aen_record(event, &record);
  *out = record;
  return 0;
}

}  // namespace

void r300_build_aen_record(const uint8_t* ev, KQ_AenRecord* record) {
  std::memset(record, 0, sizeof *record);
  record->sequenceId = load_le32(ev);
  record->timeStamp = load_le32(ev + 4);
  record->code = load_le16(ev + 8);
  record->severity = ev[10];
  record->retrieved = ev[11];
  record->repeatCount = ev[12];

  const char* data = reinterpret_cast<const char*>(ev + kParamDataOffset);
  size_t param_len = strnlen(data, kParamDataSize);
  if (param_len > sizeof record->paramText - 1) param_len = sizeof record->paramText - 1;
  std::memcpy(record->paramText, data, param_len);
  record->paramLength = static_cast<uint8_t>(param_len);

  // The description follows the parameter text's terminator, inside the data.
  char description[kParamDataSize + 1] = {};
  size_t desc_at = param_len + 1;
  if (desc_at < kParamDataSize)
    std::memcpy(description, data + desc_at, strnlen(data + desc_at, kParamDataSize - desc_at));
  const char* desc = description;
  if (description[0] == '\0')
    desc = message_table().lookup(kMsgR300Event, record->code, nullptr, 0);

  if (param_len != 0)
    std::snprintf(record->text, sizeof record->text, "%s: %s", desc, record->paramText);
  else
    std::snprintf(record->text, sizeof record->text, "%s", desc);
  record->textLength = static_cast<uint8_t>(strnlen(record->text, sizeof record->text));
}

int r300_get_first_event(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                         KQ_AenRecord* out) {
  return Request(be, lo, hi, kControlFirst, false, 0, out);
}

int r300_get_last_event(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                        KQ_AenRecord* out) {
  return Request(be, lo, hi, kControlLast, false, 0, out);
}

int r300_get_next_event(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t sequence,
                        KQ_AenRecord* out) {
  return Request(be, lo, hi, kControlNext, true, sequence, out);
}

int r300_get_previous_event(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                            uint32_t sequence, KQ_AenRecord* out) {
  return Request(be, lo, hi, kControlPrevious, true, sequence, out);
}
