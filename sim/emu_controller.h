// One emulated controller: identity, drives, units and the rest of its state.
#ifndef KQ_SIM_EMU_CONTROLLER_H_
#define KQ_SIM_EMU_CONTROLLER_H_

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sim/emu_bbu.h"
#include "sim/emu_bytes.h"
#include "sim/emu_drive.h"
#include "sim/emu_enclosure.h"
#include "sim/emu_event.h"
#include "sim/emu_firmware_update.h"
#include "sim/emu_lock.h"
#include "sim/emu_phy.h"
#include "sim/emu_statistics.h"
#include "sim/emu_unit.h"

/// Identity texts and numbers (table 0x402 and the R100 equivalent).
struct EmuIdentity {
  std::string boot_loader;
  std::string firmware;
  std::string bios;
  std::string pcb;
  std::string achip;
  std::string pchip;
  std::string model;
  std::string serial;
  uint32_t memory = 0;    ///< bytes
  std::string features = "0000000000000000";  ///< parameter 21, 8 bytes as hex
};

/// What the R3xx driver reports with control code 0x101.
struct EmuCompat {
  int driver_srl_high = 29;
  int driver_srl_low = 24;
  int firmware_srl = 26;
  int field_a = 0;
  int field_b = 0;
};

/// A controller on one SCSI host of one driver.
struct EmuController {
  int host = 0;
  std::string driver = "kqa";  ///< device name: kqe, kqa or kqn
  int arch_id = 4;             ///< parameter 14 of table 0x402 (3 for kqe)
  bool stats_readable = true;  ///< sysfs stats file can be read
  std::string stats;           ///< stats text; empty: "<driver name> Driver version: <v>"
  std::string driver_version = "1.0.0";
  int port_count = 4;
  /// Ports whose drive auto-detect is off (scan-ports flag 1), ascending.
  std::vector<int> auto_detect_off;
  EmuIdentity identity;
  EmuCompat compat;
  std::vector<EmuDrive> drives;   ///< one per port that has been seen
  std::vector<EmuUnit> units;
  /// Units exported from the configuration; their drives carry them
  /// (drive flag bit 0) until an import takes them back.
  std::vector<EmuUnit> exported_units;
  EmuBbu bbu;
  EmuEventQueue events;
  std::vector<EmuEnclosure> enclosures;
  int enclosure_protocol = 1;     ///< table 8 parameter 2: 0 SAF-TE, 1 SES
  std::vector<EmuPhy> phys;
  EmuStatistics statistics;       ///< table 9 and the port statistics
  EmuCapture capture;             ///< table 0x407
  EmuLock lock;
  /// Log texts: table 0x403 parameters 14 and 13 (R100: command 0x59).
  std::string error_log;
  std::string diagnostic_log;
  EmuFirmwareUpdate firmware_update;
  /// Plain-data parameters: "0x0403/7" -> value bytes (hex in the file).
  std::map<std::string, Bytes> params;

  /// The drive on a port, or null.
  EmuDrive* Drive(int port);
  const EmuDrive* Drive(int port) const;
  /// The unit with a number, or null.
  EmuUnit* Unit(int number);
  const EmuUnit* Unit(int number) const;
  /// True for the R100 family (driver kqe).
  bool IsR100() const { return driver == "kqe"; }
  /// The driver's name under /proc/scsi.
  std::string DriverName() const;
};

/// The key of a plain-data parameter in EmuController::params.
std::string ParamKey(unsigned table, unsigned param);

#endif  // KQ_SIM_EMU_CONTROLLER_H_
