// A controller's unit, port and I/O tables and its old-style drive report.
#include <cctype>
#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "core/table_cells.h"
#include "core/word_table.h"
#include "devices/bbu.h"
#include "devices/port.h"
#include "library/api/api_controller.h"
#include "library/api/api_drives.h"
#include "library/api/api_limits.h"
#include "library/api/api_unit_settings.h"
#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "library/messages/last_error.h"
#include "shell/shell.h"
#include "units/id_list_count.h"
#include "units/logical_disk.h"

namespace {

constexpr int kInvalidPort = 9;
constexpr int kInvalidInfoArgument = 12;
constexpr int kInvalidPortState = 20;
constexpr int kInvalidOperation = 24;

// The attribute words of the old-syntax info command on a port.
struct PortInfoWord {
  const char* word;
  void (Port::*show)();
};

const PortInfoWord kPortInfoWords[] = {
    {"status", &Port::showStatus},
    {"model", &Port::showModel},
    {"serial", &Port::showSerial},
    {"capacity", &Port::showCapacity},
    {"smart", &Port::showSmartData},
    {"firmware", &Port::showFirmware},
};

void printPortHeader(bool vports, bool paged) {
  std::cout << std::endl;
  if (vports) {
    std::cout << (paged ? "Port Status         Unit Size      Type  Phy  Encl-Slot    Model"
                        : "VPort Status         Unit Size      Type  Phy Encl-Slot    Model")
              << std::endl << std::string(78, '-') << std::endl;
  } else {
    std::cout << "Port   Status           Unit   Size        Blocks        Serial"
              << std::endl << std::string(63, '-') << std::endl;
  }
}

std::string fieldText(const char* field, size_t size) {
  return std::string(field, strnlen(field, size));
}

}  // namespace

int Controller::show() {
  showUnitTable();
  showPortTable();
  if (bbu_) bbu_->showSummaryTable();
  return 0;
}

int Controller::showPortTablePaged(int linesPerPage) {
  showUnitTable();
  showPortTablePagedBody(linesPerPage);
  if (bbu_) bbu_->showSummaryTable();
  return 0;
}

int Controller::showUnitTable() {
  std::cout << std::endl
            << "Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy"
            << std::endl << std::string(78, '-') << std::endl;
  // Ascending unit numbers, whatever the text order of the names.
  size_t printed = 0;
  for (int number = 0; printed < units_.size() && number <= 255; ++number) {
    auto it = units_.find("u" + std::to_string(number));
    if (it == units_.end()) continue;
    it->second->printInfoLine();
    ++printed;
  }
  return 0;
}

void Controller::showPortTable() {
  printPortHeader(family().has(FamilyFeature::vports), false);
  uint32_t count = 0;
  if (get_controller_port_count(handle_.lo(), handle_.hi(), &count) != 0) count = 0;
  for (uint32_t i = 0; i < count; ++i) {
    // The count may have grown since the ports were built.
    auto it = ports_.find("p" + std::to_string(i));
    if (it == ports_.end()) continue;
    it->second->showTableRow(false);
  }
}

void Controller::showPortTablePagedBody(int lines) {
  printPortHeader(family().has(FamilyFeature::vports), true);
  uint32_t count = 0;
  if (get_controller_port_count(handle_.lo(), handle_.hi(), &count) != 0) count = 0;
  int rows = 0;
  for (uint32_t i = 0; i < count; ++i) {
    auto it = ports_.find("p" + std::to_string(i));
    if (it == ports_.end()) continue;
    it->second->showTableRow(false);
    if (++rows != lines) continue;
    std::cout << "\n<CR> to continue, q to quit..." << std::endl;
    std::string answer;
    if (!std::getline(std::cin, answer)) answer.clear();
    if (answer.size() > 254) answer.resize(254);
    toLower(answer);
    rows = 0;
    if (answer == "quit" || answer == "exit" || answer == "q") return;
  }
}

void Controller::infoPort(const std::string& portName, std::istream& rest) {
  if (atEndAfterBlanks(rest)) {
    if (Shell::isNewOutputStyle()) {
      auto it = ports_.find(portName);
      if (it == ports_.end()) throw KQ_Exception(kInvalidPort);
      it->second->showTableRow(true);
    } else {
      printPortReport(portName);
    }
    return;
  }
  auto it = ports_.find(portName);
  if (it == ports_.end()) throw KQ_Exception(kInvalidPort);
  Port* port = it->second.get();
  std::string word;
  while (rest >> word) {
    const PortInfoWord* row = rowNamed(kPortInfoWords, word);
    if (row == nullptr) throw KQ_Exception(kInvalidInfoArgument);
    (port->*row->show)();
  }
}

