#include "units/logical_disk_raid10.h"

LogicalDiskRaid10::LogicalDiskRaid10(Controller* owner) : LogicalDisk(owner) {
  setClass(6, "RAID-10", true, 7);
}

LogicalDiskRaid10::LogicalDiskRaid10(Controller* owner, const std::string& name, uint8_t number,
    const KQ_ObjectId& id)
    : LogicalDisk(owner, name, number, id) {
  setClass(6, "RAID-10", true, 7);
}

void LogicalDiskRaid10::printTableRow(bool header) { printRowWithSubunits(header); }
