// Status, progress, size and stripe texts of units, and the unit's row in
// the controller's unit table.
#include <cstdio>
#include <iostream>
#include <sstream>

#include "controllers/controller.h"
#include "library/api/api_controller.h"
#include "library/api/api_drives.h"
#include "library/api/api_limits.h"
#include "library/api/api_unit_settings.h"
#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "library/messages/last_error.h"
#include "units/id_list_count.h"
#include "units/logical_disk.h"

namespace {

constexpr uint8_t kOk = 0xFF;
constexpr uint8_t kVerifying = 0xFB;
constexpr uint8_t kInitializing = 0xF7;
constexpr uint8_t kDegraded = 0xEF;
constexpr uint8_t kRebuilding = 0xDF;
constexpr uint8_t kRecovery = 0xBF;
constexpr uint8_t kMigrating = 0xAF;
constexpr uint8_t kInoperable = 0x00;

constexpr int kRaid6 = 7;

bool isTaskState(uint8_t status) {
  return status == kVerifying || status == kInitializing ||
         status == kRebuilding || status == kMigrating;
}

bool isSingleDriveType(int type) { return type == 15 || type == 13 || type == 11; }

}  // namespace

std::string LogicalDisk::padRight(const std::string& text, size_t width) {
  if (text.size() >= width) return text;
  return text + std::string(width - text.size(), ' ');
}

bool LogicalDisk::isTaskActiveOf(const KQ_ObjectId& id) {
  uint8_t running = 0;
  if (get_unit_task_running(id.lo(), id.hi(), &running) != 0) throwLibraryError();
  return running == 1;
}

bool LogicalDisk::isTaskActive() { return isTaskActiveOf(id_); }

std::string LogicalDisk::statusTextOf(const KQ_ObjectId& id) {
  uint8_t status = 0;
  if (get_unit_status(id.lo(), id.hi(), &status) != 0) throwLibraryError();
  const char* plain = nullptr;
  const char* paused = nullptr;
  switch (status) {
    case kOk: return "OK";
    case kDegraded: return "DEGRADED";
    case kRecovery: return "RECOVERY";
    case kInoperable: return "INOPERABLE";
    case kVerifying: plain = "VERIFYING"; paused = "VERIFY-PAUSED"; break;
    case kInitializing: plain = "INITIALIZING"; paused = "INIT-PAUSED"; break;
    case kRebuilding: plain = "REBUILDING"; paused = "REBUILD-PAUSED"; break;
    case kMigrating: plain = "MIGRATING"; paused = "MIGRATE-PAUSED"; break;
    default: return "UNKNOWN";
  }
  if (!owner_->family().has(FamilyFeature::taskQueries)) return plain;
  const bool active = (status == kRebuilding && type_ == kRaid6)
                          ? isTaskActiveOf(id)
                          : isTaskActive();
  return active ? plain : paused;
}

std::string LogicalDisk::raid6StatusText() {
  KQ_ObjectIdList elements;
  reset_id_list(&elements);
  if (get_unit_parity_list(id_.lo(), id_.hi(), &elements) != 0) return "-";
  const int count = boundedCount(elements);
  if (count == 0) return "-";
  bool verifying = false, initializing = false, rebuilding = false;
  bool migrating = false, degraded = false, inoperable = false;
  for (int i = 0; i < count; ++i) {
    uint8_t status = 0;
    if (get_unit_status(elements.ids[i].lo(), elements.ids[i].hi(), &status) != 0) {
      throwLibraryError();
    }
    switch (status) {
      case kVerifying: verifying = true; break;
      case kInitializing: initializing = true; break;
      case kRebuilding: rebuilding = true; break;
      case kMigrating: migrating = true; break;
      case kDegraded: degraded = true; break;
      case kInoperable: inoperable = true; break;
      default: break;
    }
  }
  if (verifying && rebuilding && degraded) return "DGRD-RBLD-VRFY";
  if (initializing && rebuilding && degraded) return "DGRD-RBLD-INIT";
  if (rebuilding && migrating && degraded) return "DGRD-RBLD-MGRT";
  if (verifying && rebuilding) return "REBUILD-VERIFY";
  if (verifying && degraded) return "DEGRADED-VRFY";
  if (rebuilding && degraded) return "DEGRADED-RBLD";
  if (initializing && rebuilding) return "REBUILD-INIT";
  if (initializing && degraded) return "DEGRADED-INIT";
  if (migrating && degraded) return "DEGRADED-MGRT";
  if (rebuilding && migrating) return "REBUILD-MGRT";
  if (inoperable) return "INOPERABLE";
  if (verifying) return "VERIFYING";
  if (initializing) return "INITIALIZING";
  if (rebuilding) return "REBUILDING";
  if (migrating) return "MIGRATING";
  if (degraded) return "DEGRADED";
  return "OK";
}

std::string LogicalDisk::getStatusText() {
  return type_ == kRaid6 ? raid6StatusText() : statusTextOf(id_);
}

