#ifndef KQ_UNITS_LOGICAL_DISK_MIGRATOR_H_
#define KQ_UNITS_LOGICAL_DISK_MIGRATOR_H_

#include <memory>
#include <string>

#include "units/logical_disk.h"

/// A unit under migration, holding its source and destination units.
class LogicalDiskMigrator : public LogicalDisk {
 public:
  /// A migration about to be started; the source stays the controller's.
  LogicalDiskMigrator(Controller* owner, LogicalDisk* source,
                      LogicalDisk* destination);
  /// A migration the controller reports; builds both sides from its two
  /// sub-units.
  LogicalDiskMigrator(Controller* owner, const std::string& name,
                      uint8_t number, const KQ_ObjectId& id);
  ~LogicalDiskMigrator() override;

  std::string stripeText() override;
  void printTableRow(bool header) override;

  LogicalDisk* source() const { return source_; }
  LogicalDisk* destination() const { return destination_; }

 private:
  LogicalDisk* source_ = nullptr;
  LogicalDisk* destination_ = nullptr;
  uint8_t newMigration_ = 0;
};

#endif  // KQ_UNITS_LOGICAL_DISK_MIGRATOR_H_
