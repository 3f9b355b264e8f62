#ifndef KQ_UNITS_LOGICAL_DISK_RAID50_H_
#define KQ_UNITS_LOGICAL_DISK_RAID50_H_

#include <string>

#include "units/logical_disk.h"

/// Striped RAID-5 groups; its rows list the sub-units.
class LogicalDiskRaid50 : public LogicalDisk {
 public:
  /// A unit about to be created on the controller.
  explicit LogicalDiskRaid50(Controller* owner);
  /// A unit the controller holds.
  LogicalDiskRaid50(Controller* owner, const std::string& name, uint8_t number,
      const KQ_ObjectId& id);

  int getGroupSize(bool cached) override;
  /// g<N>: a group of 3 to 16 drives per sub-unit.
  int parseGroup(const std::string& word) override;
  /// Drive count, disk groups, drives, name, stripe.
  int validateConfig() override;
  void printTableRow(bool header) override;

 private:
  uint8_t groupGiven_ = 0;
};

#endif  // KQ_UNITS_LOGICAL_DISK_RAID50_H_
