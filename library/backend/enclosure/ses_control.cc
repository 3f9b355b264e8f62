#include "library/backend/enclosure/ses_control.h"

namespace {

constexpr uint8_t kSelect = 0x80;
constexpr uint8_t kIdentify = 0x80;
constexpr uint8_t kFail = 0x40;
constexpr uint8_t kRequestedOn = 0x20;
constexpr uint8_t kOff = 0x10;
constexpr uint32_t kElementsAt = 8;

// A fan or power supply stays asked on while it was asked on or still runs.
uint8_t KeepOn(const uint8_t* status) {
  return (status[3] & kRequestedOn) != 0 || (status[3] & kOff) == 0 ? kRequestedOn : 0;
}

}  // namespace

void ses_present_control(KQ_ElementKind kind, const uint8_t* status, uint8_t* control) {
  // PRDFAIL and DISABLE(D) sit in the same bits of both forms; the swap
  // bit would reset, and the element status code has no control twin.
  control[0] = static_cast<uint8_t>(kSelect | (status[0] & 0x60));
  control[1] = static_cast<uint8_t>(status[1] & (kIdentify | kFail));
  control[2] = 0;
  control[3] = 0;
  switch (kind) {
    case kElementDevice:
      // A slot's other status bits report bypasses and insertion; it asks
      // for its identify alone.
      control[0] = kSelect;
      control[1] = 0;
      control[2] = static_cast<uint8_t>(status[2] & 0x02);
      break;
    case kElementCooling:
      control[1] = static_cast<uint8_t>(status[1] & kIdentify);
      control[3] = static_cast<uint8_t>((status[3] & kFail) | KeepOn(status) | (status[3] & 0x07));
      break;
    case kElementPowerSupply:
      control[1] = static_cast<uint8_t>(status[1] & kIdentify);
      control[3] = static_cast<uint8_t>((status[3] & kFail) | KeepOn(status));
      break;
    case kElementAlarm:
      // Muted, remind and the tone urgency bits keep their places.
      control[3] = static_cast<uint8_t>(status[3] & 0x5F);
      break;
    case kElementDoorLock:
      control[3] = static_cast<uint8_t>(status[3] & 0x01);
      break;
    case kElementEnclosure:
      // Byte 2 reports the time until a power cycle; sent back it would
      // ask for one. Byte 3 keeps the failure and warning requests.
      control[1] = static_cast<uint8_t>(status[1] & kIdentify);
      control[3] = static_cast<uint8_t>(status[3] & 0x03);
      break;
    default:
      break;
  }
}

void ses_control_page(uint8_t* page, uint32_t length) {
  page[0] = 0x02;
  // Byte 1 reports the enclosure's condition; in a control page it sets
  // the enclosure's indicators.
  page[1] = 0;
  for (uint32_t at = kElementsAt; at + 4 <= length; at += 4) page[at] &= static_cast<uint8_t>(~kSelect);
}
