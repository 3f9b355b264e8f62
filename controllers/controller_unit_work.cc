// A controller's work on its units and ports: flush, remove (export) and
// delete of units, drive removal, the media scan and the commit.
#include <algorithm>
#include <cctype>
#include <iostream>
#include <sstream>

#include "controllers/controller.h"
#include "controllers/first_failure.h"
#include "core/kq_exception.h"
#include "core/library_failure.h"
#include "devices/port.h"
#include "library/api/api_unit_maintenance.h"
#include "library/api/object_id_codec.h"
#include "shell/operation_log.h"
#include "shell/shell.h"
#include "units/logical_disk.h"

namespace {

constexpr int kInvalidMaintArgument = 16;
constexpr int kInvalidPort = 9;
constexpr int kInvalidOperation = 24;
constexpr int kInvalidControllerSyntax = 32;
constexpr int kSpareType = 13;
constexpr size_t kMaxUnitNames = 128;

void Failed() { std::cout << "Failed." << std::endl; }

bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
           return std::isdigit(static_cast<unsigned char>(c)) != 0;
         });
}

// "u" or "p" and a digit.
bool NamesA(const std::string& word, char letter) {
  return word.size() >= 2 && word[0] == letter &&
         std::isdigit(static_cast<unsigned char>(word[1])) != 0;
}

}  // namespace

void Controller::flush(std::istream& rest) {
  std::vector<std::string> words;
  std::string word;
  while (rest >> word) words.push_back(word);
  std::vector<std::string> names;
  if (words.empty()) {
    for (auto& entry : units_) {
      if (entry.second->getType() != kSpareType) names.push_back(entry.first);
    }
  } else {
    unitNames_.clear();
    for (const std::string& w : words) {
      if (w[0] != 'u') throw KQ_Exception(kInvalidMaintArgument);
      parseUnitList(w);
    }
    names.assign(unitNames_.begin(), unitNames_.end());
  }
  // A unit that is missing or refuses is reported and the next one follows;
  // the command then fails with the first of them.
  FirstFailure failures;
  for (const std::string& name : names) {
    failures.run([&] { getUnit(name)->flushWriteCache(); },
                 [](KQ_Exception& e) { std::cout << e.getMessage() << std::endl; });
  }
  failures.throwIfFailed();
}

