/*
 * Tells the Linux SCSI layer that a unit has appeared or gone, by writing one command per LUN to a
 * kernel file. The controller ID gives the host number, the unit ID gives the target, and the
 * channel is always 0. The /proc/scsi/scsi file is tried first, and the sysfs files serve when it
 * cannot be opened.
 */
#include "library/os/os_notify.h"

#include <fcntl.h>

#include <cstdio>
#include <cstring>

#include "library/messages/last_error.h"
#include "library/os/device_manager.h"
#include "library/os/id_codec.h"
#include "library/os/param_request.h"
#include "library/os/platform.h"

namespace {

// Number of LUNs the unit shows the host; -1 for a family without units.
int LunCount(KQ_LibraryContext* context, uint32_t controller_lo,
             uint32_t controller_hi, uint32_t unit_lo, uint32_t unit_hi) {
  switch (lookup_controller_family(context, controller_lo, controller_hi)) {
    case kFamilyR100:
      return 1;
    case kFamilyR300:
    case kFamilyR355VA:
    case kFamilyR400: {
      uint8_t count = 0;
      if (unit_lun_count_on(device_manager(), unit_lo, unit_hi, &count) !=
          0) {
        // A count that cannot be read is taken as a single LUN, so the change is still announced.
        return 1;
      }
      return count;
    }
    default:
      return -1;
  }
}

// Writes the whole text; false when the write fails or falls short.
bool WriteText(int fd, const char* text) {
  const size_t len = std::strlen(text);
  // A short write counts as a failure and is not continued, because the kernel takes each write as
  // a command of its own.
  return platform().Write(fd, text, len) == static_cast<ssize_t>(len);
}

// Looks up each LUN before writing, and ends with success at the first one already in the wanted
// state; later LUNs are then not visited.
int ProcScsiRoad(int fd, int host, int target, int luns, uint32_t action) {
  char text[96];
  for (int lun = 0; lun < luns; ++lun) {
    int listed = 0;
    if (KQ_DeviceManager::findScsiDevice(host, target, lun, &listed) != 0) {
      return -1;
    }
    if (action == kOsUnitAdded) {
      if (listed) return 0;
      std::snprintf(text, sizeof text, "scsi add-single-device %d 0 %d %d",
                    host, target, lun);
      if (!WriteText(fd, text)) return record_library_error(0x46);
    } else {
      if (!listed) return 0;
      std::snprintf(text, sizeof text, "scsi remove-single-device %d 0 %d %d",
                    host, target, lun);
      if (!WriteText(fd, text)) return record_library_error(0x45);
    }
  }
  return 0;
}

// The channel, target and LUN go to the host's scan file, so target 5 with two LUNs writes "0 5 0"
// and then "0 5 1".
int SysfsAdd(int scan_fd, int target, int luns) {
  char text[48];
  for (int lun = 0; lun < luns; ++lun) {
    std::snprintf(text, sizeof text, "0 %d %d", target, lun);
    if (!WriteText(scan_fd, text)) return record_library_error(0x46);
  }
  return 0;
}

// Each LUN has its own delete file. A failure stops the loop, and the LUNs deleted before it stay
// deleted.
int SysfsRemove(int host, int target, int luns) {
  char path[96];
  for (int lun = 0; lun < luns; ++lun) {
    std::snprintf(path, sizeof path, "/sys/bus/scsi/devices/%d:0:%d:%d/delete",
                  host, target, lun);
    int fd = platform().Open(path, O_WRONLY);
    if (fd < 0) return record_library_error(0x45);
    const bool written = WriteText(fd, "1");
    platform().Close(fd);
    if (!written) return record_library_error(0x45);
  }
  return 0;
}

}  // namespace

int notify_os_unit_change(KQ_LibraryContext* context, uint32_t controller_lo,
                          uint32_t controller_hi, uint32_t unit_lo,
                          uint32_t unit_hi, uint32_t action) {
  // Checked up front because the code below treats any action other than kOsUnitAdded as a
  // removal.
  if (action != kOsUnitAdded && action != kOsUnitRemoved) {
    return record_library_error(0x15);
  }
  const int luns =
      LunCount(context, controller_lo, controller_hi, unit_lo, unit_hi);
  if (luns < 0) return -1;
  // A controller low word of 0xFFFF0201 gives host 2, and a unit high word of 0xFFFFFF05 gives
  // target 5.
  const int host = static_cast<int>((controller_lo >> 8) & 0xFF);  // byte 1
  const int target = static_cast<int>(unit_hi & 0xFF);             // byte 4

  Platform& os = platform();
  int fd = os.Open("/proc/scsi/scsi", O_WRONLY);
  if (fd >= 0) {
    const int result = ProcScsiRoad(fd, host, target, luns, action);
    os.Close(fd);
    return result;
  }
  char scan[64];
  std::snprintf(scan, sizeof scan, "/sys/class/scsi_host/host%d/scan", host);
  fd = os.Open(scan, O_WRONLY);
  // A removal opens the scan file too, so a host without one is refused with 0x15 before any
  // device is touched.
  if (fd < 0) return record_library_error(0x15);
  if (action == kOsUnitAdded) {
    const int result = SysfsAdd(fd, target, luns);
    os.Close(fd);
    return result;
  }
  os.Close(fd);
  return SysfsRemove(host, target, luns);
}

int find_os_device_unit(KQ_LibraryContext* /*context*/, const char* /*device*/,
                        uint32_t* /*controller*/, uint32_t* /*unit*/) {
  return record_library_error(0x02);
}

int get_os_device_unit(KQ_LibraryContext* context, const char* device,
                       uint32_t* unit_lo, uint32_t* unit_hi) {
  uint32_t controller = 0, unit = 0;
  if (find_os_device_unit(context, device, &controller, &unit) != 0) return -1;
  KQ_ObjectId id;
  if (controller > 16 || unit > 32 ||
      make_unit_id(controller, 0xFF, unit, 0xFF, 0xFF, &id) != 0) {
    return record_library_error(0x72);
  }
  *unit_lo = id.lo();
  *unit_hi = id.hi();
  return 0;
}
