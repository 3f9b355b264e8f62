// Creating a unit: options, rules, drives, the library's create call, then
// the settings the create call does not carry, each with its action line.
#include <iostream>
#include <string>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "devices/bbu.h"
#include "library/api/api_unit_create.h"
#include "library/api/object_id_codec.h"
#include "shell/operation_log.h"
#include "units/logical_disk.h"

namespace {

constexpr int kSpare = 13;
constexpr int kRaid50 = 8;

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

// Runs a post-setting whose action line is open; a failure ends the line.
template <class Fn>
void Finish(Fn&& action, const char* done) {
  try {
    action();
  } catch (const KQ_Exception&) {
    std::cout << "Failed." << std::endl;
    throw;
  }
  std::cout << done << std::endl;
}

}  // namespace

int LogicalDisk::create(std::istream& args, const std::string& syntax) {
  if (syntax == "old") {
    parseCreateArgsOldStyle(args);
  } else {
    parseCreateArgs(args);
  }
  validateConfig();
  checkDrivesUsable();

  const int n = owner_->getNumber();
  std::cout << "Creating new unit on controller /c" << n << " ... " << std::flush;
  KQ_ObjectIdList drives;
  reset_id_list(&drives);
  for (unsigned port : portList_) {
    KQ_ObjectId drive;
    if (make_drive_id(static_cast<uint32_t>(n), port, &drive) != 0) {
      std::cout << " Failed." << std::endl;
      throwLibraryError();
    }
    append_id(&drives, drive);
  }
  const uint8_t notify = static_cast<uint8_t>(makeOsAware_ != 0);
  const uint32_t stripe = static_cast<uint32_t>(stripeCode_);
  const uint32_t type = static_cast<uint32_t>(type_);
  const uint64_t v0 = static_cast<uint64_t>(firstVolumeSize_);
  KQ_ObjectId created = KQ_ObjectId::Empty();
  OperationLog& log = *OperationLog::instance();
  int32_t result;
  if (type_ == kRaid50) {
    const uint32_t group = static_cast<uint32_t>(groupSize_);
    result = v0 == 0 ? log.createUnitWithSubunits(&drives, type, stripe, notify, &created, group)
                     : create_unit_with_group_and_volume_size(&drives, type, stripe, notify,
                                                              &created, group, v0);
  } else {
    result = v0 == 0 ? log.createUnit(&drives, type, stripe, notify, &created)
                     : create_unit_with_volume_size(&drives, type, stripe, notify, &created, v0);
  }
  if (result != 0) {
    std::cout << " Failed." << std::endl;
    throwLibraryError();
  }
  id_ = created;
  uint8_t controller = 0, level3 = 0, unit = 0, level1 = 0, level2 = 0;
  if (decode_unit_id(created.lo(), created.hi(), &controller, &level3, &unit, &level1,
                     &level2) != 0) {
    throwLibraryError();
  }
  number_ = static_cast<int>(unit);
  name_ = "u" + std::to_string(unit);
  std::cout << " Done. The new unit is " << path() << "." << std::endl;
  applyPostSettings();
  return 0;
}

void LogicalDisk::applyPostSettings() {
  const bool policies = owner_->family().has(FamilyFeature::unitPolicies);
  // The getters below read the unit afresh into the members the words set.
  const bool wantCache = writeCache_ != 0;
  const bool wantVerify = autoVerify_ != 0;
  const bool wantIgnoreEcc = ignoreEcc_ != 0;

  if (policies && !userName_.empty()) setName(userName_);
  if (type_ == kSpare) {
    std::cout << "WARNING: This Spare unit may replace failed drive of same interface type only"
              << std::endl;
    return;
  }
  if (policies && getAutoVerify(false) != wantVerify) {
    std::cout << "Setting AutoVerify=" << OnOff(wantVerify) << " for the new unit ..."
              << std::flush;
    Finish([&] { setAutoVerify(wantVerify); }, " Done.");
  }
  if (policies && redundant_ != 0 && getIgnoreEcc(false) != wantIgnoreEcc) {
    std::cout << "Setting IgnoreECC=" << OnOff(wantIgnoreEcc) << " for the new unit ..."
              << std::flush;
    Finish([&] { setIgnoreEcc(wantIgnoreEcc); }, " Done.");
  }
  if (durasafe_.size() >= 2 && owner_->family().has(FamilyFeature::durasafe) &&
      durasafe_ != getDurasafeText()) {
    std::cout << "Setting Durasafe Policy to " << durasafe_ << " for the new unit ..."
              << std::flush;
    Finish([&] { setDurasafe(durasafe_); }, " Done.");
    if (durasafe_ == "perform") {
      std::cout << "Warning: New unit " << path() << " durasafe policy is set to Performance"
                << " which may cause data loss in the event of power failure." << std::endl;
    }
  }
  if (getWriteCache(false) != wantCache) applyWriteCacheAfterCreate(wantCache);
  if (owner_->family().has(FamilyFeature::unitQueuing)) {
    const std::string value = noQueuePolicy_ != 0 ? "off" : "on";
    std::cout << (noQueuePolicy_ != 0 ? "Setting Command Queuing Policy for unit "
                                      : "Setting default Command Queuing Policy for unit ")
              << path() << " to [" << value << "] ... " << std::flush;
    Finish([&] { setQueuePolicy(value); }, "Done.");
  }
}

void LogicalDisk::applyWriteCacheAfterCreate(bool on) {
  const std::string t = OnOff(on);
  BBU* bbu = owner_->getBbu();
  const bool notReady = bbu != nullptr && bbu->isPresent(true) &&
                        bbu->onlineStateText() == "On" && bbu->readyText() != "Yes";
  if (notReady) {
    std::cout << "Setting write cache=" << t << " for the new unit ...Failed." << std::endl
              << "  BBU is not ready. Use " << path() << " set cache=" << t << " command "
              << std::endl
              << "  to change the write cache policy when the BBU is ready." << std::endl
              << std::flush;
    return;
  }
  std::cout << "Setting write cache=" << t << " for the new unit ..." << std::flush;
  Finish([&] { setWriteCache(on, "quiet_no_message"); }, " Done.");
  std::cout << std::flush;
  if (on) {
    const std::string online = bbu != nullptr ? bbu->onlineStateText() : "-";
    if (online == "Off" || online == "-" || bbu == nullptr || !bbu->isPresent(false)) {
      std::cout << "Warning: You do not have a battery backup unit for " << path()
                << " and the enabled" << std::endl
                << "write cache (default) may cause data loss in the event of power failure."
                << std::endl;
    }
  }
}
