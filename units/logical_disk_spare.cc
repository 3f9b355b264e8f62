#include "units/logical_disk_spare.h"

#include <iostream>

#include "core/kq_exception.h"

namespace {

constexpr int kInvalidUnitOperation = 25;

}  // namespace

LogicalDiskSpare::LogicalDiskSpare(Controller* owner) : LogicalDisk(owner) {
  setClass(13, "SPARE", false, 0);
}

LogicalDiskSpare::LogicalDiskSpare(Controller* owner, const std::string& name, uint8_t number,
    const KQ_ObjectId& id)
    : LogicalDisk(owner, name, number, id) {
  setClass(13, "SPARE", false, 0);
}

std::string LogicalDiskSpare::stripeText() { return "-"; }

int LogicalDiskSpare::getStripeCode(bool) { throw KQ_Exception(kInvalidUnitOperation); }

bool LogicalDiskSpare::getWriteCache(bool) { throw KQ_Exception(kInvalidUnitOperation); }

std::string LogicalDiskSpare::writeCacheText() { return "-"; }

void LogicalDiskSpare::showDurasafe() { throw KQ_Exception(kInvalidUnitOperation); }

std::string LogicalDiskSpare::ignoreEccText() { return "-"; }

int LogicalDiskSpare::setIgnoreEcc(bool) { refuseOperation(); }
int LogicalDiskSpare::startRebuild(bool) { refuseOperation(); }
int LogicalDiskSpare::pauseRebuild() { refuseOperation(); }
int LogicalDiskSpare::resumeRebuild() { refuseOperation(); }
int LogicalDiskSpare::rebuildFromArgs(std::istream&) { refuseOperation(); }

// The oldest family cannot verify a unit without redundancy.
int LogicalDiskSpare::verifyFromArgs(std::istream& rest) {
  refuseOnR100();
  return LogicalDisk::verifyFromArgs(rest);
}

int LogicalDiskSpare::flushWriteCache() {
  std::cout << "Flushing write-cache on unit " << path() << " ...Failed." << std::endl;
  refuseOperation();
}

int LogicalDiskSpare::setDurasafe(const std::string&) { refuseOperation(); }
