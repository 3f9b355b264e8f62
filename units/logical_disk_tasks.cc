// A unit's background work: flush, verify and rebuild, and the oldest
// syntax's verify and rebuild words.
#include <iostream>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "library/api/api_unit_maintenance.h"
#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "shell/operation_log.h"
#include "units/logical_disk.h"

namespace {

constexpr int kInvalidPortCount = 10;
constexpr int kInvalidMaintArgument = 16;
constexpr int kInvalidUnitState = 19;
constexpr int kInvalidControllerOperation = 24;

constexpr uint8_t kVerifying = 0xFB;
constexpr uint8_t kInitializing = 0xF7;
constexpr uint8_t kInoperable = 0x00;
constexpr uint8_t kDegraded = 0xEF;
constexpr uint8_t kRebuilding = 0xDF;

OperationLog& Log() { return *OperationLog::instance(); }

void Failed() { std::cout << "Failed." << std::endl; }

}  // namespace

int LogicalDisk::flushWriteCache() {
  std::cout << "Flushing write-cache on unit " << path() << " ..." << std::flush;
  if (Log().flushWriteCache(id_.lo(), id_.hi()) != 0) {
    Failed();
    throwLibraryError();
  }
  std::cout << "Done." << std::endl;
  return 1;
}

int LogicalDisk::startVerify() {
  uint8_t status = 0;
  if (get_unit_status(id_.lo(), id_.hi(), &status) != 0) throwLibraryError();
  if (status == kVerifying || status == kInitializing || status == kInoperable ||
      ((status == kDegraded || status == kRebuilding) && type_ != 7)) {
    throw KQ_Exception(kInvalidUnitState);
  }
  std::cout << "Sending start verify message to " << path() << " ... " << std::flush;
  uint8_t initialized = 1;
  if (owner_->family().has(FamilyFeature::taskQueries) &&
      get_unit_initialized(id_.lo(), id_.hi(), &initialized) != 0) {
    Failed();
    throwLibraryError();
  }
  if (Log().verifyUnit(id_.lo(), id_.hi()) != 0) {
    Failed();
    throwLibraryError();
  }
  std::cout << "Done." << std::endl;
  const bool initializes = type_ == 1 || type_ == 2 || type_ == 5 || type_ == 7 || type_ == 6 ||
                           type_ == 8;
  if (owner_->family().has(FamilyFeature::taskQueries) && initialized == 0 && initializes) {
    std::cout << "Unit was not previously initialized.  Will be initialized first before "
                 "verified."
              << std::endl;
  }
  return 0;
}

int LogicalDisk::stopVerify() {
  uint8_t status = 0;
  if (get_unit_status(id_.lo(), id_.hi(), &status) != 0) throwLibraryError();
  if (status != kVerifying) throw KQ_Exception(kInvalidUnitState);
  if (stop_unit_verify(id_.lo(), id_.hi()) != 0) throwLibraryError();
  std::cout << "Stopped verify on " << path() << std::endl;
  return 0;
}

int LogicalDisk::startRebuild(bool ignoreEcc) {
  if (portList_.empty()) throw KQ_Exception(kInvalidPortCount);
  checkDrivesUsable();
  KQ_ObjectIdList drives;
  reset_id_list(&drives);
  std::string joined;
  for (unsigned port : portList_) {
    KQ_ObjectId drive = KQ_ObjectId::Empty();
    if (make_drive_id(static_cast<uint32_t>(owner_->getNumber()), port, &drive) != 0) {
      throwLibraryError();
    }
    append_id(&drives, drive);
    if (!joined.empty()) joined += ", ";
    joined += std::to_string(port);
  }
  std::cout << "Sending rebuild start request to " << path() << " on " << portList_.size()
            << " disk(s) [" << joined << "] ... " << std::flush;
  if (Log().rebuildUnit(id_.lo(), id_.hi(), &drives, ignoreEcc ? 1 : 0) != 0) {
    Failed();
    throwLibraryError();
  }
  std::cout << "Done." << std::endl << std::endl;
  return 0;
}

int LogicalDisk::pauseRebuild() {
  if (!owner_->family().has(FamilyFeature::rebuildPause)) {
    throw KQ_Exception(kInvalidControllerOperation);
  }
  std::cout << "Sending rebuild pause request to " << path() << " ... " << std::flush;
  if (pause_unit_rebuild(id_.lo(), id_.hi()) != 0) {
    Failed();
    throwLibraryError();
  }
  std::cout << "Done." << std::endl;
  return 0;
}

int LogicalDisk::resumeRebuild() {
  if (!owner_->family().has(FamilyFeature::rebuildPause)) {
    throw KQ_Exception(kInvalidControllerOperation);
  }
  std::cout << "Sending rebuild resume request to " << path() << " ... " << std::flush;
  if (resume_unit_rebuild(id_.lo(), id_.hi()) != 0) {
    Failed();
    throwLibraryError();
  }
  std::cout << "Done." << std::endl;
  return 0;
}

int LogicalDisk::verifyFromArgs(std::istream& rest) {
  std::string word;
  if (!(rest >> word) || word == "start") return startVerify();
  if (word == "stop") return stopVerify();
  throw KQ_Exception(kInvalidMaintArgument);
}

int LogicalDisk::rebuildFromArgs(std::istream& rest) {
  std::string word;
  if (!(rest >> word)) throw KQ_Exception(kInvalidMaintArgument);
  if (word == "pause") return pauseRebuild();
  if (word == "resume") return resumeRebuild();
  if (word[0] != 'p') throw KQ_Exception(kInvalidMaintArgument);
  parsePortList(word);
  std::string next;
  if (!(rest >> next)) {
    return startRebuild(owner_->family().has(FamilyFeature::unitPolicies) && getIgnoreEcc(false));
  }
  if (next != "ignoreecc") throw KQ_Exception(kInvalidMaintArgument);
  return startRebuild(true);
}
