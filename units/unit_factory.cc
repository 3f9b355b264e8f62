#include "units/unit_factory.h"

#include "core/word_table.h"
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

namespace {

template <class Unit>
LogicalDisk* makeEmpty(Controller* owner) {
  return new Unit(owner);
}

// In the order the create commands have always tried them.
const RaidTypeWord kRaidTypeWords[] = {
    {"raid0", 0, false, makeEmpty<LogicalDiskRaid0>},
    {"raid1", 2, false, makeEmpty<LogicalDiskRaid1>},
    {"raid10", 6, false, makeEmpty<LogicalDiskRaid10>},
    {"raid5", 5, false, makeEmpty<LogicalDiskRaid5>},
    {"raid50", 8, true, makeEmpty<LogicalDiskRaid50>},
    {"jbod", 15, false, makeEmpty<LogicalDiskJBOD>},
    {"spare", 13, false, makeEmpty<LogicalDiskSpare>},
    {"single", 11, true, makeEmpty<LogicalDiskSingle>},
    {"singledisk", 11, true, makeEmpty<LogicalDiskSingle>},
    {"raid6", 7, true, makeEmpty<LogicalDiskRaid6>},
};

}  // namespace

const RaidTypeWord* raidTypeWord(const std::string& word) {
  return rowNamed(kRaidTypeWords, word);
}

LogicalDisk* makeNewUnit(const std::string& word, Controller* owner, bool oldestFamily) {
  const RaidTypeWord* row = raidTypeWord(word);
  if (row == nullptr || (oldestFamily && row->newerFamiliesOnly)) return nullptr;
  return row->makeEmpty(owner);
}