std::string LogicalDisk::taskPercentTextOf(const KQ_ObjectId& id) {
  if (!isSingleDriveType(type_)) {
    KQ_ObjectIdList subunits;
    reset_id_list(&subunits);
    if (get_subunit_list(id.lo(), id.hi(), &subunits) != 0) return "-";
    if (boundedCount(subunits) == 0 && type_ != kRaid6) return "-";
  }
  uint8_t status = 0;
  if (get_unit_status(id.lo(), id.hi(), &status) != 0) throwLibraryError();
  if (!isTaskState(status)) return "-";
  int32_t percent = 0;
  if (get_unit_percent_complete(id.lo(), id.hi(), &percent) != 0) throwLibraryError();
  return std::to_string(percent) + "%";
}

std::string LogicalDisk::taskPercentText() { return taskPercentTextOf(id_); }

namespace {

std::string gbText(uint64_t blocks) {
  // The whole unsigned count, so that huge counts stay positive.
  const double gb = static_cast<double>(blocks) / 2097152.0;
  char text[64];
  std::snprintf(text, sizeof text, "%g", gb);
  return text;
}

}  // namespace

std::string LogicalDisk::sizeGbTextOf(const KQ_ObjectId& id) {
  uint64_t blocks = 0;
  if (get_unit_capacity(id.lo(), id.hi(), &blocks) != 0) throwLibraryError();
  return gbText(blocks);
}

std::string LogicalDisk::sizeGbText() { return sizeGbTextOf(id_); }

std::string LogicalDisk::volumeSizeGbTextOf(const KQ_ObjectId& id) {
  uint64_t blocks = 0;
  if (get_lun_capacity(id.lo(), id.hi(), &blocks) != 0) throwLibraryError();
  return gbText(blocks);
}

std::string LogicalDisk::stripeTextOf(const KQ_ObjectId& id) {
  int32_t kb = 0;
  if (get_unit_stripe_size(id.lo(), id.hi(), &kb) != 0) throwLibraryError();
  if (kb == 0 || kb == -1) return "-";
  return std::to_string(kb) + "K";
}

std::string LogicalDisk::stripeText() { return stripeTextOf(id_); }

void LogicalDisk::getTaskPercents(std::string& rebuild, std::string& other) {
  rebuild = "-";
  other = "-";
  if (type_ == kRaid6) {
    raid6TaskPercents(rebuild, other);
    return;
  }
  if (!isSingleDriveType(type_)) {
    KQ_ObjectIdList subunits;
    reset_id_list(&subunits);
    if (get_subunit_list(id_.lo(), id_.hi(), &subunits) != 0) return;
    if (boundedCount(subunits) == 0) return;
  }
  uint8_t status = 0;
  if (get_unit_status(id_.lo(), id_.hi(), &status) != 0) throwLibraryError();
  if (!isTaskState(status)) return;
  int32_t percent = 0;
  if (get_unit_percent_complete(id_.lo(), id_.hi(), &percent) != 0) throwLibraryError();
  (status == kRebuilding ? rebuild : other) = std::to_string(percent);
}

void LogicalDisk::raid6TaskPercents(std::string& rebuild, std::string& other) {
  KQ_ObjectIdList elements;
  reset_id_list(&elements);
  if (get_unit_parity_list(id_.lo(), id_.hi(), &elements) != 0) return;
  const int count = boundedCount(elements);
  unsigned rebuildSum = 0, otherSum = 0;
  unsigned rebuildCount = 0, otherCount = 0;
  bool rebuildActive = false, otherActive = false;
  for (int i = 0; i < count; ++i) {
    const KQ_ObjectId& element = elements.ids[i];
    uint8_t status = 0;
    if (get_unit_status(element.lo(), element.hi(), &status) != 0) throwLibraryError();
    if (!isTaskState(status)) continue;
    int32_t percent = 0;
    if (get_unit_percent_complete(element.lo(), element.hi(), &percent) != 0) {
      throwLibraryError();
    }
    const bool active = isTaskActiveOf(element);
    if (status == kRebuilding) {
      rebuildSum += static_cast<unsigned>(percent);
      ++rebuildCount;
      rebuildActive = rebuildActive || active;
    } else {
      otherSum += static_cast<unsigned>(percent);
      ++otherCount;
      otherActive = otherActive || active;
    }
  }
  if (rebuildCount > 0) {
    rebuild = std::to_string(rebuildSum / rebuildCount) + "%" +
              (rebuildActive ? "(A)" : "(P)");
  }
  if (otherCount > 0) {
    other = std::to_string(otherSum / otherCount) + "%" +
            (otherActive ? "(A)" : "(P)");
  }
}

void LogicalDisk::printInfoLine() {
  std::string rebuild, other;
  getTaskPercents(rebuild, other);
  std::cout << padRight(name_, 6);
  std::cout << padRight(typeText_, 10);
  std::cout << padRight(getStatusText(), 15);
  std::cout << padRight(rebuild, 8);
  std::cout << padRight(other, 8);
  std::cout << padRight(stripeText(), 8);
  std::cout << padRight(sizeGbText(), 10);
  std::cout << padRight(writeCacheText(), 7);
  std::cout << padRight(autoVerifyText(), 7);
  std::cout << std::endl;
}
