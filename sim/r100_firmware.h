// The R100-family firmware: opcode table, parameter handlers and driver.
#ifndef KQ_SIM_R100_FIRMWARE_H_
#define KQ_SIM_R100_FIRMWARE_H_

#include <cstdint>

#include "sim/firmware_call.h"
#include "sim/param_row.h"

/// R100 error codes: flags byte * 256 + status byte.
constexpr uint16_t kR100UnsupportedOpcode = 0x00D2;
constexpr uint16_t kR100NoTable = 0x15C1;
constexpr uint16_t kR100NoParam = 0x16C1;
constexpr uint16_t kR100BadSize = 0x0EC1;

/// Runs one R100 command packet through the opcode table.
bool RunR100Command(FirmwareCall& call);

/// One ioctl on the R100 buffer: data length at 0, packet at 512, data at
/// 1024. 0, or an errno for the ioctl to fail with.
int R100Ioctl(World& world, EmuController& c, unsigned long request, uint8_t* buf);

/// The R100 unit descriptor of table 0x300+unit parameter 6.
Bytes EncodeR100Descriptor(const EmuUnit& unit);

namespace r100 {
bool GetParam(FirmwareCall& call);
bool SetParam(FirmwareCall& call);
uint16_t GetIdentity(EmuController& c, const ParamRequest& r, Bytes* v);
uint16_t SetSerial(EmuController& c, const ParamRequest& r, Bytes* v);
uint16_t GetPortCount(EmuController& c, const ParamRequest& r, Bytes* v);
uint16_t GetProgress(EmuController& c, const ParamRequest& r, Bytes* v);
uint16_t GetDriveSummary(EmuController& c, const ParamRequest& r, Bytes* v);
uint16_t GetUnitSummary(EmuController& c, const ParamRequest& r, Bytes* v);
uint16_t GetDrive(EmuController& c, const ParamRequest& r, Bytes* v);
uint16_t GetUnit(EmuController& c, const ParamRequest& r, Bytes* v);
uint16_t SetUnit(EmuController& c, const ParamRequest& r, Bytes* v);
}  // namespace r100

#endif  // KQ_SIM_R100_FIRMWARE_H_
