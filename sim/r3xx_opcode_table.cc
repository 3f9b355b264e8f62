// The R300-family opcode table: one row per command. Add a command by
// adding its row here (opcode = low 5 bits of packet byte 0).
#include "sim/r3xx_opcodes.h"

#include <cstdio>

#include "sim/fault_rules.h"
#include "sim/firmware_download.h"
#include "sim/r3xx_bbu_commands.h"
#include "sim/r3xx_controller_commands.h"
#include "sim/r3xx_unit_create.h"
#include "sim/r3xx_unit_delete.h"
#include "sim/r3xx_unit_commands.h"
#include "sim/r3xx_unit_reconfigure.h"

namespace {

// The router compares the opcode with each row from the top and runs the first match, so an opcode
// must appear once. Since the opcode is five bits wide, values above 0x1F can never match: packet
// byte 0x52 is looked up as 0x12. The order of the rows has no other effect.
const OpcodeRow kRows[] = {
    {0x12, "GET_PARAM", r3xx::GetParam},
    {0x13, "SET_PARAM", r3xx::SetParam},
    {0x11, "ATA_PASSTHROUGH", r3xx::AtaPassThrough},
    {0x10, "SCSI_PASSTHROUGH", r3xx::EnclosurePassThrough},
    {0x1E, "BBU_COMMAND", r3xx::BbuCommand},
    {0x14, "CREATE_UNIT", r3xx::CreateUnit},
    {0x15, "DELETE_UNIT", r3xx::DeleteUnit},
    {0x05, "VERIFY", r3xx::Verify},
    {0x06, "SCAN_PORTS", r3xx::ScanPorts},
    {0x07, "IMPORT_UNITS", r3xx::ImportUnits},
    {0x09, "REBUILD_ADD_DRIVE", r3xx::RebuildAddDrive},
    {0x0A, "REMOVE_DRIVE", r3xx::RemoveDrive},
    {0x0E, "FLUSH_UNIT", r3xx::FlushUnit},
    {0x17, "START_TASK", r3xx::StartTask},
    {0x16, "DOWNLOAD_FIRMWARE", DownloadFirmwareR3xx},
    {0x0F, "RECONFIGURE_UNIT", r3xx::ReconfigureUnit},
    {0x1B, "POST_EVENT", r3xx::PostEventCommand},
    {0x1F, "VALUE_COMMAND", r3xx::ValueCommand},
};

// Texts by error code, found by a linear search, so the rows need no sorting. A code that a
// handler newly raises needs a row here, or R3xxErrorText has no text for it.
const struct {
  uint16_t code;
  const char* text;
} kTexts[] = {
    {0x101, "Invalid command opcode"},
    {0x103, "SGL size does not match command"},
    {0x10A, "Logical unit not present"},
    {0x10B, "Parameter table does not exist"},
    {0x10C, "Parameter index does not exist"},
    {0x10F, "Parameter item size mismatch"},
    {0x12F, "Mixed SAS/SATA not allowed in same unit"},
    {0x1D0, "Invalid field in parameter list"},
    {0x10E, "Invalid operation for specified port"},
    {0x121, "Drive not degraded"},
    {0x124, "Drive capacity too small"},
    {0x1D2, "Parameter not changeable"},
    {0x231, "Next image buffer expected"},
    {0x232, "Binary image architecture ID incompatible"},
    {0x233, "Binary image no signature detected"},
    {0x234, "Binary image checksum error detected"},
    {0x235, "Binary image buffer overflow detected"},
    {0x250, "Unit descriptor size invalid"},
    {0x251, "Unit descriptor size exceeds data buffer"},
    {0x252, "Invalid value in unit descriptor"},
    {0x253, "Inadequate disk space to support descriptor"},
    {0x255, "Unit descriptor specifies a drive already in use"},
    {0x25A, "Invalid configuration in unit descriptor"},
    {0x25C, "Invalid stripelet size in unit descriptor"},
    {0x261, "Maximum number of units reached"},
    {0x271, "Invalid drive members"},
    {0x270, "Unit not in NORMAL state"},
    {0x303, "Command requires a battery pack to be present and enabled"},
    {0x322, "Cannot write a read-only BBU parameter"},
    {0x382, "BBU not present"},
};

}  // namespace

// Returns a string literal that the caller must not free, or nullptr for a code without a row,
// which the caller has to expect.
const char* R3xxErrorText(uint16_t code) {
  for (const auto& t : kTexts)
    if (t.code == code) return t.text;
  return nullptr;
}

// Fills in the fault-matching fields, gives an injected fault its chance, and then dispatches. The
// order matters: a fault can match on table and parameter only if they are set before it is looked
// up.
bool RunR3xxCommand(FirmwareCall& call) {
  // GET/SET_PARAM name their table in the data, for fault matching.
  if ((call.opcode() == 0x12 || call.opcode() == 0x13) && call.data->size() >= 4) {
    // The top bit of the table word is masked off, as Route does when it reads the same block, so
    // 0x8402 is matched as 0x402. Blocks under four bytes skip this step, and Route later refuses
    // them as too short.
    call.table = emu_bytes::Get16(call.data->data(), 0) & 0x7FFF;
    call.param = emu_bytes::Get16(call.data->data(), 2);
  }
  // A fault that applies ends the command here, before the row lookup, so the handler does not run
  // and makes no change to the model. This holds for opcodes without a row as well.
  if (TakeFirmwareFault(*call.world, call, &call.error)) return false;
  for (const auto& row : kRows)
    if (row.opcode == call.opcode()) return row.handler(call);
  char detail[32];
  // The detail shows the whole byte, not the five bits used for the lookup: byte 0x5D is searched
  // as 0x1D but reported as 0x5D.
  std::snprintf(detail, sizeof detail, "opcode 0x%02X", call.packet[0]);
  return call.Fail(0x101, detail);
}
