/*
 * Answers and changes the battery parameters straight from the controller's bbu model, with no
 * state of its own. Both directions check first that a unit is present, and both report failure by
 * a nonzero firmware code, with 0 for success.
 */
#include <cstdint>

#include "sim/emu_bytes.h"
#include "sim/r3xx_param_handlers.h"

namespace r3xx {

using emu_bytes::Le;
using emu_bytes::Text;

constexpr uint16_t kNoParam = 0x10C;
constexpr uint16_t kBbuNotPresent = 0x382;

uint16_t GetBbu(EmuController& c, const ParamRequest& r, Bytes* v) {
  const EmuBbu& b = c.bbu;
  // Parameter 2 is let through because its status word is how a caller learns that no unit is
  // there: it then reads 0.
  if (!b.present && r.param != 2) return kBbuNotPresent;
  switch (r.param) {
    case 2: {
      uint32_t w = 0;
      if (b.present) w |= 1u << 31;
      if (b.present && b.battery_present) w |= 1u << 30;
      if (b.ready) w |= 1u << 3;
      // Both levels are cut to three bits so they cannot spill into neighbouring flags. Present,
      // with battery, ready, voltage 2 and temperature 1 gives 0xC0000008 + 0x20 + 0x100 =
      // 0xC0000128.
      w |= static_cast<uint32_t>(b.voltage & 7) << 4;
      w |= static_cast<uint32_t>(b.temperature & 7) << 8;
      if (b.flag11) w |= 1u << 11;
      if (b.flag14) w |= 1u << 14;
      *v = Le(b.present ? w : 0, 4);
      break;
    }
    case 3: *v = Text(b.serial, 20); break;
    case 4: *v = Text(b.firmware, 16); break;
    case 5: *v = Text(b.boot_loader, 16); break;
    case 6: *v = Le(static_cast<uint32_t>(b.pcb_revision), 1); break;
    case 7: *v = Text(b.extra_text, 32); break;
    case 8: *v = Text(b.install_date, 12); break;
    case 9: *v = Text(b.last_test_date, 12); break;
    case 10: *v = Le(static_cast<uint32_t>(b.backup_hours), 1); break;
    case 11: *v = Le(static_cast<uint32_t>(b.extra_byte), 1); break;
    case 64: *v = Le(b.enabled ? 1 : 0, 1); break;
    case 65: *v = Le(static_cast<uint32_t>(b.status_code), 1); break;
    default: return kNoParam;
  }
  return 0;
}

uint16_t SetBbu(EmuController& c, const ParamRequest& r, Bytes* v) {
  EmuBbu& b = c.bbu;
  if (!b.present) return kBbuNotPresent;
  switch (r.param) {
    // Any nonzero byte enables the unit, and a later read returns it as 1.
    case 64: b.enabled = (*v)[0] != 0; break;
    case 7: b.extra_text = emu_bytes::TextOf(*v); break;
    case 11: b.extra_byte = (*v)[0]; break;
    default: return 0x322;  // a read-only battery parameter
  }
  return 0;
}

}  // namespace r3xx
