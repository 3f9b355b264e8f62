#include "units/logical_disk_raid5.h"

LogicalDiskRaid5::LogicalDiskRaid5(Controller* owner) : LogicalDisk(owner) {
  setClass(5, "RAID-5", true, 7);
}

LogicalDiskRaid5::LogicalDiskRaid5(Controller* owner, const std::string& name, uint8_t number,
    const KQ_ObjectId& id)
    : LogicalDisk(owner, name, number, id) {
  setClass(5, "RAID-5", true, 7);
}

void LogicalDiskRaid5::printTableRow(bool header) { printRow(header); }
