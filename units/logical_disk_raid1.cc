#include "units/logical_disk_raid1.h"

LogicalDiskRaid1::LogicalDiskRaid1(Controller* owner) : LogicalDisk(owner) {
  setClass(2, "RAID-1", true, 0);
}

LogicalDiskRaid1::LogicalDiskRaid1(Controller* owner, const std::string& name, uint8_t number,
    const KQ_ObjectId& id)
    : LogicalDisk(owner, name, number, id) {
  setClass(2, "RAID-1", true, 0);
}

std::string LogicalDiskRaid1::stripeText() { return "-"; }

int LogicalDiskRaid1::getStripeCode(bool) { return 0; }

void LogicalDiskRaid1::printTableRow(bool header) { printRow(header); }
