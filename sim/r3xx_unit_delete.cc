#include "sim/r3xx_unit_delete.h"

#include "sim/unit_maintenance.h"

namespace r3xx {

namespace {
constexpr uint16_t kUnitNotPresent = 0x10A;
constexpr uint16_t kUnitBusy = 0x270;
constexpr uint8_t kExport = 0x40;
}  // namespace

bool DeleteUnit(FirmwareCall& call) {
  // Exported drives keep the unit on them, ready to be imported again.
  switch (emu_maint::DeleteUnit(call.world, call.controller, call.packet[3],
                                (call.packet[7] & kExport) != 0)) {
    case emu_maint::Refusal::kNone: return true;
    case emu_maint::Refusal::kNoUnit: return call.Fail(kUnitNotPresent);
    default: return call.Fail(kUnitBusy);
  }
}

}  // namespace r3xx
