// Logged unit creation, with the log's own type and stripe texts.
#include <cstdio>
#include <string>

#include "library/api/api_unit_create.h"
#include "library/api/object_id_codec.h"
#include "shell/operation_log.h"

namespace {

const char* YesNo(uint8_t flag) { return flag != 0 ? "yes" : "no"; }

// The controller of a failed creation: that of the first drive, or 255.
int FirstDriveController(const KQ_ObjectIdList* drives) {
  uint8_t controller = 255, port = 0;
  if (drives->count <= 0) return 255;
  decode_drive_id(drives->ids[0].lo(), drives->ids[0].hi(), &controller, &port);
  return controller;
}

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

int32_t OperationLog::createUnit(const KQ_ObjectIdList* drives, uint32_t type, uint32_t stripe,
                                 uint8_t notify, KQ_ObjectId* unit) {
  const int32_t result = create_unit(drives, type, stripe, notify, unit);
  if (!enabled) return result;
  const std::string list = driveListText(*drives);
  const std::string typeText = unitTypeText(type);
  const std::string stripeText_ = stripeText(type, static_cast<int32_t>(stripe));
  char line[768];
  if (result == 0) {
    uint8_t controller = 0, level3 = 0, number = 0, level1 = 0, level2 = 0;
    decode_unit_id(unit->lo(), unit->hi(), &controller, &level3, &number, &level1, &level2);
    std::snprintf(line, sizeof line,
                  "Create Unit(controller=%d drives=%s, type=%s, stripe=%s, make os aware=%s, "
                  "unit created=%d): Success",
                  static_cast<int>(controller), list.c_str(), typeText.c_str(),
                  stripeText_.c_str(), YesNo(notify), static_cast<int>(number));
  } else {
    std::snprintf(line, sizeof line,
                  "Create Unit(controller=%d drives=%s, type=%s, stripe=%s, make os aware=%s): "
                  "Failed",
                  FirstDriveController(drives), list.c_str(), typeText.c_str(),
                  stripeText_.c_str(), YesNo(notify));
  }
  writeLine(line);
  return result;
}

int32_t OperationLog::createUnitWithSubunits(const KQ_ObjectIdList* drives, uint32_t type,
                                             uint32_t stripe, uint8_t notify, KQ_ObjectId* unit,
                                             uint32_t group) {
  const int32_t result = create_unit_with_group(drives, type, stripe, notify, unit, group);
  if (!enabled) return result;
  const std::string list = driveListText(*drives);
  const std::string typeText = unitTypeText(type);
  const std::string stripeText_ = stripeText(type, static_cast<int32_t>(stripe));
  char line[768];
  if (result == 0) {
    uint8_t controller = 0, level3 = 0, number = 0, level1 = 0, level2 = 0;
    decode_unit_id(unit->lo(), unit->hi(), &controller, &level3, &number, &level1, &level2);
    std::snprintf(line, sizeof line,
                  "Create Unit(controller=%d drives=%s, type=%s, stripe=%s, drives/subunit=%d, "
                  "make os aware=%s, unit created=%d): SUCCESS",
                  static_cast<int>(controller), list.c_str(), typeText.c_str(),
                  stripeText_.c_str(), static_cast<int>(group), YesNo(notify),
                  static_cast<int>(number));
  } else {
    std::snprintf(line, sizeof line,
                  "Create Unit(controller=%d drives=%s, type=%s, stripe=%s, drives/subunit=%d, "
                  "make os aware=%s): FAILED",
                  FirstDriveController(drives), list.c_str(), typeText.c_str(),
                  stripeText_.c_str(), static_cast<int>(group), YesNo(notify));
  }
  writeLine(line);
  return result;
}
