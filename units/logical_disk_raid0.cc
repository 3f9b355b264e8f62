#include "units/logical_disk_raid0.h"

LogicalDiskRaid0::LogicalDiskRaid0(Controller* owner) : LogicalDisk(owner) {
  setClass(0, "RAID-0", false, 7);
}

LogicalDiskRaid0::LogicalDiskRaid0(Controller* owner, const std::string& name, uint8_t number,
    const KQ_ObjectId& id)
    : LogicalDisk(owner, name, number, id) {
  setClass(0, "RAID-0", false, 7);
}

std::string LogicalDiskRaid0::ignoreEccText() { return "-"; }

void LogicalDiskRaid0::printTableRow(bool header) { printRow(header); }

int LogicalDiskRaid0::setIgnoreEcc(bool) { refuseOperation(); }
int LogicalDiskRaid0::startRebuild(bool) { refuseOperation(); }
int LogicalDiskRaid0::pauseRebuild() { refuseOperation(); }
int LogicalDiskRaid0::resumeRebuild() { refuseOperation(); }
int LogicalDiskRaid0::rebuildFromArgs(std::istream&) { refuseOperation(); }

// The oldest family cannot verify a unit without redundancy.
int LogicalDiskRaid0::verifyFromArgs(std::istream& rest) {
  refuseOnR100();
  return LogicalDisk::verifyFromArgs(rest);
}
