#ifndef KQ_UNITS_LOGICAL_DISK_RAID0_H_
#define KQ_UNITS_LOGICAL_DISK_RAID0_H_

#include <string>

#include "units/logical_disk.h"

/// A striped unit without redundancy.
class LogicalDiskRaid0 : public LogicalDisk {
 public:
  /// A unit about to be created on the controller.
  explicit LogicalDiskRaid0(Controller* owner);
  /// A unit the controller holds.
  LogicalDiskRaid0(Controller* owner, const std::string& name, uint8_t number,
      const KQ_ObjectId& id);

  std::string ignoreEccText() override;
  void printTableRow(bool header) override;
  // No redundancy: ignore-ECC and rebuilds are refused.
  int setIgnoreEcc(bool on) override;
  int startRebuild(bool ignoreEcc) override;
  int pauseRebuild() override;
  int resumeRebuild() override;
  int rebuildFromArgs(std::istream& rest) override;
  int verifyFromArgs(std::istream& rest) override;
};

#endif  // KQ_UNITS_LOGICAL_DISK_RAID0_H_
