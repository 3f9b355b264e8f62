/*
 * Checks a battery command in a fixed order, the sub-code before the state of the unit, and
 * changes the controller's battery state only for a capacity test that passes each check.
 */
#include "sim/r3xx_bbu_commands.h"

#include <cstdio>

namespace r3xx {

namespace {

constexpr uint8_t kOperation0 = 0;
constexpr uint8_t kCapacityTest = 1;
constexpr uint16_t kBadOpcode = 0x101;
constexpr uint16_t kNeedsBattery = 0x303;
constexpr uint16_t kBbuNotPresent = 0x382;
constexpr int kStatusTesting = 3;

}  // namespace

bool BbuCommand(FirmwareCall& call) {
  const uint8_t sub_code = call.packet[6];
  if (sub_code != kCapacityTest && sub_code != kOperation0) {
    // The longest text, for sub-code 255, takes 21 bytes with its zero.
    char detail[32];
    std::snprintf(detail, sizeof detail, "battery sub-code %u", sub_code);
    return call.Fail(kBadOpcode, detail);
  }
  EmuBbu& b = call.controller->bbu;
  if (!b.present) return call.Fail(kBbuNotPresent);
  if (!b.enabled || !b.battery_present) return call.Fail(kNeedsBattery);
  // Operation 0 is taken and changes nothing the unit shows.
  if (sub_code == kOperation0) return true;
  b.test_requested = true;
  b.status_code = kStatusTesting;
  return true;
}

}  // namespace r3xx
