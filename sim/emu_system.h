// The operating system's side of an emulated world: /proc, /sys, /dev, uname.
#ifndef KQ_SIM_EMU_SYSTEM_H_
#define KQ_SIM_EMU_SYSTEM_H_

#include <map>
#include <string>
#include <vector>

#include "sim/emu_defaults.h"

/// A line of /proc/devices.
struct EmuDeviceMajor {
  int major = 0;
  std::string name;
};

/// A device node (or whatever sits at its path) in the emulated /dev.
struct EmuNode {
  std::string type = "char";  ///< "char", "block" or "file"
  int major = 0;
  int minor = 0;
  int mode = 0600;            ///< permission bits
};

/// A SCSI host of some other driver, seen in sysfs.
struct EmuForeignHost {
  int host = 0;
  std::string stats;
  bool readable = true;
};

/// A device the SCSI layer has been told of.
struct EmuScsiDevice {
  int host = 0;
  int target = 0;
  int lun = 0;
  bool operator<(const EmuScsiDevice& o) const {
    if (host != o.host) return host < o.host;
    if (target != o.target) return target < o.target;
    return lun < o.lun;
  }
  bool operator==(const EmuScsiDevice& o) const {
    return host == o.host && target == o.target && lun == o.lun;
  }
};

/// Everything of the kernel side that is not a controller.
struct EmuSystem {
  std::string machine = emu_defaults::kMachine;
  std::string hostname = emu_defaults::kHostName;
  std::vector<EmuDeviceMajor> char_devices;
  std::vector<EmuDeviceMajor> block_devices;
  bool procfs = true;   ///< /proc/scsi/<driver> directories exist
  bool sysfs = true;    ///< /sys/class/scsi_host exists
  std::vector<EmuForeignHost> foreign_hosts;
  std::vector<std::string> missing;  ///< paths that do not exist
  std::map<std::string, EmuNode> nodes;
  std::vector<EmuScsiDevice> scsi_devices;  ///< kept sorted
  /// Every request the SCSI layer carried out, in order: "<file>: <text>".
  std::vector<std::string> os_notifications;

  /// True when the path, or a folder above it, is listed as missing.
  bool IsMissing(const std::string& path) const;
  /// The device name of a character major, or "".
  std::string CharDeviceName(int major) const;
  /// The major of a character device name, or -1.
  int CharMajor(const std::string& name) const;
};

#endif  // KQ_SIM_EMU_SYSTEM_H_
