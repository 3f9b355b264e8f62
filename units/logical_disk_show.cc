// The unit's show command and its attribute lines.
#include <iostream>
#include <vector>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "core/table_cells.h"
#include "core/word_table.h"
#include "library/api/api_controller.h"
#include "library/api/api_drives.h"
#include "library/api/api_limits.h"
#include "library/api/api_unit_settings.h"
#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "library/messages/last_error.h"
#include "shell/help.h"
#include "shell/shell.h"
#include "units/id_list_count.h"
#include "units/logical_disk.h"

namespace {

constexpr int kInvalidUnitOperation = 25;
constexpr int kInvalidShowOption = 66;
constexpr int kInvalidShowName = 102;
constexpr int kInvalidShowVolume = 104;
constexpr int kInvalidShowQueuing = 107;
constexpr int kInvalidShowDurasafe = 109;

constexpr uint8_t kVerifying = 0xFB;
constexpr uint8_t kInitializing = 0xF7;
constexpr uint8_t kRebuilding = 0xDF;

std::string flagText(uint8_t value) {
  if (value == 1) return "on";
  if (value == 0) return "off";
  return "unknown";
}

// Prints the label, then the value; a failing query goes to standard error
// and the command goes on with its next keyword.
template <typename Value>
void printOnErrorStream(const std::string& label, Value value) {
  std::cout << label << std::flush;
  std::string text;
  try {
    text = value();
  } catch (KQ_Exception& error) {
    std::cerr << error.getMessage() << std::endl;
    return;
  }
  std::cout << text << std::endl;
}

// A 21-byte name field read up to its first zero byte.
std::string nameFieldText(const char* field) {
  size_t length = 0;
  while (length < 21 && field[length] != '\0') ++length;
  return std::string(field, length);
}

}  // namespace

void LogicalDisk::show(std::istream& rest) {
  if (atEndAfterBlanks(rest)) {
    if (Shell::isNewOutputStyle()) {
      printTableRow(true);
    } else {
      printDetailedReport(id_);
    }
    return;
  }
  std::string word;
  while (rest >> word) showAttribute(word);
}

int LogicalDisk::showCommand(std::istream& rest) {
  if (atEndAfterBlanks(rest)) {
    printTableRow(true);
    return 0;
  }
  if (commandLineText(rest).find("all") != std::string::npos) {
    for (const std::string& keyword : showAllKeywords(type_, owner_->getArchitecture())) {
      showAttribute(keyword);
    }
    printTableRow(true);
    return 0;
  }
  std::string word;
  while (rest >> word) showAttribute(word);
  return 0;
}

std::vector<std::string> LogicalDisk::showAllKeywords(int type, int arch) {
  const FamilyTraits& family = FamilyTraits::of(arch);
  std::vector<std::string> words = {"status", "rebuildstatus", "verifystatus",
                                    "initializestatus", "cache"};
  if (family.has(FamilyFeature::unitPolicies)) {
    words.insert(words.end(), {"volumes", "name", "serial"});
    if (type != 0 && type != 13 && type != 11 && type != 15) words.push_back("ignoreecc");
    words.push_back("autoverify");
  }
  if (type != 13 && family.has(FamilyFeature::durasafe)) words.push_back("durasafe");
  if (type != 13 && family.has(FamilyFeature::unitQueuing)) words.push_back("qpolicy");
  if (type == 7 && family.has(FamilyFeature::raid6)) words.push_back("parity");
  return words;
}

