// Taking a port's drive offline.
#include <iostream>
#include <sstream>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "core/library_failure.h"
#include "devices/port.h"
#include "library/api/api_unit_settings.h"
#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "shell/operation_log.h"
#include "shell/shell.h"

namespace {

constexpr int kMigratingDrive = 88;
constexpr uint32_t kMigratingType = 32;

// True when the drive belongs to a migrating unit; any failed query skips
// the check.
bool InMigratingUnit(const KQ_ObjectId& port, int controller) {
  KQ_ObjectId holder = KQ_ObjectId::Empty();
  if (get_drive_unit_id(port.lo(), port.hi(), &holder) != 0) return false;
  uint8_t c = 0, level3 = 0, unit = 0xFF, level1 = 0, level2 = 0;
  if (decode_unit_id(holder.lo(), holder.hi(), &c, &level3, &unit, &level1, &level2) != 0 ||
      unit == 0xFF) {
    return false;
  }
  KQ_ObjectId top = KQ_ObjectId::Empty();
  uint32_t type = 0;
  if (make_unit_id(static_cast<uint32_t>(controller), 0xFF, unit, 0xFF, 0xFF, &top) != 0 ||
      get_unit_type(top.lo(), top.hi(), &type) != 0) {
    return false;
  }
  return type == kMigratingType;
}

}  // namespace

void Port::removeDrive(bool quiet) {
  if (!quiet) {
    std::ostringstream warning;
    warning << "Removing " << path_ << " will take the disk offline.";
    if (!Shell::confirm(warning)) return;
  }
  std::cout << "Removing port " << path_ << " ... " << std::flush;
  if (InMigratingUnit(id_, controller_->getNumber())) {
    std::cout << "Failed." << std::endl;
    throw KQ_Exception(kMigratingDrive);
  }
  if (OperationLog::instance()->removeDrive(id_.lo(), id_.hi()) != 0) {
    std::cout << "Failed." << std::endl;
    throwLastLibraryError();
  }
  std::cout << "Done." << std::endl << std::endl;
}
