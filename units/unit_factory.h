#ifndef KQ_UNITS_UNIT_FACTORY_H_
#define KQ_UNITS_UNIT_FACTORY_H_

#include <cstdint>
#include <string>

#include "library/os/object_id.h"

class Controller;
class LogicalDisk;

/// The object of an existing unit of one of the nine RAID-type classes by
/// its type code (1 and 2 are both mirrors); nullptr for any other code.
LogicalDisk* makeRaidUnit(int type, Controller* owner, const std::string& name,
                          uint8_t number, const KQ_ObjectId& id);

/// As makeRaidUnit, with migrating (32) and unknown (64) units as well.
LogicalDisk* makeListedUnit(int type, Controller* owner,
                            const std::string& name, uint8_t number,
                            const KQ_ObjectId& id);

/// A RAID-type word of the create commands and what it stands for.
struct RaidTypeWord {
  const char* word;
  int type;                ///< the unit type code
  bool newerFamiliesOnly;  ///< not offered by the oldest family
  LogicalDisk* (*makeEmpty)(Controller* owner);
};

/// The row of a RAID-type word, compared exactly; null for any other word.
const RaidTypeWord* raidTypeWord(const std::string& word);

/// A new, empty unit object for a RAID-type word of the create commands;
/// nullptr for a word the family (the oldest one when `oldestFamily`)
/// does not offer. Words are compared exactly.
LogicalDisk* makeNewUnit(const std::string& word, Controller* owner, bool oldestFamily);

#endif  // KQ_UNITS_UNIT_FACTORY_H_
