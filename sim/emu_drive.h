// A drive on one port of an emulated controller.
#ifndef KQ_SIM_EMU_DRIVE_H_
#define KQ_SIM_EMU_DRIVE_H_

#include <cstdint>
#include <string>

/// One port and the drive on it; the fields follow the drive table 0x200+port.
struct EmuDrive {
  int port = 0;
  bool present = true;       ///< false: pulled, the port reads as empty
  bool offline = false;      ///< taken offline by the firmware; a port scan brings it back
  int status = 0xFF;         ///< status byte reported while present
  uint64_t capacity = 0;     ///< 512-byte blocks
  std::string model;
  std::string serial;
  std::string firmware;
  int unit = 0xFF;           ///< unit the drive belongs to, 0xFF none
  int flags = 0;             ///< drive flags (bit 0: carries a unit to import)
  int ncq_supported = 1;
  int ncq_enabled = 1;
  int link_speed_supported = 3;
  int link_speed = 2;
  int reallocated_sectors = 0;
  int power_on_hours = 0;
  int temperature = 30;
  int attachment = 1;        ///< 1 SATA direct, 3 SAS direct, 5/7 in an enclosure
  int drive_ports = 1;
  int connections = 1;
  uint64_t wwn = 0;
  int enclosure_position = 0xFF;
  int slot = 0;
  int phy = 0xFF;
  int rpm = 7200;
};

#endif  // KQ_SIM_EMU_DRIVE_H_