void LogicalDisk::showAttribute(const std::string& keyword) {
  // Inside the member, so that the rows reach the private printers.
  struct Attribute {
    const char* word;
    void (LogicalDisk::*show)();
  };
  static const Attribute kAttributes[] = {
      {"status", &LogicalDisk::showStatus},
      {"rebuildstatus", &LogicalDisk::showRebuildStatus},
      {"verifystatus", &LogicalDisk::showVerifyStatus},
      {"initializestatus", &LogicalDisk::showInitializeStatus},
      {"volumes", &LogicalDisk::showVolumes},
      {"name", &LogicalDisk::showName},
      {"serial", &LogicalDisk::showSerial},
      {"qpolicy", &LogicalDisk::showQueuePolicy},
      {"durasafe", &LogicalDisk::showDurasafe},
      {"identify", &LogicalDisk::showIdentify},
      {"parity", &LogicalDisk::showParity},
      {"ignoreecc", &LogicalDisk::showIgnoreEcc},
      {"autoverify", &LogicalDisk::showAutoVerify},
      {"cache", &LogicalDisk::showCache},
  };
  if (const Attribute* row = rowNamed(kAttributes, keyword)) {
    (this->*row->show)();
  } else if (keyword == "help" || keyword == "?") {
    Shell::getHelp()->helpUnit("show");
  } else {
    throw KQ_Exception(kInvalidShowOption);
  }
}

void LogicalDisk::showStatus() {
  const std::string text = getStatusText();
  std::cout << path() << " status = " << text << std::endl;
}

void LogicalDisk::showRebuildStatus() { showTaskStatus(true); }

void LogicalDisk::showVerifyStatus() { showTaskStatus(false); }

void LogicalDisk::showTaskStatus(bool rebuild) {
  const char* word = rebuild ? "REBUILD" : "VERIFY";
  const char* shortWord = rebuild ? "RBLD" : "VRFY";
  const char* withPhrase = rebuild ? " is rebuilding with percent completion = "
                                   : " is verifying with percent completion = ";
  const char* notPhrase = rebuild ? " is not rebuilding, its current state is "
                                  : " is not verifying, its current state is ";
  if (type_ == 7) {
    const std::string combined = raid6StatusText();
    std::cout << path();
    if (combined.find(word) == std::string::npos &&
        combined.find(shortWord) == std::string::npos) {
      std::cout << notPhrase << getStatusText() << std::endl;
      return;
    }
    std::string rebuildText = "-", otherText = "-";
    raid6TaskPercents(rebuildText, otherText);
    std::cout << withPhrase << (rebuild ? rebuildText : otherText) << std::endl;
    return;
  }
  uint8_t status = 0;
  if (get_unit_status(id_.lo(), id_.hi(), &status) != 0) throwLibraryError();
  if (status == (rebuild ? kRebuilding : kVerifying)) {
    const std::string percent = taskPercentText();
    std::cout << path() << withPhrase << percent << std::endl;
  } else {
    const std::string text = getStatusText();
    std::cout << path() << notPhrase << text << std::endl;
  }
}

void LogicalDisk::showInitializeStatus() {
  uint8_t status = 0;
  if (get_unit_status(id_.lo(), id_.hi(), &status) != 0) throwLibraryError();
  if (status == kInitializing) {
    const std::string percent = taskPercentText();
    std::cout << path() << " is initializing with Percent Completion = "
              << percent << std::endl;
    return;
  }
  if (!owner_->family().has(FamilyFeature::taskQueries)) {
    const std::string text = getStatusText();
    std::cout << path() << " is not initializing. Its current state is " << text
              << std::endl;
    return;
  }
  uint8_t initialized = 0;
  if (get_unit_initialized(id_.lo(), id_.hi(), &initialized) != 0) throwLibraryError();
  std::cout << path() << (initialized == 0 ? " is not initialized." : " is initialized.")
            << std::endl;
}

void LogicalDisk::showVolumes() {
  if (!owner_->family().has(FamilyFeature::unitPolicies)) throw KQ_Exception(kInvalidShowVolume);
  printOnErrorStream(path() + " volume(s) = ", [this] {
    uint32_t count = 0;
    if (get_unit_lun_count(id_.lo(), id_.hi(), &count) != 0) throwLibraryError();
    return std::to_string(count);
  });
}

