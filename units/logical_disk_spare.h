#ifndef KQ_UNITS_LOGICAL_DISK_SPARE_H_
#define KQ_UNITS_LOGICAL_DISK_SPARE_H_

#include <string>

#include "units/logical_disk.h"

/// A hot spare.
class LogicalDiskSpare : public LogicalDisk {
 public:
  /// A unit about to be created on the controller.
  explicit LogicalDiskSpare(Controller* owner);
  /// A unit the controller holds.
  LogicalDiskSpare(Controller* owner, const std::string& name, uint8_t number,
      const KQ_ObjectId& id);

  std::string stripeText() override;
  int getStripeCode(bool cached) override;
  bool getWriteCache(bool cached) override;
  std::string writeCacheText() override;
  void showDurasafe() override;
  std::string ignoreEccText() override;
  // No redundancy: ignore-ECC and rebuilds are refused.
  int setIgnoreEcc(bool on) override;
  int startRebuild(bool ignoreEcc) override;
  int pauseRebuild() override;
  int resumeRebuild() override;
  int rebuildFromArgs(std::istream& rest) override;
  int verifyFromArgs(std::istream& rest) override;
  int flushWriteCache() override;
  int setDurasafe(const std::string& policy) override;
};

#endif  // KQ_UNITS_LOGICAL_DISK_SPARE_H_
