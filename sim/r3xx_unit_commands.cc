#include "sim/r3xx_unit_commands.h"

#include "sim/port_auto_detect.h"
#include "sim/unit_maintenance.h"

namespace r3xx {

namespace {

using emu_maint::Refusal;

uint16_t CodeOf(Refusal r) {
  switch (r) {
    case Refusal::kNoUnit: return 0x10A;
    case Refusal::kNotNormal:
    case Refusal::kBusy: return 0x270;
    case Refusal::kDriveInUse: return 0x255;
    case Refusal::kTooSmall: return 0x124;
    case Refusal::kNotDegraded: return 0x121;
    case Refusal::kNoDrive: return 0x10E;
    case Refusal::kBadValue: return 0x252;
    case Refusal::kNone: break;
  }
  return 0;
}

bool Answer(FirmwareCall& call, Refusal r) {
  return r == Refusal::kNone ? true : call.Fail(CodeOf(r));
}

int UnitByte(const FirmwareCall& call) { return call.packet[3]; }

}  // namespace

bool Verify(FirmwareCall& call) {
  const uint8_t action = call.packet[7];
  if (action == 1) return Answer(call, emu_maint::StartVerify(call.world, call.controller, UnitByte(call)));
  if (action == 0x80) return Answer(call, emu_maint::StopVerify(call.world, call.controller, UnitByte(call)));
  return Answer(call, Refusal::kBadValue);
}

// Byte 6 switches auto-detect: 0 on (and the ports are scanned), 1 off.
bool ScanPorts(FirmwareCall& call) {
  const uint8_t flag = call.packet[6];
  if (flag > 1) return Answer(call, Refusal::kBadValue);
  const std::vector<int> ports = emu_maint::PortsOfMap(call.packet + 8, 32);
  emu_maint::SetAutoDetect(call.controller, ports, flag == 0);
  if (flag == 0) emu_maint::ScanPorts(call.world, call.controller, ports);
  return true;
}

bool ImportUnits(FirmwareCall& call) {
  emu_maint::ImportUnits(call.world, call.controller, emu_maint::PortsOfMap(call.packet + 8, 32));
  return true;
}

bool RebuildAddDrive(FirmwareCall& call) {
  return Answer(call, emu_maint::AddRebuildDrive(call.world, call.controller, UnitByte(call),
                                                 call.packet[6], -1));
}

bool RemoveDrive(FirmwareCall& call) {
  return Answer(call, emu_maint::RemoveDrive(call.world, call.controller, call.packet[7]));
}

bool FlushUnit(FirmwareCall& call) {
  return Answer(call, emu_maint::Flush(call.world, call.controller, UnitByte(call)));
}

bool StartTask(FirmwareCall& call) {
  if (call.packet[6] != 0x80) return Answer(call, Refusal::kBadValue);
  return Answer(call, emu_maint::StartTask(call.world, call.controller, UnitByte(call)));
}

}  // namespace r3xx
