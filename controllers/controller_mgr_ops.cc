/*
 * Carries out the commands that span all controllers and parses the old-syntax lines that name
 * one. Operations over the whole registry differ in how they take a failure: the schedule reports
 * swallow it, flush and firmware update go on and raise it at the end, and the rest stop at the
 * first exception. The old-syntax handlers read their words from the stream in order, check them,
 * and pass what remains to the controller or unit. Controllers are visited in text order, so "c10"
 * comes before "c2".
 */
#include <iostream>
#include <sstream>
#include <vector>

#include "controllers/controller_mgr.h"
#include "controllers/first_failure.h"
#include "core/command_words.h"
#include "core/kq_exception.h"
#include "shell/help.h"
#include "shell/shell.h"
#include "units/logical_disk.h"

namespace {

constexpr int kBadSet = 14;
constexpr int kBadAlarms = 15;
constexpr int kBadMaint = 16;
constexpr int kBadSched = 17;
constexpr int kNoControllers = 23;
constexpr int kBadOperation = 24;
constexpr int kBadShow = 56;

}  // namespace

void ControllerMgr::printAlarmHeader() {
  std::cout << "\nCtl  Date                        Severity  Alarm Message\n"
            << std::string(78, '-') << std::endl;
}

void ControllerMgr::showDiagAll() {
  for (auto& entry : controllers_) entry.second->showDiag();
}

// A controller that refuses schedules is passed over without a word.
void ControllerMgr::showRebuildScheduleAll() {
  for (auto& entry : controllers_) {
    try {
      entry.second->showRebuildSchedule();
    } catch (KQ_Exception&) {
    }
  }
}

void ControllerMgr::showVerifyScheduleAll() {
  // The try sits inside the loop, so an exception ends the report of one controller and not of
  // those after it.
  for (auto& entry : controllers_) {
    try {
      entry.second->showVerifySchedule();
    } catch (KQ_Exception&) {
    }
  }
}

void ControllerMgr::showSelftestScheduleAll() {
  for (auto& entry : controllers_) {
    try {
      entry.second->showSelftestSchedule();
    } catch (KQ_Exception&) {
    }
  }
}

void ControllerMgr::showAlarmsAll() {
  printAlarmHeader();
  for (auto& entry : controllers_) entry.second->showAlarms();
}

void ControllerMgr::showAlarmsCommand(const std::string& word) {
  printAlarmHeader();
  for (auto& entry : controllers_) {
    if (word == "reverse") {
      entry.second->showAlarmsReverse();
    } else if (word == "help" || word == "?") {
      Shell::getHelp()->helpHost("show");
      return;
    } else {
      throw KQ_Exception(kBadShow);
    }
  }
}

void ControllerMgr::flushAll() {
  // flush reads its arguments from a stream; an empty one stands for a command with no further
  // words.
  std::istringstream none;
  // Each controller has told its own failures; the others are flushed too.
  FirstFailure failures;
  for (auto& entry : controllers_) {
    failures.run([&] { entry.second->flush(none); }, [](KQ_Exception&) {});
  }
  failures.throwIfFailed();
}

void ControllerMgr::commitAll() {
  // Nothing is held back here: if "c1" throws, "c0" is already committed and "c2" is not reached.
  for (auto& entry : controllers_) entry.second->commit();
}

void ControllerMgr::rescanAll(bool makeOsAware) {
  for (auto& entry : controllers_) entry.second->rescan(makeOsAware);
}

void ControllerMgr::updateFirmwareAll(std::istream& line) {
  if (controllers_.empty()) throw KQ_Exception(kNoControllers);
  // The whole line, whatever has been read of it.
  std::string text;
  // str() gives the whole buffer whatever the read position. Two casts are needed because the two
  // string stream classes do not derive from each other; with another kind of stream the text
  // stays empty.
  if (auto* stream = dynamic_cast<std::istringstream*>(&line)) {
    text = stream->str();
  } else if (auto* stream = dynamic_cast<std::stringstream*>(&line)) {
    text = stream->str();
  }
  bool showWarning = true;
  FirstFailure failures;
  for (auto& entry : controllers_) {
    Controller* controller = entry.second.get();
    if (!controller->family().has(FamilyFeature::firmwareUpdate)) continue;
    // From the word "update" on: a host name or focus that merely holds
    // the letters must not decide where the arguments begin.
    std::istringstream args(text);
    std::string verb;
    // Whole words are compared, and the loop ends with "update" consumed. From "/c0 update x" the
    // stream is left just before "x". Each controller gets its own stream, since reading the
    // arguments uses it up.
    while (args >> verb && verb != "update") {
    }
    failures.run([&] { controller->updateCommand(args, showWarning); },
                 [](KQ_Exception& error) {
                   std::cout << error.getMessage() << "\n\n" << std::flush;
                 });
    // Only the first controller that is really tried gets the warning flag; families skipped above
    // do not use it up.
    showWarning = false;
  }
  failures.throwIfFailed();
}

