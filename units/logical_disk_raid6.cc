#include "units/logical_disk_raid6.h"

#include "library/api/api_controller.h"
#include "library/api/api_drives.h"
#include "library/api/api_limits.h"
#include "library/api/api_unit_settings.h"
#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "library/messages/last_error.h"

LogicalDiskRaid6::LogicalDiskRaid6(Controller* owner) : LogicalDisk(owner) {
  setClass(7, "RAID-6", true, 7);
}

LogicalDiskRaid6::LogicalDiskRaid6(Controller* owner, const std::string& name, uint8_t number,
    const KQ_ObjectId& id)
    : LogicalDisk(owner, name, number, id) {
  setClass(7, "RAID-6", true, 7);
}

int LogicalDiskRaid6::getParityCount() {
  uint32_t count = 0;
  if (get_unit_parity_count(id_.lo(), id_.hi(), &count) != 0) throwLibraryError();
  return count;
}

void LogicalDiskRaid6::printTableRow(bool header) { printRow(header); }
