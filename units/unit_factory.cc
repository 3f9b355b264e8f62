#include "units/unit_factory.h"

#include "units/logical_disk_dead.h"
#include "units/logical_disk_jbod.h"
#include "units/logical_disk_migrator.h"
#include "units/logical_disk_raid0.h"
#include "units/logical_disk_raid1.h"
#include "units/logical_disk_raid10.h"
#include "units/logical_disk_raid5.h"
#include "units/logical_disk_raid50.h"
#include "units/logical_disk_raid6.h"
#include "units/logical_disk_single.h"
#include "units/logical_disk_spare.h"

LogicalDisk* makeRaidUnit(int type, Controller* owner, const std::string& name,
                          uint8_t number, const KQ_ObjectId& id) {
  switch (type) {
    case 0: return new LogicalDiskRaid0(owner, name, number, id);
    // R100-family mirrors report type 1.
    case 1:
    case 2: return new LogicalDiskRaid1(owner, name, number, id);
    case 5: return new LogicalDiskRaid5(owner, name, number, id);
    case 6: return new LogicalDiskRaid10(owner, name, number, id);
    case 7: return new LogicalDiskRaid6(owner, name, number, id);
    case 8: return new LogicalDiskRaid50(owner, name, number, id);
    case 11: return new LogicalDiskSingle(owner, name, number, id);
    case 13: return new LogicalDiskSpare(owner, name, number, id);
    case 15: return new LogicalDiskJBOD(owner, name, number, id);
    default: return nullptr;
  }
}

LogicalDisk* makeListedUnit(int type, Controller* owner,
                            const std::string& name, uint8_t number,
                            const KQ_ObjectId& id) {
  if (type == 32) return new LogicalDiskMigrator(owner, name, number, id);
  if (type == 64) return new LogicalDiskDead(owner, name, number, id);
  return makeRaidUnit(type, owner, name, number, id);
}

LogicalDisk* makeNewUnit(const std::string& word, Controller* owner, bool oldestFamily) {
  if (word == "raid0") return new LogicalDiskRaid0(owner);
  if (word == "raid1") return new LogicalDiskRaid1(owner);
  if (word == "raid10") return new LogicalDiskRaid10(owner);
  if (word == "raid5") return new LogicalDiskRaid5(owner);
  if (word == "raid50") return oldestFamily ? nullptr : new LogicalDiskRaid50(owner);
  if (word == "jbod") return new LogicalDiskJBOD(owner);
  if (word == "spare") return new LogicalDiskSpare(owner);
  if (word == "single" || word == "singledisk") {
    return oldestFamily ? nullptr : new LogicalDiskSingle(owner);
  }
  if (word == "raid6") return oldestFamily ? nullptr : new LogicalDiskRaid6(owner);
  return nullptr;
}
