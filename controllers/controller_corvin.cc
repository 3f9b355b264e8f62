#include "controllers/controller_corvin.h"

#include <cstring>
#include <ctime>
#include <iostream>

#include "core/kq_exception.h"
#include "library/api/api_bbu.h"
#include "library/api/api_controller.h"
#include "library/api/api_events.h"
#include "library/api/api_limits.h"
#include "library/api/controller_list.h"
#include "library/api/object_id_codec.h"
#include "library/messages/last_error.h"
#include "core/table_cells.h"

namespace {

constexpr int kBadOperation = 24;
// Events the alarm list never shows.
constexpr int kDebugSeverity = 4;
constexpr int kTimeSyncEvent = 49;

}  // namespace

ControllerCorvin::ControllerCorvin(const std::string& name, int number,
                                   KQ_ObjectId handle)
    : Controller(name, number, handle) {
  setArchitecture(4);
  createBbu();
}

ControllerCorvin::~ControllerCorvin() = default;

std::string ControllerCorvin::aenSeverityText(int severity) {
  switch (severity) {
    case 1: return "ERROR   ";
    case 2: return "WARNING ";
    case 3: return "INFO    ";
    case 4: return "DEBUG   ";
    default: return "UNKNOWN ";
  }
}

std::string ControllerCorvin::aenDateText(uint32_t time) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed",
                                      "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr",
                                        "May", "Jun", "Jul", "Aug",
                                        "Sep", "Oct", "Nov", "Dec"};
  std::time_t seconds = static_cast<std::time_t>(time);
  std::tm parts;
  if (gmtime_r(&seconds, &parts) == nullptr) return "[]";
  char text[64];
  std::snprintf(text, sizeof text, "[%s %s %2d %02d:%02d:%02d %d]",
                kDays[parts.tm_wday % 7], kMonths[parts.tm_mon % 12],
                parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
                parts.tm_year + 1900);
  return text;
}

void ControllerCorvin::printAlarmRow(const KQ_AenRecord& event) {
  if (event.severity == kDebugSeverity || event.code == kTimeSyncEvent) return;
  size_t length = event.textLength;
  if (length > sizeof event.text) length = sizeof event.text;
  std::cout << TableCells::cellFromString(getName(), 5)
            << TableCells::cellFromString(aenDateText(event.timeStamp), 28)
            << TableCells::cellFromString(aenSeverityText(event.severity), 10);
  std::cout.write(event.text, static_cast<std::streamsize>(length));
  std::cout << std::endl;
}

void ControllerCorvin::showAlarms() {
  KQ_AenRecord event;
  std::memset(&event, 0, sizeof event);
  if (get_first_event(getHandle().lo(), getHandle().hi(), &event) != 0) throwLibraryError();
  while (event.code != 0) {
    printAlarmRow(event);
    uint32_t sequence = event.sequenceId;
    // A fresh record each time: the end of the store must read as code 0.
    std::memset(&event, 0, sizeof event);
    if (get_next_event(getHandle().lo(), getHandle().hi(), sequence, &event) != 0) throwLibraryError();
  }
}

void ControllerCorvin::showAlarmsReverse() {
  KQ_AenRecord event;
  std::memset(&event, 0, sizeof event);
  if (get_last_event(getHandle().lo(), getHandle().hi(), &event) != 0) throwLibraryError();
  while (event.code != 0) {
    printAlarmRow(event);
    uint32_t sequence = event.sequenceId;
    std::memset(&event, 0, sizeof event);
    if (get_previous_event(getHandle().lo(), getHandle().hi(), sequence, &event) != 0) {
      throwLibraryError();
    }
  }
}

std::string ControllerCorvin::verifyRateText() {
  int32_t rate = 0;
  if (get_controller_verify_rate(getHandle().lo(), getHandle().hi(), &rate) != 0) throwLibraryError();
  return std::to_string(rate);
}

int ControllerCorvin::createUnitOldStyle(std::istream& rest) {
  return createUnitFromOldWords(rest);
}
int ControllerCorvin::createUnit(std::istream& args, const std::string& raidKeyword,
                   const std::string& style) {
  return createUnitOfFamily(args, raidKeyword, style, false);
}