void Controller::printPortReport(const std::string& portName) {
  // The whole number, held at its largest rather than wrapped, so that no
  // larger number names a port of the controller.
  const unsigned long long number = std::strtoull(portName.c_str() + 1, nullptr, 10);
  uint32_t count = 0;
  if (get_controller_port_count(handle_.lo(), handle_.hi(), &count) != 0) {
    throwLibraryError();
  }
  if (number >= count) throw KQ_Exception(kInvalidPort);
  const uint32_t port = static_cast<uint32_t>(number);
  KQ_ObjectId drive = KQ_ObjectId::Empty();
  if (make_drive_id(number_, port, &drive) != 0) throwLibraryError();
  uint8_t status = 0;
  if (get_drive_status(drive.lo(), drive.hi(), &status) != 0) throwLibraryError();
  if (status == 0) throw KQ_Exception(kInvalidPortState);
  char model[64] = "N/A";
  char serial[32] = "N/A";
  char firmware[32] = "N/A";
  const std::string statusText = driveStatusText(status);
  if (get_drive_model(drive.lo(), drive.hi(), model) != 0) throwLibraryError();
  if (get_drive_serial_number(drive.lo(), drive.hi(), serial) != 0) throwLibraryError();
  if (get_drive_firmware_version(drive.lo(), drive.hi(), firmware) != 0) {
    throwLibraryError();
  }
  KQ_ObjectId unit = KQ_ObjectId::Empty();
  if (get_drive_unit_id(drive.lo(), drive.hi(), &unit) != 0) throwLibraryError();
  uint64_t blocks = 0;
  if (get_drive_capacity(drive.lo(), drive.hi(), &blocks) != 0) throwLibraryError();
  char capacity[64] = {};
  TableCells::capacityText(blocks, capacity);

  std::cout << "Controller " << number_ << ", Port " << port << std::endl;
  std::cout << "----------------------" << std::endl;
  std::cout << "Status:    " << statusText << std::endl;
  std::cout << "Model:     " << fieldText(model, sizeof model) << std::endl;
  std::cout << "Size:      " << capacity << " (" << blocks << " blocks)" << std::endl;
  std::cout << "Serial #:  " << fieldText(serial, sizeof serial) << std::endl;
  std::cout << "FW:        " << fieldText(firmware, sizeof firmware) << std::endl;
  uint8_t controller = 0, level3 = 0, unitNumber = 0xFF, level1 = 0, level2 = 0;
  if (decode_unit_id(unit.lo(), unit.hi(), &controller, &level3, &unitNumber,
                     &level1, &level2) != 0) {
    throwLibraryError();
  }
  if (unitNumber == 0xFF) {
    std::cout << "Unit:      NO UNIT" << std::endl;
  } else {
    std::cout << "Unit:      " << static_cast<int>(unitNumber) << std::endl;
  }
}

void Controller::printIostatHeader() {
  std::cout << std::endl << "Object  Status           Unit   P-IO\n"
            << std::string(36, '-') << "\n";
}

void Controller::showIostat() {
  if (!family().has(FamilyFeature::ioStatistics)) throw KQ_Exception(kInvalidOperation);
  KQ_ControllerIoStat stats;
  std::memset(&stats, 0, sizeof stats);
  if (get_controller_iostat(handle_.lo(), handle_.hi(), &stats) != 0) {
    throwLibraryError();
  }
  printIostatHeader();
  std::cout << TableCells::cellFromString("/" + name_, 8) << TableCells::cellFromString("-", 17)
            << TableCells::cellFromString("-", 7) << TableCells::cellFromInt(stats.controller, 8)
            << std::endl;
  const size_t ports = ports_.size();
  for (size_t i = 0; i < ports; ++i) {
    auto it = ports_.find("p" + std::to_string(i));
    if (it == ports_.end()) continue;
    // A port index of 256 or more has no count of its own.
    it->second->showIoStatRow(i < 256 ? stats.ports[i] : 0);
  }
}

void Controller::infoCommand(std::istream& rest) {
  if (atEndAfterBlanks(rest)) {
    if (Shell::isNewOutputStyle()) show();
    else showInfoOldStyle(handle_);
    return;
  }
  std::string word;
  rest >> word;
  if (word.size() > 1 && word[0] == 'u' && std::isdigit(static_cast<unsigned char>(word[1]))) {
    getUnit(word)->show(rest);
  } else if (word.size() > 1 && word[0] == 'p' &&
             std::isdigit(static_cast<unsigned char>(word[1]))) {
    for (char c : word) {
      if (c != 'p' && !std::isdigit(static_cast<unsigned char>(c))) {
        throw KQ_Exception(kInvalidPort);
      }
    }
    infoPort(word, rest);
  } else if (word == "diag") {
    showDiag();
  } else {
    if (!atEndAfterBlanks(rest)) throw KQ_Exception(kInvalidInfoArgument);
    showAttribute(word);
  }
}

