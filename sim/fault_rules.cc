/*
 * Answers calls from the fault settings held in the world and uses them up on the way, so a second
 * identical call can get another answer. The rule lists are tried from the front, and the first
 * rule that matches and has uses left wins. In a lookup, a negative host, control, opcode, table
 * or parameter in a rule matches anything.
 */
#include "sim/fault_rules.h"

#include <cerrno>

namespace {

// A counted knob: n > 0 answers n more times, -1 always, 0 never.
bool Use(int* count) {
  if (*count == 0) return false;
  if (*count > 0) --*count;
  return true;
}

}  // namespace

int TakeErrnoFault(World& world, int host) {
  EmuFaults& f = world.faults;
  if (f.errno_host >= 0 && f.errno_host != host) return 0;
  // With ebusy 2 and enomem 1, three calls get EBUSY, EBUSY, ENOMEM; later ones get ioctl_errno,
  // which is not counted down.
  if (Use(&f.ebusy)) return EBUSY;
  if (Use(&f.enomem)) return ENOMEM;
  return f.ioctl_errno;
}

int TakeDriverStatusFault(World& world, int host, int control) {
  auto& rules = world.faults.driver_status;
  for (size_t i = 0; i < rules.size(); ++i) {
    EmuDriverStatusFault& r = rules[i];
    if (r.host >= 0 && r.host != host) continue;
    if (r.control >= 0 && r.control != control) continue;
    if (!Use(&r.count)) continue;
    // Copied out first, since the erase leaves r referring to a removed element.
    int status = r.status;
    if (r.count == 0) rules.erase(rules.begin() + static_cast<long>(i));
    return status;
  }
  return 0;
}

bool TakeFirmwareFault(World& world, const FirmwareCall& call, FirmwareError* error) {
  auto& rules = world.faults.firmware_errors;
  for (size_t i = 0; i < rules.size(); ++i) {
    EmuFirmwareFault& r = rules[i];
    if (r.host >= 0 && r.host != call.controller->host) continue;
    if (r.opcode >= 0 && (r.opcode & 0x1F) != call.opcode()) continue;
    // Bit 15 is ignored, so a rule for 0x8410 also matches 0x410. A call without a table (-1)
    // never matches a rule that names one.
    if (r.table >= 0 && (call.table < 0 || (r.table & 0x7FFF) != (call.table & 0x7FFF)))
      continue;
    if (r.param >= 0 && r.param != call.param) continue;
    // Only commands that match use up skip: skip 2 with count 1 lets two pass and fails the third.
    if (r.skip > 0) {
      --r.skip;
      continue;
    }
    if (!Use(&r.count)) continue;
    error->code = static_cast<uint16_t>(r.code);
    error->detail = r.detail;
    error->description = r.description;
    error->ioctl_errno = r.ioctl_errno;
    if (r.count == 0) rules.erase(rules.begin() + static_cast<long>(i));
    return true;
  }
  return false;
}

void AddParamAnswer(World& world, const EmuParamAnswer& answer) {
  auto& rules = world.faults.param_answers;
  for (size_t i = 0; i < rules.size(); ++i) {
    const EmuParamAnswer& r = rules[i];
    // Compared exactly, without wildcards or the table mask, so answers for host -1 and host 0 can
    // stand side by side.
    if (r.host == answer.host && r.table == answer.table && r.param == answer.param) {
      rules.erase(rules.begin() + static_cast<long>(i));
      break;
    }
  }
  rules.push_back(answer);
}

bool TakeParamAnswer(World& world, int host, unsigned table, unsigned param, size_t size,
                     Bytes* value) {
  auto& rules = world.faults.param_answers;
  for (size_t i = 0; i < rules.size(); ++i) {
    EmuParamAnswer& r = rules[i];
    if (r.host >= 0 && r.host != host) continue;
    if (r.table >= 0 && (static_cast<unsigned>(r.table) & 0x7FFF) != (table & 0x7FFF)) continue;
    if (r.param >= 0 && static_cast<unsigned>(r.param) != param) continue;
    // Decoding comes before Use, so text that does not decode costs no use.
    if (!emu_bytes::FromHex(r.data, value) || !Use(&r.count)) continue;
    // A 2-byte answer to a 4-byte read gets two zero bytes appended; a longer one is cut.
    value->resize(size, 0);
    if (r.count == 0) rules.erase(rules.begin() + static_cast<long>(i));
    return true;
  }
  return false;
}
