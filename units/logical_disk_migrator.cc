#include "units/logical_disk_migrator.h"

#include <iostream>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "library/api/api_controller.h"
#include "library/api/api_drives.h"
#include "library/api/api_limits.h"
#include "library/api/api_unit_settings.h"
#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "library/messages/last_error.h"
#include "shell/operation_log.h"
#include "units/id_list_count.h"
#include "units/unit_factory.h"

namespace {

constexpr int kInvalidUnitConfiguration = 18;
constexpr int kInvalidUnitState = 19;
constexpr int kUnknownType = 64;
constexpr int kSingle = 11;

void Failed() { std::cout << "Failed." << std::endl; }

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

int LogicalDiskMigrator::parseCreateArgsOldStyle(std::istream&) { return 1; }
int LogicalDiskMigrator::parseCreateArgs(std::istream&) { return 1; }
int LogicalDiskMigrator::validateConfig() { return 1; }
int LogicalDiskMigrator::parseMigrateArgs(LogicalDisk&, std::istream&) { return 1; }
int LogicalDiskMigrator::validateMigration(LogicalDisk&) { return 1; }

int LogicalDiskMigrator::migrate(std::istream& words) {
  // A unit whose layout is not known cannot be the source of a migration.
  if (source_->getType() == kUnknownType) refuseOperation();
  const std::string state = source_->getStatusText();
  if (state != "OK" && state != "VERIFYING" && state != "VERIFY-PAUSED") {
    throw KQ_Exception(kInvalidUnitState);
  }
  destination_->parseMigrateArgs(*source_, words);
  destination_->validateMigration(*source_);
  if (destination_->getType() == kSingle) return splitMirror();

  const std::list<unsigned> ports = combinedPortList();
  KQ_ObjectIdList drives;
  reset_id_list(&drives);
  const uint32_t controller = static_cast<uint32_t>(owner_->getNumber());
  for (unsigned port : ports) {
    if (drives.count >= 128) break;
    KQ_ObjectId drive = KQ_ObjectId::Empty();
    if (make_drive_id(controller, port, &drive) != 0) throwLibraryError();
    drives.ids[drives.count++] = drive;
  }
  std::cout << "Sending migration message to /" << source_->getControllerName() << "/"
            << source_->getName() << " ... " << std::flush;
  const KQ_ObjectId id = source_->getHandle();
  const int32_t result = OperationLog::current().startMigrateUnit(
      id.lo(), id.hi(), &drives, static_cast<uint32_t>(destination_->getType()),
      static_cast<uint32_t>(destination_->getStripeCode(true)),
      destination_->getMakeOsAware() ? 1 : 0,
      static_cast<uint32_t>(destination_->getGroupSize(true)));
  if (result != 0) {
    Failed();
    throwLibraryError();
  }
  std::cout << "Done." << std::endl;
  return 0;
}

int LogicalDiskMigrator::splitMirror() {
  std::cout << "Sending migration message to /" << source_->getControllerName() << "/"
            << source_->getName() << " ... " << std::flush;
  KQ_ObjectIdList made;
  reset_id_list(&made);
  const KQ_ObjectId id = source_->getHandle();
  if (OperationLog::current().splitMirror(id.lo(), id.hi(),
                                            destination_->getMakeOsAware() ? 1 : 0,
                                            &made) != 0) {
    Failed();
    throwLibraryError();
  }
  std::cout << "Done." << std::endl;
  std::string names = source_->getName();
  const int count = boundedCount(made);
  for (int i = 0; i < count; ++i) {
    uint8_t controller = 0, level3 = 0, unit = 0, level1 = 0, level2 = 0;
    if (decode_unit_id(made.ids[i].lo(), made.ids[i].hi(), &controller, &level3, &unit,
                       &level1, &level2) != 0) {
      throwLibraryError();
    }
    names += ", u" + std::to_string(unit);
  }
  std::cout << "Split or migrate " << source_->getName() << " to [" << names << "]."
            << std::endl;
  // The split stays done when a setting fails.
  setWriteCache(destination_->getWriteCache(true), "quiet_no_message");
  setAutoVerify(destination_->getAutoVerify(true));
  return 0;
}

std::list<unsigned> LogicalDiskMigrator::combinedPortList() {
  std::list<unsigned> ports = destination_->getPortList(true);
  for (unsigned port : source_->getPortList(false)) ports.push_front(port);
  return ports;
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
