#ifndef KQ_UNITS_LOGICAL_DISK_RAID1_H_
#define KQ_UNITS_LOGICAL_DISK_RAID1_H_

#include <string>

#include "units/logical_disk.h"

/// A mirror.
class LogicalDiskRaid1 : public LogicalDisk {
 public:
  /// A unit about to be created on the controller.
  explicit LogicalDiskRaid1(Controller* owner);
  /// A unit the controller holds.
  LogicalDiskRaid1(Controller* owner, const std::string& name, uint8_t number,
      const KQ_ObjectId& id);

  std::string stripeText() override;
  int getStripeCode(bool cached) override;
  void printTableRow(bool header) override;
};

#endif  // KQ_UNITS_LOGICAL_DISK_RAID1_H_
