// The SCSI layer's own list of devices, read when a unit change is told.
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "library/messages/last_error.h"
#include "library/os/device_manager.h"
#include "library/os/platform.h"

int KQ_DeviceManager::findScsiDevice(int host, int target, int lun,
                                     int* found) {
  *found = 0;
  std::string content;
  if (platform().ReadFile("/proc/scsi/scsi", &content) != 0) {
    return record_library_error(0x15);
  }
  std::istringstream lines(content);
  std::string line;
  while (std::getline(lines, line)) {
    // Only lines with this text hold an address, so the vendor and type lines are skipped. "Host:
    // scsi2 Channel: 00 Id: 05 Lun: 00" parses as 2, 0, 5, 0 and matches host 2, target 5, lun 0.
    const size_t at = line.find("Host: scsi");
    if (at == std::string::npos) continue;
    int h = 0, channel = 0, id = 0, l = 0;
    if (std::sscanf(line.c_str() + at, "Host: scsi%d Channel: %d Id: %d Lun: %d",
                    &h, &channel, &id, &l) != 4) {
      return record_library_error(0x15);
    }
    if (h == host && id == target && l == lun) {
      *found = 1;
      // The first match ends the search, so later lines are not parsed.
      return 0;
    }
  }
  return 0;
}
