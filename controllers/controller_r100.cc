#include "controllers/controller_r100.h"

#include <cstring>
#include <iostream>
#include <vector>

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
constexpr int kBadAdd = 57;
// The order-taken listing leaves notifications past this many queued.
constexpr int kMaxAlarmRows = 1000;

}  // namespace

ControllerR100::ControllerR100(const std::string& name, int number,
                               KQ_ObjectId handle)
    : Controller(name, number, handle) {
  setArchitecture(3);
  createBbu();
}

ControllerR100::~ControllerR100() = default;

std::string ControllerR100::aenSeverityText(int severity) {
  switch (severity) {
    case 1: return "ERROR";
    case 2: return "WARNING";
    case 3: return "INFO";
    case 4: return "DEBUG";
    default: return "UNKNOWN";
  }
}

void ControllerR100::printAlarmRow(const KQ_AenRecord& event) {
  std::string text(event.text, strnlen(event.text, sizeof event.text));
  std::cout << TableCells::cellFromString(getName(), 5)
            << TableCells::cellFromString("-", 28)
            << TableCells::cellFromString(aenSeverityText(event.severity), 10)
            << text << std::endl;
}

void ControllerR100::showAlarms() {
  // The queue is drained first and printed last-taken first; a loop keeps
  // the depth of the queue off the stack.
  std::vector<KQ_AenRecord> taken;
  for (;;) {
    KQ_AenRecord event;
    std::memset(&event, 0, sizeof event);
    if (get_first_event(getHandle().lo(), getHandle().hi(), &event) != 0) throwLibraryError();
    if (event.code == 0) break;
    taken.push_back(event);
  }
  for (auto it = taken.rbegin(); it != taken.rend(); ++it) printAlarmRow(*it);
}

void ControllerR100::showAlarmsReverse() {
  for (int i = 0; i < kMaxAlarmRows; ++i) {
    KQ_AenRecord event;
    std::memset(&event, 0, sizeof event);
    if (get_first_event(getHandle().lo(), getHandle().hi(), &event) != 0) throwLibraryError();
    if (event.code == 0) return;
    printAlarmRow(event);
  }
}

int ControllerR100::schedRebuildCommand(std::istream&) { refuse(kBadOperation); }
int ControllerR100::schedVerifyCommand(std::istream&) { refuse(kBadOperation); }
int ControllerR100::schedSelftestCommand(std::istream&) { refuse(kBadOperation); }
int ControllerR100::showRebuildSchedule() { refuse(kBadOperation); }
int ControllerR100::showVerifySchedule() { refuse(kBadOperation); }
int ControllerR100::showSelftestSchedule() { refuse(kBadOperation); }
int ControllerR100::addScheduleSlot(const std::string&, const std::string&, bool) {
  refuse(kBadAdd);
}
int ControllerR100::removeScheduleSlot(int, const std::string&) { refuse(kBadAdd); }
int ControllerR100::setRebuildCommand(std::istream&, const std::string&) {
  refuse(kBadOperation);
}
int ControllerR100::setVerifyCommand(std::istream&, const std::string&) {
  refuse(kBadOperation);
}
int ControllerR100::setSelftestCommand(std::istream&, const std::string&) {
  refuse(kBadOperation);
}
int ControllerR100::setIgnoreFuaWrite(std::istream&, const std::string&) {
  refuse(kBadOperation);
}
std::string ControllerR100::ignoreFuaWriteText() { return "Not Supported"; }
int ControllerR100::setForceDriveCacheOn(std::istream&, const std::string&) {
  refuse(kBadOperation);
}
std::string ControllerR100::forceDriveCacheOnText() { return "Not Supported"; }
int ControllerR100::setCacheOnDegrade(const std::string&) { refuse(kBadOperation); }
std::string ControllerR100::cacheOnDegradeText() { return "Not Supported"; }
std::string ControllerR100::avModeText() { return "Not Supported"; }
int ControllerR100::setAvMode(const std::string&) { refuse(kBadOperation); }
std::string ControllerR100::verifyRateText() { return "-"; }
// Firmware update comes with its own work; refused until then.
int ControllerR100::createUnitOldStyle(std::istream& rest) {
  return createUnitFromOldWords(rest);
}
int ControllerR100::createUnit(std::istream& args, const std::string& raidKeyword,
                   const std::string& style) {
  return createUnitOfFamily(args, raidKeyword, style, true);
}
int ControllerR100::updateFirmware(const std::string&, bool, bool) {
  refuse(kBadOperation);
}
std::string ControllerR100::lbaReorderText() { return "Not Supported"; }
int ControllerR100::setLbaReorder(const std::string&) { refuse(kBadOperation); }
