#ifndef KQ_UNITS_LOGICAL_DISK_RAID5_H_
#define KQ_UNITS_LOGICAL_DISK_RAID5_H_

#include <string>

#include "units/logical_disk.h"

/// A striped unit with parity.
class LogicalDiskRaid5 : public LogicalDisk {
 public:
  /// A unit about to be created on the controller.
  explicit LogicalDiskRaid5(Controller* owner);
  /// A unit the controller holds.
  LogicalDiskRaid5(Controller* owner, const std::string& name, uint8_t number,
      const KQ_ObjectId& id);

  void printTableRow(bool header) override;
};

#endif  // KQ_UNITS_LOGICAL_DISK_RAID5_H_
