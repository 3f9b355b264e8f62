#ifndef KQ_UNITS_LOGICAL_DISK_MIGRATOR_H_
#define KQ_UNITS_LOGICAL_DISK_MIGRATOR_H_

#include <istream>
#include <list>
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

  /// Starts the migration: the source's state, the destination's words
  /// and checks, then the controller's migration or the split of a mirror.
  int migrate(std::istream& words);
  /// Splits the source mirror into single units.
  int splitMirror();
  /// The source's drives (in reverse) followed by the drives added.
  std::list<unsigned> combinedPortList();

  // A migrating unit reads no words of its own.
  int parseCreateArgsOldStyle(std::istream& args) override;
  int parseCreateArgs(std::istream& args) override;
  int validateConfig() override;
  int parseMigrateArgs(LogicalDisk& source, std::istream& words) override;
  int validateMigration(LogicalDisk& source) override;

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
