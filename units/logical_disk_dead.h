#ifndef KQ_UNITS_LOGICAL_DISK_DEAD_H_
#define KQ_UNITS_LOGICAL_DISK_DEAD_H_

#include <string>

#include "units/logical_disk.h"

/// A unit of a type this program does not know.
class LogicalDiskDead : public LogicalDisk {
 public:
  /// A unit about to be created on the controller.
  explicit LogicalDiskDead(Controller* owner);
  /// A unit the controller holds.
  LogicalDiskDead(Controller* owner, const std::string& name, uint8_t number,
      const KQ_ObjectId& id);

  std::string stripeText() override;
  int getStripeCode(bool cached) override;
  std::string ignoreEccText() override;
  // No redundancy: ignore-ECC and rebuilds are refused.
  int setIgnoreEcc(bool on) override;
  int startRebuild(bool ignoreEcc) override;
  int pauseRebuild() override;
  int resumeRebuild() override;
  int rebuildFromArgs(std::istream& rest) override;
  // Neither created nor migrated to: its layout is not known.
  int parseCreateArgsOldStyle(std::istream& args) override;
  int parseCreateArgs(std::istream& args) override;
  int validateConfig() override;
  int parseMigrateArgs(LogicalDisk& source, std::istream& words) override;
  int validateMigration(LogicalDisk& source) override;
};

#endif  // KQ_UNITS_LOGICAL_DISK_DEAD_H_
