#ifndef KQ_UNITS_LOGICAL_DISK_RAID6_H_
#define KQ_UNITS_LOGICAL_DISK_RAID6_H_

#include <string>

#include "units/logical_disk.h"

/// A striped unit with two parity drives.
class LogicalDiskRaid6 : public LogicalDisk {
 public:
  /// A unit about to be created on the controller.
  explicit LogicalDiskRaid6(Controller* owner);
  /// A unit the controller holds.
  LogicalDiskRaid6(Controller* owner, const std::string& name, uint8_t number,
      const KQ_ObjectId& id);

  int getParityCount() override;
  void printTableRow(bool header) override;

 private:
  int parityCount_ = 2;
};

#endif  // KQ_UNITS_LOGICAL_DISK_RAID6_H_
