// Changing the rebuild, verify and self-test timetables of the Corvin
// families, in the new syntax (add, del, set) and the old one (sched).
#include <cctype>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "controllers/controller_corvin.h"
#include "core/command_words.h"
#include "core/kq_exception.h"
#include "library/api/api_controller.h"
#include "library/os/kq_schedule_table.h"
#include "shell/operation_log.h"

namespace {

constexpr int kBadSetArgument = 14;
constexpr int kBadSchedArgument = 17;
constexpr int kBadSlot = 48;
constexpr int kBadTime = 49;
constexpr int kBadDay = 61;
constexpr int kBadSetRebuild = 63;
constexpr int kBadSetVerify = 64;
constexpr int kBadSetSelftest = 65;
// Starts above this count as free when a slot is looked for.
constexpr uint16_t kLastUsedStart = 10065;
constexpr uint16_t kUnusedStart = 0xFFFF;
constexpr uint16_t kUdma = 1;
constexpr uint16_t kSmart = 2;

const char* const kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// The end test of the sched words: nothing but blanks may follow.
void requireEnd(std::istream& rest) {
  if (!atEnd(rest)) throw KQ_Exception(kBadSchedArgument);
}

uint16_t& startOf(KQ_ScheduleSlot& slot, const std::string& task) {
  if (task == "rebuild") return slot.rebuildStart;
  if (task == "verify") return slot.verifyStart;
  return slot.selftestStart;
}

// A whole number in the text, or false.
bool readNumber(std::istream& in, int* value) {
  long number = 0;
  if (!(in >> number) || number < -1000000 || number > 1000000) return false;
  *value = static_cast<int>(number);
  return true;
}

// One old-syntax word: its letter, then a whole number and nothing else.
int letterNumber(std::istream& rest, char letter, unsigned long low, unsigned long high) {
  std::string word;
  unsigned long value = 0;
  if (!(rest >> word) || word.empty() || word[0] != letter ||
      !wholeNumber(word.substr(1), &value) || value < low || value > high) {
    throw KQ_Exception(kBadTime);
  }
  return static_cast<int>(value);
}

}  // namespace

