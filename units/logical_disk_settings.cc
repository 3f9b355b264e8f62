// Unit settings: write cache, auto-verify, ignore-ECC, name, identify,
// command queuing and durasafe policy, sent through the operation log.
#include <cstring>
#include <iostream>
#include <sstream>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "devices/bbu.h"
#include "library/api/api_unit_maintenance.h"
#include "shell/operation_log.h"
#include "shell/shell.h"
#include "units/logical_disk.h"

namespace {

constexpr int kInvalidSetIgnoreEcc = 83;
constexpr int kInvalidSetName = 100;
constexpr int kNameTooLong = 101;
constexpr int kInvalidSetIdentify = 105;
constexpr int kInvalidSetQueuing = 106;
constexpr int kInvalidSetDurasafe = 108;
constexpr size_t kNameLimit = 20;

OperationLog& Log() { return *OperationLog::instance(); }

}  // namespace

int LogicalDisk::setWriteCache(bool on, const std::string& mode) {
  const bool silent = mode == "quiet_no_message";
  const std::string line = "Setting Write Cache Policy on " + path() + " to [" +
                           (on ? "on" : "off") + "] ... ";
  int32_t result = 0;
  if (!on) {
    if (!silent) std::cout << line << std::flush;
    result = Log().disableWriteCache(id_.lo(), id_.hi());
  } else {
    if (owner_->family().has(FamilyFeature::batteryBackup) && mode != "q" &&
        mode != "quiet" && !silent && !owner_->getBbu()->isPresent(true)) {
      std::ostringstream warning;
      warning << "You do not have a battery backup unit installed, enabling write cache on\n"
              << path() << " may cause loss of data in the event of power failure.";
      if (!Shell::confirm(warning)) return 0;
    }
    if (!silent) std::cout << line << std::flush;
    result = Log().enableWriteCache(id_.lo(), id_.hi());
  }
  if (result != 0) throwLibraryError();
  if (!silent) std::cout << "Done." << std::endl;
  return 0;
}

int LogicalDisk::setAutoVerify(bool on) {
  if (!owner_->family().has(FamilyFeature::unitPolicies)) return 1;
  const int32_t result = on ? Log().enableAutoVerify(id_.lo(), id_.hi())
                            : Log().disableAutoVerify(id_.lo(), id_.hi());
  if (result != 0) throwLibraryError();
  return 1;
}

int LogicalDisk::setIgnoreEcc(bool on) {
  if (!owner_->family().has(FamilyFeature::unitPolicies) || redundant_ == 0) {
    throw KQ_Exception(kInvalidSetIgnoreEcc);
  }
  const int32_t result = on ? Log().continueOnEccErrors(id_.lo(), id_.hi())
                            : Log().haltOnEccErrors(id_.lo(), id_.hi());
  if (result != 0) throwLibraryError();
  return 1;
}

int LogicalDisk::checkNameLength(const std::string& name) {
  if (name.size() > kNameLimit) throw KQ_Exception(kNameTooLong);
  return static_cast<int>(name.size());
}

int LogicalDisk::setNameChecked(const std::string& name) {
  if (!owner_->family().has(FamilyFeature::unitPolicies)) throw KQ_Exception(kInvalidSetName);
  checkNameLength(name);
  char field[kNameLimit + 1] = {};
  std::memcpy(field, name.data(), name.size());
  if (Log().setUnitName(id_.lo(), id_.hi(), field) != 0) throwLibraryError();
  return 1;
}

int LogicalDisk::setIdentify(const std::string& value) {
  if (!owner_->family().has(FamilyFeature::identify)) throw KQ_Exception(kInvalidSetIdentify);
  if (value != "on" && value != "off") throw KQ_Exception(kInvalidSetIdentify);
  if (set_unit_identify(id_.lo(), id_.hi(), value == "on" ? 1 : 0) != 0) throwLibraryError();
  return 1;
}

int LogicalDisk::setQueuePolicy(const std::string& value) {
  if (!owner_->family().has(FamilyFeature::unitQueuing) || type_ == 13) {
    throw KQ_Exception(kInvalidSetQueuing);
  }
  int32_t result = 0;
  if (value == "on") {
    result = Log().enableUnitQueuing(id_.lo(), id_.hi());
  } else if (value == "off") {
    result = Log().disableUnitQueuing(id_.lo(), id_.hi());
  } else {
    throw KQ_Exception(kInvalidSetQueuing);
  }
  if (result != 0) throwLibraryError();
  return 1;
}

int LogicalDisk::setDurasafe(const std::string& policy) {
  if (!owner_->family().has(FamilyFeature::durasafe)) throw KQ_Exception(kInvalidSetDurasafe);
  uint8_t mode = 0;
  if (policy == "protect" || policy == "protection") {
    mode = 0;
  } else if (policy == "perform" || policy == "performance") {
    mode = 2;
  } else if (policy == "balance") {
    mode = 1;
  } else {
    throw KQ_Exception(kInvalidSetDurasafe);
  }
  if (Log().setDuraSafeMode(id_.lo(), id_.hi(), mode) != 0) throwLibraryError();
  return 1;
}
