#include "units/logical_disk_dead.h"

LogicalDiskDead::LogicalDiskDead(Controller* owner) : LogicalDisk(owner) {
  setClass(64, "UNKNOWN", false, 0);
  writeCache_ = 0;
}

LogicalDiskDead::LogicalDiskDead(Controller* owner, const std::string& name, uint8_t number,
    const KQ_ObjectId& id)
    : LogicalDisk(owner, name, number, id) {
  setClass(64, "UNKNOWN", false, 0);
  writeCache_ = 0;
}

std::string LogicalDiskDead::stripeText() { return "-"; }

int LogicalDiskDead::getStripeCode(bool) { return 0; }

std::string LogicalDiskDead::ignoreEccText() { return "-"; }

int LogicalDiskDead::setIgnoreEcc(bool) { refuseOperation(); }
int LogicalDiskDead::startRebuild(bool) { refuseOperation(); }
int LogicalDiskDead::pauseRebuild() { refuseOperation(); }
int LogicalDiskDead::resumeRebuild() { refuseOperation(); }
int LogicalDiskDead::rebuildFromArgs(std::istream&) { refuseOperation(); }
int LogicalDiskDead::parseCreateArgsOldStyle(std::istream&) { refuseOperation(); }
int LogicalDiskDead::parseCreateArgs(std::istream&) { refuseOperation(); }
int LogicalDiskDead::validateConfig() { refuseOperation(); }
int LogicalDiskDead::parseMigrateArgs(LogicalDisk&, std::istream&) { refuseOperation(); }
int LogicalDiskDead::validateMigration(LogicalDisk&) { refuseOperation(); }
