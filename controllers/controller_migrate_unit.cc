// Starting a unit's migration: the destination object, the migrating unit
// around it, and the unit map entry that names it while it runs.
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "units/logical_disk_migrator.h"
#include "units/unit_factory.h"

namespace {

constexpr int kInvalidControllerOperation = 24;
constexpr int kInvalidMigrationType = 46;

// The creation words a migration can go to; spares, JBODs and the old
// "singledisk" are not destinations.
std::unique_ptr<LogicalDisk> MakeDestination(const std::string& word, Controller* owner) {
  static const char* const kTypes[] = {"raid0",  "raid1",  "raid10", "raid5",
                                       "raid50", "single", "raid6"};
  const bool offered =
      std::find(std::begin(kTypes), std::end(kTypes), word) != std::end(kTypes);
  return std::unique_ptr<LogicalDisk>(offered ? makeNewUnit(word, owner, false) : nullptr);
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
  if (!family().has(FamilyFeature::unitMigration)) throw KQ_Exception(kInvalidControllerOperation);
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