int Controller::parseUnitList(const std::string& word) {
  const std::string rest = word.substr(1);
  if (rest.find_first_not_of("0123456789:") != std::string::npos) {
    throw KQ_Exception(kInvalidMaintArgument);
  }
  size_t start = 0, count = 0;
  while (count < kMaxUnitNames) {
    const size_t colon = rest.find(':', start);
    unitNames_.push_back("u" + rest.substr(start, colon == std::string::npos ? std::string::npos
                                                                             : colon - start));
    ++count;
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  unitNames_.sort();
  unitNames_.unique();
  return 1;
}

void Controller::removeCommand(std::istream& rest) {
  std::string target;
  if (!(rest >> target)) throw KQ_Exception(kInvalidMaintArgument);
  if (NamesA(target, 'u')) {
    bool notify = true;
    std::string word;
    if (rest >> word) {
      if (word != "noscan") throw KQ_Exception(kInvalidMaintArgument);
      notify = false;
      if (rest >> word) throw KQ_Exception(kInvalidMaintArgument);
    }
    if (!AllDigits(target.substr(1))) throw KQ_Exception(kInvalidMaintArgument);
    removeUnit(target, notify, true);
    return;
  }
  if (NamesA(target, 'p')) {
    std::string word;
    if (rest >> word) throw KQ_Exception(kInvalidMaintArgument);
    if (!AllDigits(target.substr(1)) || ports_.find(target) == ports_.end()) {
      throw KQ_Exception(kInvalidPort);
    }
    getPort(target)->removeDrive(true);
    return;
  }
  throw KQ_Exception(kInvalidMaintArgument);
}

void Controller::removeUnit(const std::string& unitName, bool notify, bool quiet) {
  LogicalDisk* unit = getUnit(unitName);
  const KQ_ObjectId id = unit->getHandle();
  const std::string path = "/" + name_ + "/" + unitName;
  if (!quiet) {
    std::ostringstream warning;
    warning << "Removing " << path << " will take the unit offline.";
    if (unit->getStatusText() == "INOPERABLE") {
      warning << "\nAny unflushed cache associated with this unit will be deleted.";
    }
    if (!Shell::confirm(warning)) return;
  }
  std::cout << "Removing " << path << " ... " << std::flush;
  if (OperationLog::instance()->removeUnit(id.lo(), id.hi(), notify ? 1 : 0) != 0) {
    Failed();
    throwLastLibraryError();
  }
  dropUnit(unitName);
  std::cout << "Done." << std::endl << std::endl;
}

void Controller::deleteUnitCommand(std::istream& rest) {
  std::string unitName, word;
  rest >> unitName;
  bool notify = true;
  if (rest >> word) {
    if (word != "noscan") throw KQ_Exception(kInvalidMaintArgument);
    notify = false;
    if (rest >> word) throw KQ_Exception(kInvalidMaintArgument);
  }
  deleteUnit(unitName, notify, true);
}

void Controller::deleteUnit(const std::string& unitName, bool notify, bool quiet) {
  if (!quiet) {
    std::ostringstream warning;
    warning << "Deleting /" << name_ << "/" << unitName
            << " will cause the data on the unit to be permanently lost.";
    if (!Shell::confirm(warning)) return;
  }
  std::cout << "Deleting unit c" << number_ << "/" << unitName << " ..." << std::flush;
  const KQ_ObjectId id = getUnit(unitName)->getHandle();
  if (OperationLog::instance()->deleteUnit(id.lo(), id.hi(), notify ? 1 : 0) != 0) {
    Failed();
    throwLastLibraryError();
  }
  dropUnit(unitName);
  std::cout << "Done." << std::endl << std::endl;
}

void Controller::dropUnit(const std::string& unitName) { units_.erase(unitName); }

void Controller::mediascanCommand(std::istream& rest) {
  std::string action, more;
  if (!(rest >> action) || (action != "start" && action != "stop") || (rest >> more)) {
    throw KQ_Exception(kInvalidMaintArgument);
  }
  mediascan(action);
}

int Controller::mediascan(const std::string& action) {
  if (!family().has(FamilyFeature::mediaScan)) throw KQ_Exception(kInvalidOperation);
  if (action != "start" && action != "stop") throw KQ_Exception(kInvalidControllerSyntax);
  const bool start = action == "start";
  std::cout << (start ? "Sending MediaScan-Start request to /" : "Sending MediaScan-Stop request to /")
            << number_ << " ... " << std::flush;
  const int result = start ? start_controller_media_scan(handle_.lo(), handle_.hi())
                           : stop_controller_media_scan(handle_.lo(), handle_.hi());
  if (result != 0) {
    Failed();
    throwLastLibraryError();
  }
  std::cout << "Done." << std::endl << std::endl;
  return 0;
}

void Controller::commit() {
  std::cout << "Committing transactions on controller /c" << number_ << " ..." << std::flush;
  if (commit_controller(handle_.lo(), handle_.hi()) != 0) {
    Failed();
    throwLastLibraryError();
  }
  std::cout << "Done." << std::endl << std::endl;
}

int Controller::rescan(bool makeOsAware) {
  std::cout << "Rescanning controller /" << name_ << " for units and drives ..." << std::flush;
  KQ_ObjectIdList units, drives;
  reset_id_list(&units);
  reset_id_list(&drives);
  if (OperationLog::instance()->rescanController(handle_.lo(), handle_.hi(), makeOsAware ? 1 : 0,
                                                 &units, &drives) != 0) {
    Failed();
    throwLastLibraryError();
  }
  std::cout << "Done." << std::endl;
  std::cout << "Found the following unit(s): [";
  for (int32_t i = 0; i < units.count && i < 128; ++i) {
    uint8_t c = 0, level3 = 0, unit = 0, level1 = 0, level2 = 0;
    if (decode_unit_id(units.ids[i].lo(), units.ids[i].hi(), &c, &level3, &unit, &level1,
                       &level2) != 0) {
      throwLastLibraryError();
    }
    std::cout << (i > 0 ? ", " : "") << "/" << name_ << "/u" << static_cast<int>(unit);
  }
  if (units.count <= 0) std::cout << "none";
  std::cout << "]." << std::endl;
  std::cout << "Found the following drive(s): [";
  for (int32_t i = 0; i < drives.count && i < 128; ++i) {
    uint8_t c = 0, port = 0;
    if (decode_drive_id(drives.ids[i].lo(), drives.ids[i].hi(), &c, &port) != 0) {
      throwLastLibraryError();
    }
    std::cout << (i > 0 ? ", " : "") << "/" << name_ << "/p" << static_cast<int>(port);
  }
  if (drives.count <= 0) std::cout << "none";
  std::cout << "]." << std::endl;
  return 0;
}

namespace {

constexpr int kInvalidSetArgument = 14;

// The rate word after "set rebuild|verify cN": 1 to 5 and nothing after it.
int32_t ReadRate(std::istream& rest) {
  std::string word, more;
  if (!(rest >> word) || (rest >> more) || !AllDigits(word)) {
    throw KQ_Exception(kInvalidSetArgument);
  }
  const size_t first = word.find_first_not_of('0');
  const std::string digits = first == std::string::npos ? "0" : word.substr(first);
  if (digits.size() != 1 || digits[0] < '1' || digits[0] > '5') {
    throw KQ_Exception(kInvalidSetArgument);
  }
  return digits[0] - '0';
}

}  // namespace

int Controller::setRebuildRate(std::istream& rest) {
  static const char* const kLabels[] = {"1 (Fastest Rebuild)", "2 (Faster Rebuild)",
                                        "3 (Balanced Rebuild and I/O )", "4 (Faster I/O)",
                                        "5 (Fastest I/O)"};
  int32_t rate = ReadRate(rest);
  std::cout << "Setting Rebuild Rate on /" << name_ << " to " << kLabels[rate - 1] << "..."
            << std::flush;
  if (OperationLog::instance()->setRebuildRate(handle_.lo(), handle_.hi(), &rate) != 0) {
    Failed();
    throwLastLibraryError();
  }
  std::cout << "Done." << std::endl;
  return 0;
}

int Controller::setVerifyRate(std::istream& rest) {
  static const char* const kLabels[] = {"1 (Fastest Verify)", "2 (Faster Verify)",
                                        "3 (Balanced Verify and I/O )", "4 (Faster I/O)",
                                        "5 (Fastest I/O)"};
  if (!family().has(FamilyFeature::verifyRate)) throw KQ_Exception(kInvalidOperation);
  int32_t rate = ReadRate(rest);
  std::cout << "Setting Verify Rate on /" << name_ << " to " << kLabels[rate - 1] << "..."
            << std::flush;
  if (OperationLog::instance()->setVerifyRate(handle_.lo(), handle_.hi(), &rate) != 0) {
    Failed();
    throwLastLibraryError();
  }
  std::cout << "Done." << std::endl;
  return 0;
}
