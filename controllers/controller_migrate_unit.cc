// Starting a unit's migration: the destination object, the migrating unit
// around it, and the unit map entry that names it while it runs.
#include <memory>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "units/logical_disk_migrator.h"
#include "units/logical_disk_raid0.h"
#include "units/logical_disk_raid1.h"
#include "units/logical_disk_raid10.h"
#include "units/logical_disk_raid5.h"
#include "units/logical_disk_raid50.h"
#include "units/logical_disk_raid6.h"
#include "units/logical_disk_single.h"

namespace {

constexpr int kInvalidControllerOperation = 24;
constexpr int kInvalidMigrationType = 46;

std::unique_ptr<LogicalDisk> MakeDestination(const std::string& word, Controller* owner) {
  if (word == "raid0") return std::make_unique<LogicalDiskRaid0>(owner);
  if (word == "raid1") return std::make_unique<LogicalDiskRaid1>(owner);
  if (word == "raid10") return std::make_unique<LogicalDiskRaid10>(owner);
  if (word == "raid5") return std::make_unique<LogicalDiskRaid5>(owner);
  if (word == "raid50") return std::make_unique<LogicalDiskRaid50>(owner);
  if (word == "single") return std::make_unique<LogicalDiskSingle>(owner);
  if (word == "raid6") return std::make_unique<LogicalDiskRaid6>(owner);
  return nullptr;
}

// Puts the source back under its name when the migration ends, however it
// ends; the migrating unit (and its destination) goes with the guard.
class SourceRestorer {
 public:
  SourceRestorer(std::unique_ptr<LogicalDisk>& slot, std::unique_ptr<LogicalDisk> migrator)
      : slot_(slot), source_(std::move(slot)) {
    slot_ = std::move(migrator);
  }
  ~SourceRestorer() {
    std::unique_ptr<LogicalDisk> migrator = std::move(slot_);
    slot_ = std::move(source_);
  }
  SourceRestorer(const SourceRestorer&) = delete;
  SourceRestorer& operator=(const SourceRestorer&) = delete;

 private:
  std::unique_ptr<LogicalDisk>& slot_;
  std::unique_ptr<LogicalDisk> source_;
};

}  // namespace

int Controller::migrateUnit(const std::string& unitName, const std::string& raidKeyword,
                            std::istream& words) {
  if (architecture_ <= 3) throw KQ_Exception(kInvalidControllerOperation);
  LogicalDisk* source = getUnit(unitName);
  std::unique_ptr<LogicalDisk> destination = MakeDestination(raidKeyword, this);
  if (destination == nullptr) throw KQ_Exception(kInvalidMigrationType);
  auto owned = std::make_unique<LogicalDiskMigrator>(this, source, destination.get());
  destination.release();  // the migrating unit owns it now
  LogicalDiskMigrator* migrator = owned.get();
  SourceRestorer restore(units_[unitName], std::move(owned));
  migrator->migrate(words);
  return 0;
}
