// Logged operations that change a unit's layout, and the texts their lines
// are made of.
#include <cstdio>

#include "library/api/api_unit_migrate.h"
#include "library/api/object_id_codec.h"
#include "shell/operation_log.h"

namespace {
const char* YesNo(uint8_t flag) { return flag != 0 ? "yes" : "no"; }
const char* Outcome(int32_t result) { return result == 0 ? "Success" : "Failed"; }
}  // namespace

std::string OperationLog::unitTypeText(uint32_t type) {
  switch (type) {
    case 0: return "RAID 0";
    case 1: case 2: return "RAID 1";
    case 5: return "RAID 5";
    case 6: return "RAID 10";
    case 8: return "RAID 50";
    case 11: return "SINGLE DISK";
    case 12: case 14: return "DISK";
    case 13: return "SPARE";
    case 15: return "JBOD";
    default: return "UNKNOWN";
  }
}

std::string OperationLog::stripeText(uint32_t type, int32_t stripe) {
  const bool striped = type == 0 || type == 5 || type == 6 || type == 8;
  if (!striped || stripe <= 0 || stripe > 24) return "N/a";
  return std::to_string(1L << (stripe - 1));
}

int32_t OperationLog::startMigrateUnit(uint32_t idLo, uint32_t idHi,
                                       const KQ_ObjectIdList* drives, uint32_t type,
                                       uint32_t stripe, uint8_t makeOsAware,
                                       uint32_t drivesPerSubunit) {
  const int32_t result =
      migrate_unit(idLo, idHi, drives, type, stripe, makeOsAware, drivesPerSubunit);
  if (!enabled) return result;
  uint8_t controller = 0, level3 = 0, unit = 0, level1 = 0, level2 = 0;
  decode_unit_id(idLo, idHi, &controller, &level3, &unit, &level1, &level2);
  const std::string list = driveListText(*drives);
  const std::string typeText = unitTypeText(type);
  const std::string stripeWord = stripeText(type, static_cast<int32_t>(stripe));
  const int32_t n = drives->count;
  char line[256];
  if (type == 8 && (n == 12 || n == 15 || n == 16) && drivesPerSubunit != 0) {
    std::snprintf(line, sizeof line,
                  "Start Migrate Unit(controller=%d unit=%d, drives=%s, type=%s, stripe=%s, "
                  "drives/subunit=%d, make os aware=%s): %s",
                  controller, unit, list.c_str(), typeText.c_str(), stripeWord.c_str(),
                  static_cast<int>(drivesPerSubunit), YesNo(makeOsAware), Outcome(result));
  } else {
    std::snprintf(line, sizeof line,
                  "Start Migrate Unit(controller=%d, unit=%d, drives=%s, type=%s, stripe=%s, "
                  "make os aware=%s): %s",
                  controller, unit, list.c_str(), typeText.c_str(), stripeWord.c_str(),
                  YesNo(makeOsAware), Outcome(result));
  }
  writeLine(line);
  return result;
}
