#include "devices/bbu.h"

#include <cstring>
#include <iostream>
#include <sstream>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "core/library_failure.h"
#include "core/word_table.h"
#include "library/api/api_bbu.h"
#include "library/api/api_controller.h"
#include "library/api/api_events.h"
#include "library/api/api_limits.h"
#include "library/api/controller_list.h"
#include "library/api/object_id_codec.h"
#include "core/table_cells.h"
#include "shell/help.h"
#include "shell/shell.h"

namespace {

constexpr int kReady = 8;
constexpr int kBadValue = 53;
// Field widths of the unit's texts; the buffers leave room to spare.
constexpr size_t kDateWidth = 16;
constexpr size_t kTextWidth = 32;
constexpr size_t kFieldBuffer = 256;

// A fixed-width text field taken up to its first zero byte.
std::string fieldText(const char* field, size_t width) {
  return std::string(field, strnlen(field, width));
}

template <std::string (BBU::*get)()>
std::string text(BBU& bbu) {
  return (bbu.*get)();
}

// A weak or failed pack is named so, whatever else its status text says.
std::string statusLine(BBU& bbu) {
  const std::string status = bbu.statusText();
  if (status.find("Weak") != std::string::npos) return "Weak Battery";
  if (status.find("Failed") != std::string::npos) return "Failed Battery";
  return status;
}

std::string capacityLine(BBU& bbu) { return bbu.capacityHoursText() + " Hours"; }

// An attribute printed as one line; the value is fetched before the line
// starts, so a failure leaves no part of it.
struct AttributeLine {
  const char* word;
  const char* label;
  std::string (*value)(BBU& bbu);
};

const AttributeLine kAttributeLines[] = {
    {"status", "/bbu BBU Status                = ", statusLine},
    {"module", "/bbu Online State              = ", text<&BBU::onlineStateText>},
    {"battery", "/bbu Battery Pack              = ",
     [](BBU& bbu) {
       return std::string(bbu.isBatteryPackPresent(false) ? "Present" : "Not Present");
     }},
    {"batinst", "/bbu Battery Installation Date = ", text<&BBU::installDateText>},
    {"lasttest", "/bbu Last Capacity Test        = ", text<&BBU::lastCapacityTestText>},
    {"volt", "/bbu Battery Voltage           = ", text<&BBU::voltageText>},
    {"temp", "/bbu Battery Temperature       = ", text<&BBU::temperatureText>},
    {"cap", "/bbu Estimated Backup Capacity = ", capacityLine},
    {"capacity", "/bbu Estimated Backup Capacity = ", capacityLine},
    {"serial", "/bbu Serial Number             = ", text<&BBU::serialNumberText>},
    {"fw", "/bbu Firmware Version          = ", text<&BBU::firmwareVersionText>},
    {"bootloader", "/bbu Bootloader Version        = ", text<&BBU::bootloaderVersionText>},
    {"pcb", "/bbu PCB Revision              = ", text<&BBU::pcbRevisionText>},
    {"ready", "/bbu BBU Ready                 = ", text<&BBU::readyText>},
};

}  // namespace

BBU::BBU(Controller* controller) : controller_(controller) {
  if (!controller_->family().has(FamilyFeature::batteryBackup)) return;
  onlineState_ = onlineStateText();
  if (onlineState_ == "On") {
    int32_t present = 0;
    if (get_bbu_present(controller_->getHandle().lo(), controller_->getHandle().hi(), &present) == 0) {
      present_ = present == 1;
    }
  }
}

BBU::~BBU() = default;

bool BBU::isPresent(bool useCached) {
  if (useCached) return present_;
  int32_t present = 0;
  if (get_bbu_present(controller_->getHandle().lo(), controller_->getHandle().hi(), &present) != 0) {
    throwLastLibraryError();
  }
  present_ = present == 1;
  return present_;
}

bool BBU::isBatteryPackPresent(bool useCached) {
  if (useCached) return batteryPackPresent_;
  int32_t present = 0;
  batteryPackPresent_ =
      get_bbu_battery_present(controller_->getHandle().lo(), controller_->getHandle().hi(), &present) == 0 &&
      present == 1;
  return batteryPackPresent_;
}

std::string BBU::onlineStateText() {
  uint32_t state = 0;
  if (get_bbu_online_state(controller_->getHandle().lo(), controller_->getHandle().hi(), &state) != 0) return "-";
  return state == 1 ? "On" : "Off";
}

std::string BBU::readyText() {
  if (!controller_->family().has(FamilyFeature::batteryBackup)) return "-";
  int32_t ready = 0;
  if (get_bbu_ready(controller_->getHandle().lo(), controller_->getHandle().hi(), &ready) != 0) throwLastLibraryError();
  if (ready == 0) return "No";
  if (ready == kReady) return "Yes";
  return "Unknown";
}

std::string BBU::statusText() {
  if (!controller_->family().has(FamilyFeature::batteryBackup)) return "-";
  int32_t status = 0;
  if (get_bbu_status(controller_->getHandle().lo(), controller_->getHandle().hi(), &status) != 0) throwLastLibraryError();
  switch (status) {
    case 0: return "OK";
    case 1: return "-";
    case 2: return "NoBattery";
    case 3: return "Testing";
    case 4: return "Charging";
    case 5: return "Fault";
    case 6: return "Error";
    case 7: return "WeakBat";
    case 8: return "Failed";
    default: return "Unknown";
  }
}

std::string BBU::levelText(int code) {
  switch (code) {
    case -1: return "Unknown";
    case 0: return "OK";
    case 1: return "Low";
    case 2: return "High";
    case 3: return "TooLow";
    case 4: return "TooHigh";
    default: return "-";
  }
}

