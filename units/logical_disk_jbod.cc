#include "units/logical_disk_jbod.h"

LogicalDiskJBOD::LogicalDiskJBOD(Controller* owner) : LogicalDisk(owner) {
  setClass(15, "JBOD", false, 0);
}

LogicalDiskJBOD::LogicalDiskJBOD(Controller* owner, const std::string& name, uint8_t number,
    const KQ_ObjectId& id)
    : LogicalDisk(owner, name, number, id) {
  setClass(15, "JBOD", false, 0);
}

std::string LogicalDiskJBOD::stripeText() { return "-"; }

int LogicalDiskJBOD::getStripeCode(bool) { return 0; }

std::string LogicalDiskJBOD::ignoreEccText() { return "-"; }

int LogicalDiskJBOD::setIgnoreEcc(bool) { refuseOperation(); }
int LogicalDiskJBOD::startRebuild(bool) { refuseOperation(); }
int LogicalDiskJBOD::pauseRebuild() { refuseOperation(); }
int LogicalDiskJBOD::resumeRebuild() { refuseOperation(); }
int LogicalDiskJBOD::rebuildFromArgs(std::istream&) { refuseOperation(); }

// The oldest family cannot verify a unit without redundancy.
int LogicalDiskJBOD::verifyFromArgs(std::istream& rest) {
  refuseOnR100();
  return LogicalDisk::verifyFromArgs(rest);
}
