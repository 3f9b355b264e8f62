// GET_PARAM and SET_PARAM over the driver transport, on a given device
// manager: the one road every family's parameter reads take, the device
// manager's own start-up reads included.
// Offers: the parameter table IDs, kOpGetParam / kOpSetParam,
// get_param_on, set_param_on, unit_present_on, unit_lun_count_on.
// Expected sizes come from library/os/expected_size_table.h.
#ifndef KQ_LIBRARY_OS_PARAM_REQUEST_H_
#define KQ_LIBRARY_OS_PARAM_REQUEST_H_

#include <cstdint>

#include "library/os/driver_transport.h"

class KQ_DeviceManager;

/// Parameter table IDs (add the port, unit, slot or phy number).
enum KQ_ParamTable : uint32_t {
  kTablePhys = 1,
  kTableDrives = 2,
  kTableUnits = 3,
  kTableEnclosures = 8,
  kTablePerfMonitor = 9,
  kTableTen = 10,
  kTablePhyBase = 0x80,
  kTablePortStatsBase = 0x100,
  kTableDriveBase = 0x200,
  kTableUnitBase = 0x300,
  kTableControllerInfo = 0x402,
  kTableSettings = 0x403,
  kTableEventCapture = 0x407,
  kTableBbu = 0x8006,
  kTableScheduler = 0x840C,
  kTableSlotBase = 0x8410,
};

/// Command codes of the two primitives.
constexpr uint8_t kOpGetParam = kFirmwareGetParam;
constexpr uint8_t kOpSetParam = 0x53;

/// Reads `expected` bytes of (table, param) of the controller in byte 1
/// of `id_lo` into `buf` (zeroed over `buf_size` first; at most
/// `buf_size` bytes are written). 0 or -1.
int get_param_on(KQ_DeviceManager& manager, uint32_t id_lo, void* buf,
                 uint32_t buf_size, uint32_t table, uint32_t param,
                 uint32_t expected);
/// Writes `expected` bytes from `buf` (at most `buf_size` are taken, the
/// rest sent as zero) to (table, param). 0 or -1.
int set_param_on(KQ_DeviceManager& manager, uint32_t id_lo, const void* buf,
                 uint32_t buf_size, uint32_t table, uint32_t param,
                 uint32_t expected);

/// Presence byte of a unit (table 3 parameter 3), or 0 for unit >= 32 or
/// a failed read.
int unit_present_on(KQ_DeviceManager& manager, uint32_t id_lo,
                    uint32_t unit);
/// LUN count of a present unit (unit table parameter 16; the unit in
/// byte 4 of the ID); 0x3F otherwise.
int unit_lun_count_on(KQ_DeviceManager& manager, uint32_t unit_lo,
                      uint32_t unit_hi, uint8_t* count);

#endif  // KQ_LIBRARY_OS_PARAM_REQUEST_H_
