// The library's one view of the controllers' drivers and device nodes.
// Offers: KQ_DeviceManager (built once, at start_library() or on first
// use; tests may build their own on a test platform and install it),
// start_library(), device_manager(), list_controller_ids,
// lookup_controller_family, the family codes.
#ifndef KQ_LIBRARY_OS_DEVICE_MANAGER_H_
#define KQ_LIBRARY_OS_DEVICE_MANAGER_H_

#include <cstdint>

#include "library/os/object_id.h"

struct KQ_LibraryContext;

/// Family codes as the device manager records them.
enum KQ_Family : int32_t {
  kFamilyUnknown = -1,
  kFamilyR100 = 3,
  kFamilyR300 = 4,
  kFamilyR355VA = 6,
  kFamilyR400 = 8,
  kFamilyArch9 = 9,
};

/// Finds the drivers and controllers once, through platform().
class KQ_DeviceManager {
 public:
  static constexpr int kSlots = 16;
  static constexpr int kPathSize = 32;

  /// Runs the whole discovery; failures go to the last-error record.
  KQ_DeviceManager();
  KQ_DeviceManager(const KQ_DeviceManager&) = delete;
  KQ_DeviceManager& operator=(const KQ_DeviceManager&) = delete;

  /// Controller IDs of the filled slots in host order; -1 (0x6A) when
  /// the manager is unusable.
  int listControllerIds(KQ_ShortIdList* list);
  /// Family of the controller in byte 1 of the ID, detecting first when
  /// needed; -1 when unknown or when detection fails.
  int lookupFamily(uint32_t id_lo, uint32_t id_hi);
  /// The node recorded for a controller number, or "" when none.
  const char* nodePath(uint32_t controller) const;

  /// Sets *found to 1 when /proc/scsi/scsi lists (host, target, lun) on
  /// any channel, else 0; -1 (0x15) when the file cannot be read or one of
  /// its "Host: scsi" lines does not parse.
  static int findScsiDevice(int host, int target, int lun, int* found);

  bool usable() const { return state_ == 0; }
  bool familiesKnown() const { return families_known_ != 0; }
  uint32_t count() const { return count_; }
  int32_t family(uint32_t controller) const {
    return controller < kSlots ? family_[controller] : -1;
  }

 private:
  bool checkRuntimeArch();
  void discoverDriver(const char* device_name, const char* driver_name);
  void assignNode(const char* device_name, int host, int* node_counter);
  int detectFamilies();
  int32_t detectFamily(const KQ_ObjectId& controller_id);

  uint8_t state_ = 0;
  uint8_t families_known_ = 0;
  uint32_t count_ = 0;
  char node_[kSlots][kPathSize] = {};
  int32_t family_[kSlots] = {};
};

/// The library's start-up: finds the drivers and controllers, once for the
/// whole run, on the platform installed by then. The program's edge calls
/// it before main (sim/process_platform.cc); without it they are found on
/// first use.
void start_library();
/// The process-wide manager (or the one a test installed).
KQ_DeviceManager& device_manager();
/// Tests only: device_manager() returns the given one until reset to null.
void set_device_manager_for_testing(KQ_DeviceManager* replacement);

/// Wrapper on the process-wide manager; the context is not read.
int list_controller_ids(KQ_LibraryContext* context, KQ_ShortIdList* list);
/// Wrapper on the process-wide manager; the context is not read.
int lookup_controller_family(KQ_LibraryContext* context, uint32_t id_lo,
                             uint32_t id_hi);

#endif  // KQ_LIBRARY_OS_DEVICE_MANAGER_H_
