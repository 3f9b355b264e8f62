// Handlers of the R300-family parameters that are derived from the model.
#ifndef KQ_SIM_R3XX_PARAM_HANDLERS_H_
#define KQ_SIM_R3XX_PARAM_HANDLERS_H_

#include "sim/param_row.h"

namespace r3xx {

// Table 0x402, controller information.
uint16_t GetIdentity(EmuController& c, const ParamRequest& r, Bytes* v);
uint16_t SetSerial(EmuController& c, const ParamRequest& r, Bytes* v);
// Tables 2 and 3, drive and unit summaries; 0x403/3 the port count.
uint16_t GetDriveSummary(EmuController& c, const ParamRequest& r, Bytes* v);
/// Table 2 of a firmware whose parameter 3 has one status byte for each of `ports` ports.
uint16_t DriveSummary(EmuController& c, const ParamRequest& r, Bytes* v, size_t ports);
uint16_t GetUnitSummary(EmuController& c, const ParamRequest& r, Bytes* v);
uint16_t GetPortCount(EmuController& c, const ParamRequest& r, Bytes* v);
// Table 0x200 + port, the drive on a port.
uint16_t GetDrive(EmuController& c, const ParamRequest& r, Bytes* v);
/// What a port without a drive answers for drive parameter `param` (no
/// capacity, empty texts, no unit, attachment none): false for a parameter
/// it has no answer for. Every family's firmware answers an empty port so.
bool EmptyPortAnswer(int param, Bytes* v);
uint16_t SetDrive(EmuController& c, const ParamRequest& r, Bytes* v);
// Table 0x300 + unit.
uint16_t GetUnit(EmuController& c, const ParamRequest& r, Bytes* v);
uint16_t SetUnit(EmuController& c, const ParamRequest& r, Bytes* v);
// Table 0x8006, battery backup unit.
uint16_t GetBbu(EmuController& c, const ParamRequest& r, Bytes* v);
uint16_t SetBbu(EmuController& c, const ParamRequest& r, Bytes* v);
// Tables 1 and 0x80 + phy.
uint16_t GetPhyCount(EmuController& c, const ParamRequest& r, Bytes* v);
uint16_t GetPhy(EmuController& c, const ParamRequest& r, Bytes* v);
uint16_t SetPhy(EmuController& c, const ParamRequest& r, Bytes* v);
// Table 8 parameter 2, the enclosure protocol.
uint16_t GetEnclosureProtocol(EmuController& c, const ParamRequest& r, Bytes* v);
uint16_t SetEnclosureProtocol(EmuController& c, const ParamRequest& r, Bytes* v);
// Table 8 parameter 4: the SES target kind of each enclosure position.
uint16_t GetEnclosureTargetKinds(EmuController& c, const ParamRequest& r, Bytes* v);

// Settings, task scheduler and slot tables kept in the parameter store;
// writes out of a controller's range are refused (0x1D0).
uint16_t GetStored(EmuController& c, const ParamRequest& r, Bytes* v);
uint16_t SetChecked(EmuController& c, const ParamRequest& r, Bytes* v);
// Table 0x403 parameters 13 (diagnostic log) and 14 (error log).
uint16_t GetLog(EmuController& c, const ParamRequest& r, Bytes* v);
// Table 9 and the port statistics tables 0x100 + port.
uint16_t GetStatistics(EmuController& c, const ParamRequest& r, Bytes* v);
uint16_t SetStatistics(EmuController& c, const ParamRequest& r, Bytes* v);
uint16_t GetPortStatistics(EmuController& c, const ParamRequest& r, Bytes* v);
uint16_t ClearPortStatistics(EmuController& c, const ParamRequest& r, Bytes* v);
// Table 0x407, event capture.
uint16_t GetCapture(EmuController& c, const ParamRequest& r, Bytes* v);
uint16_t SetCapture(EmuController& c, const ParamRequest& r, Bytes* v);

}  // namespace r3xx

#endif  // KQ_SIM_R3XX_PARAM_HANDLERS_H_
