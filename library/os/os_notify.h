// Telling the operating system's SCSI layer that a unit's LUNs came or went.
// Offers: notify_os_unit_change, KQ_OsUnitChange, find_os_device_unit,
// get_os_device_unit.
#ifndef KQ_LIBRARY_OS_OS_NOTIFY_H_
#define KQ_LIBRARY_OS_OS_NOTIFY_H_

#include <cstdint>

struct KQ_LibraryContext;

/// The action of notify_os_unit_change.
enum KQ_OsUnitChange : uint32_t {
  kOsUnitRemoved = 0,
  kOsUnitAdded = 1,
};

/// Adds (1) or removes (0) the SCSI devices of every LUN of the unit,
/// through /proc/scsi/scsi or, where that cannot be opened, the host's
/// sysfs scan and the devices' delete files. 0 or -1 (0x15, 0x45, 0x46).
int notify_os_unit_change(KQ_LibraryContext* context, uint32_t controller_lo,
                          uint32_t controller_hi, uint32_t unit_lo,
                          uint32_t unit_hi, uint32_t action);

/// Not offered on this platform: always -1 with library error 0x02.
int find_os_device_unit(KQ_LibraryContext* context, const char* device,
                        uint32_t* controller, uint32_t* unit);
/// As find_os_device_unit; always -1 with 0x02 here.
int get_os_device_unit(KQ_LibraryContext* context, const char* device,
                       uint32_t* unit_lo, uint32_t* unit_hi);

#endif  // KQ_LIBRARY_OS_OS_NOTIFY_H_
