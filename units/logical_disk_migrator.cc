#include "units/logical_disk_migrator.h"

#include <iostream>

#include "core/kq_exception.h"
#include "library/api/api_controller.h"
#include "library/api/api_drives.h"
#include "library/api/api_limits.h"
#include "library/api/api_unit_settings.h"
#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "library/messages/last_error.h"
#include "units/id_list_count.h"
#include "units/unit_factory.h"

namespace {

constexpr int kInvalidUnitConfiguration = 18;

}  // namespace

LogicalDiskMigrator::LogicalDiskMigrator(Controller* owner, LogicalDisk* source,
                                         LogicalDisk* destination)
    : LogicalDisk(owner), source_(source), destination_(destination),
      newMigration_(1) {
  setClass(32, "Migrator", false, 0);
  if (source_ != nullptr) id_ = source_->getHandle();
  if (destination_ != nullptr) redundant_ = destination_->isRedundant() ? 1 : 0;
}

LogicalDiskMigrator::LogicalDiskMigrator(Controller* owner,
                                         const std::string& name,
                                         uint8_t number, const KQ_ObjectId& id)
    : LogicalDisk(owner, name, number, id) {
  setClass(32, "Migrator", false, 0);
  KQ_ObjectIdList subunits;
  reset_id_list(&subunits);
  if (get_subunit_list(id_.lo(), id_.hi(), &subunits) != 0) throwLibraryError();
  if (subunits.count != 2) {
    throw KQ_Exception("I can not have more than 2 subunits for a migrator");
  }
  try {
    for (int side = 0; side < 2; ++side) {
      const KQ_ObjectId& sub = subunits.ids[side];
      uint32_t rawType = 0xFFFFFFFFu;
      if (get_unit_type(sub.lo(), sub.hi(), &rawType) != 0) throwLibraryError();
      const int32_t type = static_cast<int32_t>(rawType);
      if (type == -1 || type == 12) continue;
      uint8_t controller = 0, level3 = 0, unit = 0, level1 = 0, level2 = 0;
      if (decode_unit_id(sub.lo(), sub.hi(), &controller, &level3, &unit,
                         &level1, &level2) != 0) {
        throwLibraryError();
      }
      const std::string sideName =
          (side == 0 ? "su" : "du") + std::to_string(unit);
      LogicalDisk* object = makeRaidUnit(type, owner, sideName, unit, sub);
      if (object == nullptr) throw KQ_Exception(kInvalidUnitConfiguration);
      (side == 0 ? source_ : destination_) = object;
    }
  } catch (...) {
    delete source_;
    delete destination_;
    throw;
  }
  if (destination_ != nullptr) redundant_ = destination_->isRedundant() ? 1 : 0;
}

LogicalDiskMigrator::~LogicalDiskMigrator() {
  delete destination_;
  if (newMigration_ == 0) delete source_;
}

std::string LogicalDiskMigrator::stripeText() { return "-"; }

void LogicalDiskMigrator::printTableRow(bool header) {
  if (header) printTableHeader();
  std::string rebuild, other;
  getTaskPercents(rebuild, other);
  const std::string status = getStatusText();
  std::cout << padRight(name_, 9) << padRight("Migrator", 10)
            << padRight(status, 15) << padRight(rebuild, 8)
            << padRight(other, 8) << padRight("-", 6) << padRight("-", 8)
            << padRight("-", 10) << std::endl;
  // A side the controller reports as absent has no rows.
  if (source_ != nullptr) {
    std::cout << std::endl;
    source_->printTableRow(false);
  }
  if (destination_ != nullptr) {
    std::cout << std::endl;
    destination_->printTableRow(false);
  }
}
