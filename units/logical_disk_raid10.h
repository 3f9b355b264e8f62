#ifndef KQ_UNITS_LOGICAL_DISK_RAID10_H_
#define KQ_UNITS_LOGICAL_DISK_RAID10_H_

#include <string>

#include "units/logical_disk.h"

/// Striped mirrors; its rows list the sub-units.
class LogicalDiskRaid10 : public LogicalDisk {
 public:
  /// A unit about to be created on the controller.
  explicit LogicalDiskRaid10(Controller* owner);
  /// A unit the controller holds.
  LogicalDiskRaid10(Controller* owner, const std::string& name, uint8_t number,
      const KQ_ObjectId& id);

  void printTableRow(bool header) override;
};

#endif  // KQ_UNITS_LOGICAL_DISK_RAID10_H_
