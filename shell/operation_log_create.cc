// Logged unit creation, with the log's own type and stripe texts.
#include <string>

#include "library/api/api_unit_create.h"
#include "library/api/object_id_codec.h"
#include "shell/operation_log.h"
#include "shell/operation_log_lines.h"

namespace {

// The controller of a failed creation: that of the first drive, or 255.
int FirstDriveController(const KQ_ObjectIdList* drives) {
  uint8_t controller = 255, port = 0;
  // An empty list has no first id to decode, so this test must come before ids[0] is read.
  if (drives->count <= 0) return 255;
  decode_drive_id(drives->ids[0].lo(), drives->ids[0].hi(), &controller, &port);
  return controller;
}

// The line of both create forms; the grouped one carries drives/subunit and
// writes its outcome in capitals. Built as a string, so a long drive list is
// never cut.
void WriteCreateLine(OperationLog& log, const KQ_ObjectIdList* drives, uint32_t type,
                     uint32_t stripe, uint8_t notify, const KQ_ObjectId* unit,
                     const uint32_t* group, int32_t result) {
  int controller = 0;
  uint8_t number = 0;
  // Only a result of 0 lets the new unit's id be read. After a failure the controller comes from
  // the first drive instead, and unit is left alone.
  if (result == 0) {
    uint8_t c = 0, level3 = 0, level1 = 0, level2 = 0;
    decode_unit_id(unit->lo(), unit->hi(), &c, &level3, &number, &level1, &level2);
    controller = c;
  } else {
    controller = FirstDriveController(drives);
  }
  std::string line = "Create Unit(controller=" + std::to_string(controller) +
                     " drives=" + OperationLog::driveListText(*drives) +
                     ", type=" + OperationLog::unitTypeText(type) +
                     ", stripe=" + OperationLog::stripeText(type, static_cast<int32_t>(stripe));
  // The pointer chooses the form, not the value behind it: a group of 0 still prints
  // "drives/subunit=0", while createUnit passes null and gets no such field.
  if (group != nullptr) line += ", drives/subunit=" + std::to_string(static_cast<int>(*group));
  line += std::string(", make os aware=") + LogYesNo(notify);
  if (result == 0) line += ", unit created=" + std::to_string(number);
  if (group == nullptr) {
    line += result == 0 ? "): Success" : "): Failed";
  } else {
    line += result == 0 ? "): SUCCESS" : "): FAILED";
  }
  log.writeLine(line);
}

}  // namespace

// Shared by the creation and migration lines. Several codes may give one text (1 and 2 are both
// "RAID 1"), so the text can't be turned back into a code; an unlisted code such as 7 gives
// "UNKNOWN".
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

// The stripe is a code for a power of two: 7 gives 1 << 6, so "64", and 9 gives "256". Codes
// outside 1 to 24, and types that are not striped here, give "N/a". The range test also keeps the
// shift count between 0 and 23.
std::string OperationLog::stripeText(uint32_t type, int32_t stripe) {
  const bool striped = type == 0 || type == 5 || type == 6 || type == 8;
  if (!striped || stripe <= 0 || stripe > 24) return "N/a";
  return std::to_string(1L << (stripe - 1));
}

// The creation runs whether or not the log is on. The line has to follow it, because it needs both
// the result and the id stored in unit.
int32_t OperationLog::createUnit(const KQ_ObjectIdList* drives, uint32_t type, uint32_t stripe,
                                 uint8_t notify, KQ_ObjectId* unit) {
  const int32_t result = create_unit(drives, type, stripe, notify, unit);
  if (enabled) WriteCreateLine(*this, drives, type, stripe, notify, unit, nullptr, result);
  return result;
}

int32_t OperationLog::createUnitWithSubunits(const KQ_ObjectIdList* drives, uint32_t type,
                                             uint32_t stripe, uint8_t notify, KQ_ObjectId* unit,
                                             uint32_t group) {
  const int32_t result = create_unit_with_group(drives, type, stripe, notify, unit, group);
  // The address of the parameter is enough here, since WriteCreateLine reads it before returning
  // and keeps no pointer.
  if (enabled) WriteCreateLine(*this, drives, type, stripe, notify, unit, &group, result);
  return result;
}
