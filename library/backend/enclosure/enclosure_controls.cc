#include "library/backend/enclosure/enclosure_controls.h"

#include <cstring>

#include "library/os/object_id.h"
#include "library/backend/enclosure/enclosure_transport.h"
#include "library/backend/enclosure/safte_buffers.h"
#include "library/backend/enclosure/ses_control.h"
#include "library/backend/enclosure/ses_pages.h"
#include "library/messages/last_error.h"

namespace {

constexpr uint8_t kNotInstalled = 5;
constexpr uint8_t kRequestOn = 0x20;
constexpr uint8_t kMute = 0x40;
constexpr uint8_t kFanCommand = 0x13;

bool IsSes(uint32_t hi) { return ((hi >> 24) & 0xFF) == kProtocolSes; }
uint8_t NumberOf(uint32_t lo) { return (lo >> 16) & 0xFF; }

bool NumberBelow(uint32_t lo, uint32_t limit, uint32_t code) {
  const uint8_t n = NumberOf(lo);
  if (n == 0xFF || n >= limit) {
    record_library_error(code);
    return false;
  }
  return true;
}

uint32_t PageLength(const uint8_t* page) {
  const uint32_t length = (static_cast<uint32_t>(page[2]) << 8 | page[3]) + 4;
  return length < kEnclosureBuffer ? length : kEnclosureBuffer;
}

// What one control write asks of the element's byte 3, and how the
// read-back must look.
struct Control {
  KQ_ElementKind kind;
  uint32_t missing;      // the kind's error for an element not installed
  uint8_t mask;          // byte 3 bits the request sets
  uint8_t value;
  bool clearOthers;      // the other elements go as zero, not as read
};

// Reads page 2, asks the element for its present state with the request
// on top, sends the page and reads the element back into `after`.
int Write(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, const Control& c,
          uint8_t* after) {
  uint32_t index = 0;
  if (ses_locate_element(be, lo, hi, c.kind, &index) != 0) return -1;
  uint8_t page[kEnclosureBuffer];
  if (ses_receive_diagnostic(lo, hi, 0x02, page, kEnclosureBuffer) != 0) return -1;
  uint8_t* e = ses_page_element(page, kEnclosureBuffer, index);
  if (e == nullptr) return record_library_error(0x7F);
  if ((e[0] & 0x0F) == kNotInstalled) return record_library_error(c.missing);
  uint8_t element[4];
  ses_present_control(c.kind, e, element);
  const uint32_t length = PageLength(page);
  if (c.clearOthers) std::memset(page + 8, 0, length > 8 ? length - 8 : 0);
  ses_control_page(page, length);
  element[3] = static_cast<uint8_t>((element[3] & ~c.mask) | c.value);
  std::memcpy(e, element, 4);
  if (ses_send_diagnostic(lo, hi, page, static_cast<uint16_t>(length)) != 0) return -1;
  return ses_read_element(be, lo, hi, c.kind, after);
}

// RQST ON reads back as "requested on" equal to it and "off" unlike it.
bool TookPower(const uint8_t* after, bool on) {
  const bool requested = (after[3] & 0x20) != 0, off = (after[3] & 0x10) != 0;
  return requested == on && off != on;
}

int SafteFan(uint32_t lo, uint32_t hi, uint8_t value) {
  KQ_SafteConfig config;
  if (safte_read_config(lo, hi, &config) != 0) return -1;
  if (NumberOf(lo) >= config.fans) return record_library_error(0x61);
  uint8_t command[kEnclosureBuffer] = {kFanCommand, NumberOf(lo), value};
  return safte_write_buffer(lo, hi, command, kEnclosureBuffer);
}

uint8_t SafteSpeed(uint8_t step) {
  static const uint8_t kMap[8] = {0, 1, 1, 1, 2, 3, 3, 4};
  return kMap[step & 7];
}

}  // namespace

int r300_set_fan_speed_step(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t step) {
  if (!NumberBelow(lo, 16, 0x61)) return -1;
  if (!IsSes(hi)) return SafteFan(lo, hi, SafteSpeed(step));
  if (step == 0) return record_library_error(0x7C);
  uint8_t after[4];
  const Control c{kElementCooling, 0x61, 0x27, static_cast<uint8_t>(kRequestOn | (step & 7)),
                  false};
  if (Write(be, lo, hi, c, after) != 0) return -1;
  if (!TookPower(after, true)) return record_library_error(0x02);
  return (after[3] & 0x07) == (step & 7) ? 0 : record_library_error(0x80);
}

int r300_set_fan_power(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t on) {
  if (!NumberBelow(lo, 16, 0x61)) return -1;
  if (!IsSes(hi)) return SafteFan(lo, hi, on ? 4 : 0);
  uint8_t after[4];
  const Control c{kElementCooling, 0x61, kRequestOn, static_cast<uint8_t>(on ? kRequestOn : 0),
                  false};
  if (Write(be, lo, hi, c, after) != 0) return -1;
  return TookPower(after, on != 0) ? 0 : record_library_error(0x02);
}

int r300_set_alarm_sound(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t sound) {
  if (!NumberBelow(lo, 16, 0x63)) return -1;
  if (IsSes(hi)) {
    uint8_t after[4];
    const Control c{kElementAlarm, 0x63, kMute, static_cast<uint8_t>(sound ? 0 : kMute), true};
    if (Write(be, lo, hi, c, after) != 0) return -1;
    // Mute is status byte 3 bit 6, the bit the status read reports as
    // MUTED; the read-back must match the request.
    return ((after[3] & kMute) != 0) == (sound == 0) ? 0 : record_library_error(0x02);
  }
  KQ_SafteConfig config;
  if (safte_read_config(lo, hi, &config) != 0) return -1;
  if (config.alarms == 0 || NumberOf(lo) >= config.alarms) return record_library_error(0x63);
  return safte_change_global_flag(lo, hi, 0, 0x01, sound != 0);
}

int r300_set_power_supply_power(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                uint8_t on) {
  if (!NumberBelow(lo, 16, 0x76)) return -1;
  if (!IsSes(hi)) return record_library_error(0x02);
  uint8_t after[4];
  const Control c{kElementPowerSupply, 0x76, kRequestOn,
                  static_cast<uint8_t>(on ? kRequestOn : 0), true};
  if (Write(be, lo, hi, c, after) != 0) return -1;
  return TookPower(after, on != 0) ? 0 : record_library_error(0x02);
}

int r300_lock_door(KQ_R300BackendState*, uint32_t, uint32_t, uint8_t) {
  return record_library_error(0x02);
}
