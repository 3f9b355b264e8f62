/*
 * Serves parameter reads and writes through one routine that checks the block in the data area,
 * works on a copy of the value and hands it to the parameter table. The data area is changed only
 * on success, so a failed command leaves the caller's block as it was.
 */
#include <cstdio>

#include "sim/fault_rules.h"
#include "sim/param_row.h"
#include "sim/r3xx_opcodes.h"

namespace r3xx {

namespace {

// The parameter block: u16 table | 0x8000, u16 parameter, u16 size,
// u16 actual size, then the value.
constexpr size_t kBlockHeader = 8;

bool Route(FirmwareCall& call, bool write) {
  Bytes& data = *call.data;
  if (data.size() < kBlockHeader) return call.Fail(0x103, "parameter block too short");
  ParamRequest r;
  r.table = emu_bytes::Get16(data.data(), 0) & 0x7FFF;
  r.param = emu_bytes::Get16(data.data(), 2);
  r.size = emu_bytes::Get16(data.data(), 4);
  // The size comes from the caller, so it is checked before the copy: size 4 needs at least 12
  // bytes.
  if (data.size() < kBlockHeader + r.size) return call.Fail(0x103, "parameter block too short");
  Bytes value(data.begin() + kBlockHeader, data.begin() + static_cast<long>(kBlockHeader + r.size));
  uint16_t code = 0;
  // A prepared answer can replace the table on reads; writes never ask for one.
  if (write || !TakeParamAnswer(*call.world, call.controller->host, r.table, r.param, r.size,
                                &value))
    code = RouteParam(R3xxParams(), *call.controller, write, r, &value);
  if (code != 0) {
    char detail[64];
    std::snprintf(detail, sizeof detail, "table 0x%04X parameter %u size %u",
                  emu_bytes::Get16(data.data(), 0), r.param, static_cast<unsigned>(r.size));
    return call.Fail(code, detail);
  }
  emu_bytes::Put16(data.data(), 6, static_cast<uint32_t>(r.size));
  // The loop reads r.size bytes, so value must hold at least that many by now.
  if (!write)
    for (size_t i = 0; i < r.size; ++i) data[kBlockHeader + i] = value[i];
  return true;
}

}  // namespace

bool GetParam(FirmwareCall& call) { return Route(call, false); }
bool SetParam(FirmwareCall& call) { return Route(call, true); }

}  // namespace r3xx