int ControllerCorvin::dayIndex(std::string day) {
  toLower(day);
  static const char* const kWords[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
  for (int i = 0; i < 7; ++i)
    if (day == kWords[i]) return i;
  throw KQ_Exception(kBadDay);
}

int ControllerCorvin::addTaskSlot(const std::string& task, int day, int hour, int duration,
                                  bool showDayNames) {
  KQ_ScheduleTable table;
  std::memset(&table, 0, sizeof table);
  if (get_controller_schedule_table(getHandle().lo(), getHandle().hi(), &table) != 0) {
    throwLibraryError();
  }
  int free = -1;
  for (int slot = 0; slot < 7 && free < 0; ++slot)
    if (startOf(table.slots[slot], task) > kLastUsedStart) free = slot;
  if (free < 0) {
    std::cout << "All " << task << " schedule slots are full, "
              << "delete one or more slots before adding." << std::endl
              << std::endl;
    return 0;
  }
  const uint16_t start = static_cast<uint16_t>(day * 1440 + hour * 60);
  const uint16_t minutes = static_cast<uint16_t>(duration * 60);
  const uint16_t index = static_cast<uint16_t>(free);
  OperationLog& log = OperationLog::current();
  const int result =
      task == "rebuild"  ? log.setRebuildTask(getHandle().lo(), getHandle().hi(), index, start, minutes)
      : task == "verify" ? log.setVerifyTask(getHandle().lo(), getHandle().hi(), index, start, minutes)
                         : log.setSelftestTask(getHandle().lo(), getHandle().hi(), index, start);
  if (result != 0) throwLibraryError();
  std::cout << "Added scheduled " << task << " to slot " << free + 1 << " on day=[";
  if (showDayNames) std::cout << kDayNames[day];
  else std::cout << day;
  std::cout << "], hour=[" << hour;
  if (task == "selftest") std::cout << "].";
  else std::cout << "], duration=[" << duration << "] hrs.";
  std::cout << std::endl << std::endl;
  return 0;
}

int ControllerCorvin::addScheduleSlot(const std::string& schedule, const std::string& task,
                                      bool showDayNames) {
  if (schedule.empty()) throw KQ_Exception(kBadSlot);
  std::string text = schedule;
  for (char& c : text)
    if (c == ':') c = ' ';
  std::istringstream in(text);
  std::string day;
  int hour = 0;
  if (!(in >> day) || !readNumber(in, &hour) || hour < 0 || hour > 23) {
    throw KQ_Exception(kBadTime);
  }
  int duration = 0;
  const bool timed = task != "selftest";
  if (timed && (!readNumber(in, &duration) || duration < 1 || duration > 24)) {
    throw KQ_Exception(kBadTime);
  }
  requireEnd(in);
  const int index = dayIndex(day);
  if (task != "rebuild" && task != "verify" && task != "selftest") return 0;
  return addTaskSlot(task, index, hour, duration, showDayNames);
}

int ControllerCorvin::addSlotOldStyle(std::istream& rest, const std::string& task) {
  const int day = letterNumber(rest, 'd', 0, 6);
  const int hour = letterNumber(rest, 'h', 0, 23);
  const int duration = task == "selftest" ? 0 : letterNumber(rest, 't', 1, 24);
  requireEnd(rest);
  return addTaskSlot(task, day, hour, duration, false);
}

int ControllerCorvin::clearTaskSlot(int slot, const std::string& task) {
  std::cout << "Removing scheduled " << task << " slot " << slot << " ... " << std::flush;
  const uint16_t index = static_cast<uint16_t>(slot - 1);
  OperationLog& log = OperationLog::current();
  finishAction(
      task == "rebuild"  ? log.setRebuildTask(getHandle().lo(), getHandle().hi(), index, kUnusedStart, 0)
      : task == "verify" ? log.setVerifyTask(getHandle().lo(), getHandle().hi(), index, kUnusedStart, 0)
                         : log.setSelftestTask(getHandle().lo(), getHandle().hi(), index, kUnusedStart));
  return 0;
}

int ControllerCorvin::removeScheduleSlot(int slot, const std::string& task) {
  if (slot < 1 || slot > 7) throw KQ_Exception(kBadSlot);
  if (task != "rebuild" && task != "verify" && task != "selftest") return 0;
  return clearTaskSlot(slot, task);
}

int ControllerCorvin::removeSlotOldStyle(std::istream& rest, const std::string& task) {
  int slot = 0;
  if (!readNumber(rest, &slot) || slot < 1 || slot > 7) throw KQ_Exception(kBadSlot);
  requireEnd(rest);
  return clearTaskSlot(slot, task);
}

int ControllerCorvin::switchTaskSchedule(std::istream& rest, bool rebuild, bool on) {
  requireEnd(rest);
  std::cout << (on ? "Enabling" : "Disabling") << " scheduled "
            << (rebuild ? "rebuilds" : "verifies") << " on controller /c" << getNumber() << " ..."
            << std::flush;
  OperationLog& log = OperationLog::current();
  const uint32_t lo = getHandle().lo(), hi = getHandle().hi();
  finishAction(rebuild ? (on ? log.enableRebuildSchedule(lo, hi) : log.disableRebuildSchedule(lo, hi))
                       : (on ? log.enableVerifySchedule(lo, hi) : log.disableVerifySchedule(lo, hi)));
  return 0;
}

int ControllerCorvin::switchSelftests(std::istream& rest, uint16_t mask, bool on) {
  requireEnd(rest);
  uint16_t flags = 0;
  if (get_controller_selftest_flags(getHandle().lo(), getHandle().hi(), &flags) != 0) {
    throwLibraryError();
  }
  flags = static_cast<uint16_t>(on ? (flags | mask) : (flags & ~mask));
  if (OperationLog::current().setSelftestFlags(getHandle().lo(), getHandle().hi(), &flags) != 0) {
    throwLibraryError();
  }
  std::cout << (on ? "done. " : "done.  ") << std::endl << std::endl;
  return 0;
}

int ControllerCorvin::setTaskCommand(std::istream& rest, const std::string& value, bool rebuild) {
  if (!value.empty() && std::isdigit(static_cast<unsigned char>(value[0]))) {
    std::istringstream rate(value);
    return rebuild ? setRebuildRate(rate) : setVerifyRate(rate);
  }
  if (value == "enable") return switchTaskSchedule(rest, rebuild, true);
  if (value == "disable") return switchTaskSchedule(rest, rebuild, false);
  throw KQ_Exception(rebuild ? kBadSetRebuild : kBadSetVerify);
}

int ControllerCorvin::setRebuildCommand(std::istream& rest, const std::string& value) {
  return setTaskCommand(rest, value, true);
}

int ControllerCorvin::setVerifyCommand(std::istream& rest, const std::string& value) {
  return setTaskCommand(rest, value, false);
}

int ControllerCorvin::setSelftestCommand(std::istream& rest, const std::string& value) {
  uint16_t mask = kUdma | kSmart;
  std::string task;
  if (rest >> task) {
    const size_t equals = task.find('=');
    const std::string which = equals == std::string::npos ? "" : task.substr(equals + 1);
    if (task.find("task=") == std::string::npos) throw KQ_Exception(kBadSetSelftest);
    if (which == "udma") mask = kUdma;
    else if (which == "smart") mask = kSmart;
    else throw KQ_Exception(kBadSetSelftest);
  }
  const bool on = value == "enable";
  if (!on && value != "disable") throw KQ_Exception(kBadSetSelftest);
  const char* what = mask == kUdma ? "UDMA selftest" : mask == kSmart ? "SMART selftest"
                                                                        : "all selftests";
  std::cout << "Sending commands to " << (on ? "enable " : "disable ") << what << "...";
  return switchSelftests(rest, mask, on);
}

int ControllerCorvin::switchSelftestsOldStyle(std::istream& rest, bool on) {
  const char* verb = on ? "enable" : "disable";
  if (atEnd(rest)) {
    std::cout << "Sending commands to " << verb << " all selftest tasks ... ";
    return switchSelftests(rest, kUdma | kSmart, on);
  }
  std::string word;
  rest >> word;
  toLower(word);
  if (word.size() < 2 || word[0] != 's' || !std::isdigit(static_cast<unsigned char>(word[1]))) {
    throw KQ_Exception(kBadSchedArgument);
  }
  const int number = leadingNumber(word.substr(1), -1);
  if (number != 0 && number != 1) throw KQ_Exception(kBadSchedArgument);
  std::cout << "Sending commands to " << verb << " selftest task " << number << "...";
  if (!on) std::cout.flush();
  return switchSelftests(rest, number == 0 ? kUdma : kSmart, on);
}

int ControllerCorvin::schedTaskCommand(std::istream& rest, const std::string& task) {
  if (atEnd(rest)) {
    if (task == "rebuild") return showRebuildSchedule();
    if (task == "verify") return showVerifySchedule();
    return showSelftestSchedule();
  }
  std::string word;
  rest >> word;
  if (word == "add") return addSlotOldStyle(rest, task);
  if (word == "remove") return removeSlotOldStyle(rest, task);
  if (word == "enable" || word == "disable") {
    if (task == "selftest") return switchSelftestsOldStyle(rest, word == "enable");
    return switchTaskSchedule(rest, task == "rebuild", word == "enable");
  }
  throw KQ_Exception(kBadSchedArgument);
}

int ControllerCorvin::schedRebuildCommand(std::istream& rest) {
  return schedTaskCommand(rest, "rebuild");
}

int ControllerCorvin::schedVerifyCommand(std::istream& rest) {
  return schedTaskCommand(rest, "verify");
}

int ControllerCorvin::schedSelftestCommand(std::istream& rest) {
  return schedTaskCommand(rest, "selftest");
}
