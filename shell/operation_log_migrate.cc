// Logged operations that change a unit's layout, and the texts their lines
// are made of.
#include <string>

#include "library/api/api_unit_migrate.h"
#include "library/api/object_id_codec.h"
#include "shell/operation_log.h"
#include "shell/operation_log_lines.h"

int32_t OperationLog::startMigrateUnit(uint32_t idLo, uint32_t idHi,
                                       const KQ_ObjectIdList* drives, uint32_t type,
                                       uint32_t stripe, uint8_t makeOsAware,
                                       uint32_t drivesPerSubunit) {
  const int32_t result =
      migrate_unit(idLo, idHi, drives, type, stripe, makeOsAware, drivesPerSubunit);
  // With the log off, the id is not decoded and no text is built; the migration itself has already
  // run.
  if (!enabled) return result;
  // The unit exists before the call, so its id names the controller for a success and a failure
  // alike, unlike in the creation line.
  uint8_t controller = 0, level3 = 0, unit = 0, level1 = 0, level2 = 0;
  decode_unit_id(idLo, idHi, &controller, &level3, &unit, &level1, &level2);
  const std::string list = driveListText(*drives);
  const std::string typeText = unitTypeText(type);
  const std::string stripeWord = stripeText(type, static_cast<int32_t>(stripe));
  // The drive count helps choose the form. Type 8 on 12 drives with drivesPerSubunit 4 is grouped:
  // it has no comma before "unit=" and adds ", drives/subunit=4". The same type on 6 drives takes
  // the plain form, whatever drivesPerSubunit is.
  const int32_t n = drives->count;
  // Built as a string: a long drive list is never cut.
  const bool grouped = type == 8 && (n == 12 || n == 15 || n == 16) && drivesPerSubunit != 0;
  std::string line = "Start Migrate Unit(controller=" + std::to_string(controller) +
                     (grouped ? " unit=" : ", unit=") + std::to_string(unit) + ", drives=" + list +
                     ", type=" + typeText + ", stripe=" + stripeWord;
  if (grouped) line += ", drives/subunit=" + std::to_string(drivesPerSubunit);
  line += std::string(", make os aware=") + LogYesNo(makeOsAware) + "): " + LogOutcome(result);
  writeLine(line);
  return result;
}

// The line names the unit given by idLo and idHi. The list in units is only passed on to the split
// and does not appear in the log.
int32_t OperationLog::splitMirror(uint32_t idLo, uint32_t idHi, uint8_t makeOsAware,
                                  KQ_ObjectIdList* units) {
  const int32_t result = split_mirror_unit(idLo, idHi, makeOsAware, units);
  if (!enabled) return result;
  LogUnitLine(*this, "Split Mirror", idLo, idHi,
              std::string(", make os aware=") + LogYesNo(makeOsAware), result);
  return result;
}
