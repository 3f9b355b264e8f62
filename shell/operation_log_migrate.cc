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

int32_t OperationLog::splitMirror(uint32_t idLo, uint32_t idHi, uint8_t makeOsAware,
                                  KQ_ObjectIdList* units) {
  const int32_t result = split_mirror_unit(idLo, idHi, makeOsAware, units);
  if (!enabled) return result;
  uint8_t controller = 0, level3 = 0, unit = 0, level1 = 0, level2 = 0;
  decode_unit_id(idLo, idHi, &controller, &level3, &unit, &level1, &level2);
  char line[128];
  std::snprintf(line, sizeof line, "Split Mirror(controller=%d, unit=%d, make os aware=%s): %s",
                controller, unit, YesNo(makeOsAware), Outcome(result));
  writeLine(line);
  return result;
}