void ControllerMgr::alarmsCommand(std::istream& rest) {
  if (atEnd(rest)) {
    printAlarmHeader();
    for (auto& entry : controllers_) entry.second->showAlarms();
    return;
  }
  std::string name = nextWord(rest);
  // Checked before the header is printed, so a line with extra words yields message 15 and no
  // empty table.
  if (!atEnd(rest)) throw KQ_Exception(kBadAlarms);
  printAlarmHeader();
  getController(name)->showAlarms();
  std::cout << std::endl;
}

int ControllerMgr::schedCommand(std::istream& rest) {
  std::string task = nextWord(rest);
  std::string name = nextWord(rest);
  // The controller is looked up only after the task has matched, so a line with both an unknown
  // task and an unknown name reports message 17, not 3.
  if (task == "rebuild") return getController(name)->schedRebuildCommand(rest);
  if (task == "verify") return getController(name)->schedVerifyCommand(rest);
  if (task == "selftest") return getController(name)->schedSelftestCommand(rest);
  throw KQ_Exception(kBadSched);
}

void ControllerMgr::rescanCommand(std::istream& rest) {
  bool makeOsAware = true;
  std::vector<std::string> names;
  std::string word;
  while (rest >> word) {
    toLower(word);
    // Any word beginning with "c" is taken as a name, even "cache"; it fails later, in
    // getController. The first character can be read because >> never delivers an empty word.
    if (word[0] == 'c') {
      names.push_back(word);
    } else if (word == "noscan") {
      makeOsAware = false;
    } else {
      throw KQ_Exception(kBadMaint);
    }
  }
  // "noscan" alone still means every controller, only without making the system aware.
  if (names.empty()) {
    rescanAll(makeOsAware);
    return;
  }
  // Names are resolved one by one: with "c0 c9" and no c9, c0 has been rescanned before message 3
  // is raised. A name given twice is rescanned twice.
  for (const std::string& name : names) getController(name)->rescan(makeOsAware);
}

void ControllerMgr::setCommand(std::istream& rest) {
  std::string key = nextWord(rest);
  if (key == "?") {
    Shell::getHelp()->printSet();
    return;
  }
  std::string name = nextWord(rest);
  // At least one word must follow the name, so "rebuild c0" without a rate stops here with message
  // 14.
  if (atEnd(rest)) throw KQ_Exception(kBadSet);
  if (key == "rebuild") {
    getController(name)->setRebuildRate(rest);
    return;
  }
  if (key == "verify") {
    getController(name)->setVerifyRate(rest);
    return;
  }
  if (key != "cache" && key != "autoverify" && key != "overwriteecc") {
    throw KQ_Exception(kBadSet);
  }
  // autoverify and overwriteecc refuse an R100 before reading further.
  Controller* controller = nullptr;
  if (key != "cache") {
    controller = getController(name);
    if (!controller->family().has(FamilyFeature::unitPolicies)) throw KQ_Exception(kBadOperation);
  }
  std::string unitName = nextWord(rest);
  std::string value = nextWord(rest);
  // The value must be exactly "on" or "off" and the last word on the line.
  if ((value != "on" && value != "off") || !atEnd(rest)) {
    throw KQ_Exception(kBadSet);
  }
  // Only "cache" arrives without a controller; its name is looked up after the value check, so a
  // bad value is reported ahead of a bad name.
  if (controller == nullptr) controller = getController(name);
  LogicalDisk* unit = controller->getUnit(unitName);
  const bool on = value == "on";
  if (key == "cache") {
    try {
      unit->setWriteCache(on, "quiet");
    } catch (KQ_Exception&) {
      std::cout << "Failed." << std::endl;
      throw;
    }
    return;
  }
  // The line is left open and flushed so that it shows while the library works; "Done." or
  // "Failed." then completes it.
  std::cout << (key == "autoverify" ? "Setting AutoVerify Policy on /"
                                    : "Setting Overwrite ECC Policy on /")
            << controller->getName() << "/" << unitName << " to " << value
            << " ... " << std::flush;
  try {
    if (key == "autoverify") {
      unit->setAutoVerify(on);
    } else {
      unit->setIgnoreEcc(on);
    }
  } catch (KQ_Exception&) {
    std::cout << "Failed." << std::endl;
    throw;
  }
  std::cout << "Done." << std::endl;
}
