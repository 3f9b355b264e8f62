// Controller settings, task scheduler and slot tables of the R300 families:
// values kept in the controller's parameter store, with the ranges a
// controller refuses, and the two log texts.
#include <cstdint>

#include "sim/emu_bytes.h"
#include "sim/r3xx_param_handlers.h"

namespace r3xx {

namespace {

constexpr uint16_t kNoParam = 0x10C;
constexpr uint16_t kBadValue = 0x1D0;
// The week's last minute; 0xFFFF marks an unused slot.
constexpr uint32_t kWeekMinutes = 7 * 1440;
constexpr uint32_t kUnusedStart = 0xFFFF;

bool IsFlag(uint64_t v) { return v <= 1; }

bool IsRateByte(uint64_t v) {
  return v == 0xDC || v == 0xAA || v == 0x78 || v == 0x46 || v == 0x14;
}

bool IsStart(uint32_t start) { return start < kWeekMinutes || start == kUnusedStart; }

// Ignore-FUA is a setting of the R300 family alone.
bool Exists(const EmuController& c, unsigned table, unsigned param) {
  return !(table == 0x403 && param == 22 && c.arch_id != 4);
}

// Whether a controller takes the value written to (table, param).
bool Accepts(const EmuController& c, unsigned table, unsigned param, const Bytes& v) {
  const uint64_t value = emu_bytes::Value(v);
  if (table == 0x403) {
    switch (param) {
      case 7: return (value >= 1 && value <= static_cast<uint64_t>(c.port_count)) || value == 255;
      case 8: return value <= 60;
      case 42: return value <= 30;
      case 10: case 17: case 18: case 22: case 23: case 24: case 35: return IsFlag(value);
      default: return true;
    }
  }
  if (table == 10 && param == 5) return IsFlag(value);
  if (table == 0x840C) {
    switch (param) {
      case 3: case 4: return value == 1 || value == 2;
      case 5: case 6: return IsRateByte(value);
      case 9: return value <= 3;
      default: return true;
    }
  }
  if (table >= 0x8410 && table <= 0x8416) {
    const uint32_t start = emu_bytes::Get16(v.data(), 0);
    if (param == 2) return IsStart(start);
    const uint32_t duration = emu_bytes::Get16(v.data(), 2);
    return IsStart(start) && duration <= 1440;
  }
  return true;
}

}  // namespace

uint16_t GetStored(EmuController& c, const ParamRequest& r, Bytes* v) {
  if (!Exists(c, r.table, r.param)) return kNoParam;
  auto it = c.params.find(ParamKey(r.table, r.param));
  if (it != c.params.end()) *v = it->second;
  return 0;
}

uint16_t SetChecked(EmuController& c, const ParamRequest& r, Bytes* v) {
  if (!Exists(c, r.table, r.param)) return kNoParam;
  if (!Accepts(c, r.table, r.param, *v)) return kBadValue;
  c.params[ParamKey(r.table, r.param)] = *v;
  return 0;
}

uint16_t GetLog(EmuController& c, const ParamRequest& r, Bytes* v) {
  const std::string& text = r.param == 13 ? c.diagnostic_log : c.error_log;
  v->assign(text.begin(), text.end());
  return 0;
}

}  // namespace r3xx
