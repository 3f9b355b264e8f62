#include "units/logical_disk_single.h"

LogicalDiskSingle::LogicalDiskSingle(Controller* owner) : LogicalDisk(owner) {
  setClass(11, "SINGLE", false, 0);
}

LogicalDiskSingle::LogicalDiskSingle(Controller* owner, const std::string& name, uint8_t number,
    const KQ_ObjectId& id)
    : LogicalDisk(owner, name, number, id) {
  setClass(11, "SINGLE", false, 0);
}

std::string LogicalDiskSingle::stripeText() { return "-"; }

int LogicalDiskSingle::getStripeCode(bool) { return 0; }

std::string LogicalDiskSingle::ignoreEccText() { return "-"; }

int LogicalDiskSingle::setIgnoreEcc(bool) { refuseOperation(); }
int LogicalDiskSingle::startRebuild(bool) { refuseOperation(); }
int LogicalDiskSingle::pauseRebuild() { refuseOperation(); }
int LogicalDiskSingle::resumeRebuild() { refuseOperation(); }
int LogicalDiskSingle::rebuildFromArgs(std::istream&) { refuseOperation(); }