int BBU::voltageCode() {
  int32_t code = 0;
  if (get_bbu_voltage_status(controller_->getHandle().lo(), controller_->getHandle().hi(), &code) != 0) {
    throwLastLibraryError();
  }
  return code;
}

int BBU::temperatureCode() {
  int32_t code = 0;
  if (get_bbu_temperature_status(controller_->getHandle().lo(), controller_->getHandle().hi(), &code) != 0) {
    throwLastLibraryError();
  }
  return code;
}

int BBU::capacityHours() {
  uint32_t hours = 0;
  if (get_bbu_backup_capacity(controller_->getHandle().lo(), controller_->getHandle().hi(), &hours) != 0) {
    throwLastLibraryError();
  }
  return static_cast<int>(hours);
}

std::string BBU::voltageText() {
  try {
    return levelText(voltageCode());
  } catch (KQ_Exception&) {
    return "-";
  }
}

std::string BBU::temperatureText() {
  try {
    return levelText(temperatureCode());
  } catch (KQ_Exception&) {
    return "-";
  }
}

std::string BBU::capacityHoursText() {
  try {
    return std::to_string(capacityHours());
  } catch (KQ_Exception&) {
    return "-";
  }
}

std::string BBU::installDateText() {
  char date[kFieldBuffer];
  std::memset(date, 0, sizeof date);
  if (get_bbu_install_date(controller_->getHandle().lo(), controller_->getHandle().hi(), date) != 0) return "-";
  return fieldText(date, kDateWidth);
}

std::string BBU::lastCapacityTestText() {
  char date[kFieldBuffer];
  std::memset(date, 0, sizeof date);
  if (get_bbu_last_capacity_test_date(controller_->getHandle().lo(), controller_->getHandle().hi(), date) != 0) {
    return "-";
  }
  return fieldText(date, kDateWidth);
}

std::string BBU::serialNumberText() {
  char text[kFieldBuffer];
  std::memset(text, 0, sizeof text);
  if (get_bbu_serial_number(controller_->getHandle().lo(), controller_->getHandle().hi(), text) != 0) return "-";
  return fieldText(text, kTextWidth);
}

std::string BBU::firmwareVersionText() {
  char text[kFieldBuffer];
  std::memset(text, 0, sizeof text);
  if (get_bbu_firmware_version(controller_->getHandle().lo(), controller_->getHandle().hi(), text) != 0) return "-";
  return fieldText(text, kTextWidth);
}

std::string BBU::bootloaderVersionText() {
  char text[kFieldBuffer];
  std::memset(text, 0, sizeof text);
  if (get_bbu_boot_loader_version(controller_->getHandle().lo(), controller_->getHandle().hi(), text) != 0) {
    return "-";
  }
  return fieldText(text, kTextWidth);
}

std::string BBU::pcbRevisionText() {
  uint32_t revision = 0;
  if (get_bbu_pcb_revision(controller_->getHandle().lo(), controller_->getHandle().hi(), &revision) != 0) return "-";
  return std::to_string(static_cast<int32_t>(revision));
}

std::string BBU::controllerListText() {
  if (!controller_->family().has(FamilyFeature::batteryBackup)) return "-";
  if (onlineStateText() == "Off") return "Off";
  // A controller without the unit answers the presence query with an
  // error; that must not end the whole controller table.
  try {
    if (!isPresent(false)) return "-";
  } catch (KQ_Exception&) {
    return "-";
  }
  if (!isBatteryPackPresent(false)) return "-";
  return statusText();
}

void BBU::showSummaryTable() {
  if (!controller_->family().has(FamilyFeature::batteryBackup)) return;
  if (onlineStateText() != "On") return;
  if (!isPresent(false)) return;
  std::cout << "\nName  OnlineState  BBUReady  Status    Volt     Temp     Hours"
               "  LastCapTest\n"
            << std::string(75, '-') << "\n";
  const bool pack = isBatteryPackPresent(false);
  std::cout << TableCells::cellFromText("bbu", 6)
            << TableCells::cellFromString(onlineStateText(), 13)
            << TableCells::cellFromString(readyText(), 10);
  if (pack) {
    std::cout << TableCells::cellFromString(statusText(), 10)
              << TableCells::cellFromString(voltageText(), 9)
              << TableCells::cellFromString(temperatureText(), 9)
              << TableCells::cellFromString(capacityHoursText(), 7)
              << TableCells::cellFromString(lastCapacityTestText(), 13);
  } else {
    std::cout << TableCells::cellFromText("NoBattery", 10) << TableCells::cellFromText("-", 9)
              << TableCells::cellFromText("-", 9) << TableCells::cellFromText("-", 7)
              << TableCells::cellFromText("-", 13);
  }
  std::cout << std::endl;
}

void BBU::show(std::istream& rest) {
  rest >> std::ws;
  if (rest.eof()) {
    showSummaryTable();
    return;
  }
  std::string line;
  if (auto* text = dynamic_cast<std::istringstream*>(&rest)) line = text->str();
  if (line.find("all") != std::string::npos) {
    for (const char* word : {"fw", "serial", "module", "ready", "status", "volt",
                             "temp", "cap", "lasttest", "batinst", "bootloader",
                             "pcb"}) {
      showAttribute(word);
    }
    return;
  }
  std::string word;
  while (rest >> word) showAttribute(word);
}

void BBU::showAttribute(const std::string& word) {
  if (word == "?" || word == "help") {
    Shell::getHelp()->helpBbu("show");
    return;
  }
  const AttributeLine* line = rowNamed(kAttributeLines, word);
  if (line == nullptr) throw KQ_Exception(kBadValue);
  const std::string value = line->value(*this);
  std::cout << "/" << controller_->getName() << line->label << value << std::endl;
}
