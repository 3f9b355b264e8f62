// The R100 opcode table: one row per command. Add a command by adding its
// row here (opcode = low 5 bits of packet byte 0).
#include <cstdio>

#include "sim/fault_rules.h"
#include "sim/firmware_download.h"
#include "sim/r100_firmware.h"
#include "sim/r100_unit_create.h"
#include "sim/r100_unit_commands.h"

namespace {

// 0x59: the diagnostic log text into the data area, zero-filled after it.
bool ReadDiagnosticLog(FirmwareCall& call) {
  Bytes& data = *call.data;
  const std::string& text = call.controller->diagnostic_log;
  for (size_t i = 0; i < data.size(); ++i) data[i] = i < text.size() ? text[i] : 0;
  return true;
}

const OpcodeRow kRows[] = {
    {0x12, "GET_PARAM", r100::GetParam},
    {0x13, "SET_PARAM", r100::SetParam},
    {0x14, "CREATE_UNIT", r100::CreateUnit},
    {0x05, "VERIFY", r100::Verify},
    {0x06, "SCAN_PORT", r100::ScanPort},
    {0x07, "IMPORT_PORTS", r100::ImportPorts},
    {0x09, "REBUILD", r100::Rebuild},
    {0x0A, "REMOVE_DRIVE", r100::RemoveDrive},
    {0x0E, "FLUSH_UNIT", r100::Flush},
    {0x11, "ATA_PASSTHROUGH", r100::AtaPassThrough},
    {0x15, "DELETE_UNIT", r100::DeleteUnit},
    {0x17, "TASK_CONTROL", r100::TaskControl},
    {0x18, "MEDIA_SCAN", r100::MediaScan},
    {0x19, "READ_DIAGNOSTIC_LOG", ReadDiagnosticLog},
    {0x16, "DOWNLOAD_FIRMWARE", DownloadFirmwareR100},
};

}  // namespace

bool RunR100Command(FirmwareCall& call) {
  if ((call.opcode() == 0x12 || call.opcode() == 0x13) && call.data->size() >= 4) {
    call.table = emu_bytes::Get16(call.data->data(), 0);
    call.param = (*call.data)[2];
  }
  if (TakeFirmwareFault(*call.world, call, &call.error)) return false;
  for (const auto& row : kRows)
    if (row.opcode == call.opcode()) return row.handler(call);
  return call.Fail(kR100UnsupportedOpcode);
}