void LogicalDisk::showName() {
  if (!owner_->family().has(FamilyFeature::unitPolicies)) throw KQ_Exception(kInvalidShowName);
  printOnErrorStream(path() + " name = ", [this] {
    char field[21] = {};
    if (get_unit_name(id_.lo(), id_.hi(), field) != 0) throwLibraryError();
    return TableCells::cellFromString(nameFieldText(field), 21);
  });
}

void LogicalDisk::showSerial() {
  if (!owner_->family().has(FamilyFeature::unitPolicies)) throw KQ_Exception(kInvalidShowName);
  printOnErrorStream(path() + " serial number = ", [this] {
    char field[21] = {};
    if (get_unit_serial_number(id_.lo(), id_.hi(), field) != 0) throwLibraryError();
    return TableCells::cellFromString(nameFieldText(field), 21);
  });
}

void LogicalDisk::showQueuePolicy() {
  if (!owner_->family().has(FamilyFeature::unitQueuing)) throw KQ_Exception(kInvalidShowQueuing);
  printOnErrorStream(path() + " Command Queuing Policy = ", [this] {
    if (type_ == 13) return TableCells::cellFromString("N/A", 10);
    uint8_t value = 0;
    if (get_unit_queuing(id_.lo(), id_.hi(), &value) != 0) throwLibraryError();
    return TableCells::cellFromString(flagText(value), 10);
  });
}

void LogicalDisk::showDurasafe() {
  printOnErrorStream(path() + " Durasafe Policy = ",
                     [this] { return TableCells::cellFromString(getDurasafeText(), 12); });
}

std::string LogicalDisk::getDurasafeText() {
  if (!owner_->family().has(FamilyFeature::durasafe)) throw KQ_Exception(kInvalidShowDurasafe);
  uint8_t mode = 0;
  if (get_unit_durasafe_mode(id_.lo(), id_.hi(), &mode) != 0) throwLibraryError();
  switch (mode) {
    case 0: return "protection";
    case 1: return "balance";
    case 2: return "performance";
    default: return "unknown";
  }
}

std::string LogicalDisk::identifyStateText() {
  uint8_t value = 0;
  if (get_unit_identify(id_.lo(), id_.hi(), &value) != 0) return "-";
  return value == 1 ? "On" : "Off";
}

void LogicalDisk::showIdentify() {
  const std::string state = identifyStateText();
  std::cout << path() << " Identify status = " << (state == "On" ? "on" : "off")
            << std::endl;
}

void LogicalDisk::showParity() {
  printOnErrorStream(path() + " Parity Number = ", [this] {
    if (type_ != 7) return std::string("Not Supported");
    return TableCells::cellFromInt(getParityCount(), 10);
  });
}

void LogicalDisk::showIgnoreEcc() {
  if (!owner_->family().has(FamilyFeature::unitPolicies)) throw KQ_Exception(kInvalidShowName);
  printOnErrorStream(path() + " Ignore ECC policy = ", [this] {
    uint8_t value = 0;
    if (get_unit_ignore_ecc(id_.lo(), id_.hi(), &value) != 0) throwLibraryError();
    return TableCells::cellFromString(flagText(value), 10);
  });
}

void LogicalDisk::showAutoVerify() {
  if (!owner_->family().has(FamilyFeature::unitPolicies)) throw KQ_Exception(kInvalidShowName);
  printOnErrorStream(path() + " Auto Verify Policy = ", [this] {
    uint8_t value = 0;
    if (get_unit_auto_verify(id_.lo(), id_.hi(), &value) != 0) throwLibraryError();
    return TableCells::cellFromString(flagText(value), 10);
  });
}

void LogicalDisk::showCache() {
  printOnErrorStream(path() + " Cache State = ", [this] {
    uint8_t value = 0;
    if (get_unit_write_cache(id_.lo(), id_.hi(), &value) != 0) throwLibraryError();
    return TableCells::cellFromString(flagText(value), 10);
  });
}
