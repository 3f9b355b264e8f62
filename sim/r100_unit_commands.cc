// R100 firmware commands of unit and drive maintenance, and its ATA
// pass-through.
#include "sim/r100_unit_commands.h"

#include "sim/r3xx_opcodes.h"
#include "sim/unit_maintenance.h"

namespace r100 {

namespace {

using emu_maint::Refusal;

// Task codes as TaskControl compares them, after it has masked packet byte 6 down to its low six
// bits.
constexpr uint8_t kTaskPause = 2;
constexpr uint8_t kTaskStart = 4;
constexpr uint16_t kNoDriveDetected = 0x41C4;
constexpr uint16_t kAbortedCommand = 0x04C7;

// The high byte of a code is the flags byte and the low byte the status: 0x41C4 is flags 0x41 with
// status 0xC4. A busy unit and a drive in use share 0x42C4, so the host cannot tell them apart.
uint16_t CodeOf(Refusal r) {
  switch (r) {
    case Refusal::kNoUnit: return 0x00CB;
    case Refusal::kNotNormal: return 0x3CC4;
    case Refusal::kBusy:
    case Refusal::kDriveInUse: return 0x42C4;
    case Refusal::kTooSmall: return 0x40C4;
    case Refusal::kNotDegraded: return 0x32C4;
    case Refusal::kNoDrive: return kNoDriveDetected;
    case Refusal::kBadValue: return 0x31C4;
    case Refusal::kNone: break;
  }
  return 0;
}

// Turns a maintenance result into the handler's return value. Success must bypass Fail, since
// kNone has no error code of its own.
bool Answer(FirmwareCall& call, Refusal r) {
  return r == Refusal::kNone ? true : call.Fail(CodeOf(r));
}

// The port map is the four bytes from packet byte 8, shared by the scan and the import.
std::vector<int> PortsOfMask(const uint8_t* packet) {
  return emu_maint::PortsOfMap(packet + 8, 4);
}

}  // namespace

// Byte 7 chooses the action: 1 starts and 0x80 stops. Other values get 0x31C4 before the world is
// touched.
bool Verify(FirmwareCall& call) {
  const int unit = call.packet[3];
  if (call.packet[7] == 1) return Answer(call, emu_maint::StartVerify(call.world, call.controller, unit));
  if (call.packet[7] == 0x80) return Answer(call, emu_maint::StopVerify(call.world, call.controller, unit));
  return Answer(call, Refusal::kBadValue);
}

// There is no refusal to report here: the command succeeds whatever the map holds.
bool ScanPort(FirmwareCall& call) {
  emu_maint::ScanPorts(call.world, call.controller, PortsOfMask(call.packet));
  return true;
}

bool ImportPorts(FirmwareCall& call) {
  emu_maint::ImportUnits(call.world, call.controller, PortsOfMask(call.packet));
  return true;
}

bool Rebuild(FirmwareCall& call) {
  return Answer(call, emu_maint::AddRebuildDrive(call.world, call.controller, call.packet[3],
                                                 call.packet[6], call.packet[7]));
}

bool RemoveDrive(FirmwareCall& call) {
  return Answer(call, emu_maint::RemoveDrive(call.world, call.controller, call.packet[7]));
}

bool Flush(FirmwareCall& call) {
  return Answer(call, emu_maint::Flush(call.world, call.controller, call.packet[3]));
}

// Only 0x80 exactly makes the last argument false. A flag such as 1 therefore takes the export
// path too, and is not refused.
bool DeleteUnit(FirmwareCall& call) {
  // Flag 0x80 deletes; 0 exports, the drives keep the unit.
  return Answer(call, emu_maint::DeleteUnit(call.world, call.controller, call.packet[3],
                                            call.packet[7] != 0x80));
}

bool TaskControl(FirmwareCall& call) {
  // The top two bits are ignored, so 0x84 counts as 4 and starts the task.
  const uint8_t task = call.packet[6] & 0x3F;
  const int unit = call.packet[3];
  if (task == kTaskStart) return Answer(call, emu_maint::StartTask(call.world, call.controller, unit));
  if (task == kTaskPause) return Answer(call, emu_maint::PauseTask(call.world, call.controller, unit));
  return Answer(call, Refusal::kBadValue);
}

// The media scan has no state the emulator keeps; mode 4 on or off is taken.
bool MediaScan(FirmwareCall& call) {
  if (call.packet[5] != 4 || call.packet[6] > 1) return Answer(call, Refusal::kBadValue);
  return true;
}

// The drive is checked here first so that an empty port answers this family's 0x41C4 and not the
// 0x10A of the shared R300 handler.
bool AtaPassThrough(FirmwareCall& call) {
  const EmuDrive* d = call.controller->Drive(call.packet[3]);
  if (d == nullptr || !d->present) return call.Fail(kNoDriveDetected);
  if (r3xx::AtaPassThrough(call)) return true;
  // Drops the code, texts and sense the shared handler left, because they belong to the other
  // family. A CHECK CONDITION thus ends as 0x04C7 as well.
  call.error = FirmwareError();
  return call.Fail(kAbortedCommand);
}

}  // namespace r100
