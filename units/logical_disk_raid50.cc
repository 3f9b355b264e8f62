#include "units/logical_disk_raid50.h"

LogicalDiskRaid50::LogicalDiskRaid50(Controller* owner) : LogicalDisk(owner) {
  setClass(8, "RAID-50", true, 7);
  groupSize_ = 3;
}

LogicalDiskRaid50::LogicalDiskRaid50(Controller* owner, const std::string& name, uint8_t number,
    const KQ_ObjectId& id)
    : LogicalDisk(owner, name, number, id) {
  setClass(8, "RAID-50", true, 7);
  groupSize_ = 3;
}

// Listed units answer the firmware's default group.
int LogicalDiskRaid50::getGroupSize(bool cached) { return cached ? groupSize_ : 3; }

void LogicalDiskRaid50::printTableRow(bool header) { printRowWithSubunits(header); }
