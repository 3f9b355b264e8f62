// The R100 opcode table: one row per command. Add a command by adding its
// row here (opcode = low 5 bits of packet byte 0).
#include <cstdio>

#include "sim/fault_rules.h"
#include "sim/firmware_download.h"
#include "sim/r100_firmware.h"
#include "sim/r100_unit_create.h"

namespace {

const OpcodeRow kRows[] = {
    {0x12, "GET_PARAM", r100::GetParam},
    {0x13, "SET_PARAM", r100::SetParam},
    {0x14, "CREATE_UNIT", r100::CreateUnit},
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
