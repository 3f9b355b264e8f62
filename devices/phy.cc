#include "devices/phy.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "controllers/controller.h"
#include "core/command_words.h"
#include "core/kq_exception.h"
#include "core/library_failure.h"
#include "core/table_cells.h"
#include "library/api/api_limits.h"
#include "library/api/api_statistics.h"
#include "library/api/object_id_codec.h"
#include "shell/help.h"
#include "shell/shell.h"
#include "units/id_list_count.h"

namespace {

constexpr int kInvalidPhyCommand = 136;

bool isHelp(const std::string& word) { return word == "help" || word == "?"; }

}  // namespace

Phy::Phy(Controller* controller, const std::string& name, int number,
         const KQ_ObjectId& id)
    : controller_(controller),
      name_(name),
      number_(number),
      id_(id),
      path_("/" + controller->getName() + "/" + name) {}

Phy::~Phy() = default;

int Phy::execute(std::istream& rest) {
  if (atEndAfterBlanks(rest)) throw KQ_Exception(kInvalidPhyCommand);
  const std::string verb = nextWord(rest);
  if (isHelp(verb)) {
    Shell::getHelp()->helpPhy("all");
  } else if (verb == "show") {
    show(rest);
  } else if (verb == "set") {
    set(rest);
  } else {
    throw KQ_Exception(kInvalidPhyCommand);
  }
  return 0;
}

int Phy::show(std::istream& rest) {
  if (atEndAfterBlanks(rest)) {
    showTableRow(false);
    return 0;
  }
  if (commandLineText(rest).find("all") != std::string::npos) return 0;
  std::string word;
  while (rest >> word) {
    if (isHelp(word)) {
      Shell::getHelp()->helpPhy("show");
      return 0;
    }
  }
  return 0;
}

int Phy::set(std::istream& rest) {
  std::string word;
  while (rest >> word) {
    if (isHelp(word)) {
      Shell::getHelp()->helpPhy("set");
      return 0;
    }
    if (word.find("link=") == std::string::npos) continue;
    setLinkSpeed(word.substr(word.find('=') + 1));
  }
  return 0;
}

void Phy::setLinkSpeed(const std::string& value) {
  std::cout << "Setting Link Speed Control on " << path_ << " to [";
  uint32_t code = 0;
  if (value == "auto") {
    std::cout << "auto";
    code = 0;
  } else if (value == "1.5") {
    std::cout << "1.5 Gbps";
    code = 1;
  } else if (value == "3.0") {
    std::cout << "3.0 Gbps";
    code = 2;
  } else {
    throw KQ_Exception(kInvalidPhyCommand);
  }
  std::cout << "] ... " << std::flush;
  if (set_phy_link_speed_control(id_.lo(), id_.hi(), code) != 0) throwLastLibraryError();
  std::cout << "Done." << std::endl << std::endl;
}

void Phy::printTableHeader() {
  std::cout << std::endl
            << "                             Device            --- Link Speed (Gbps) ---"
            << std::endl
            << "Phy     SAS Address          Type     Device   Supported  Enabled  Control"
            << std::endl
            << std::string(77, '-') << std::endl;
}

void Phy::showTableRow(bool headerPrinted) {
  if (!headerPrinted) printTableHeader();
  uint8_t address[8] = {};
  std::string addressText = "-";
  if (get_phy_sas_address(id_.lo(), id_.hi(), address) == 0 && address[0] != 0) {
    char hex[17];
    for (int i = 0; i < 8; ++i) std::snprintf(hex + 2 * i, 3, "%02x", address[i]);
    addressText = hex;
  }
  const std::string type = deviceTypeText();
  std::string device = "-";
  if (type == "ENCL") {
    device = "N/A";
  } else if (type == "SATA" || type == "SAS") {
    const int port = devicePortNumber();
    if (port >= 0) device = std::to_string(port);
  }
  std::cout << TableCells::cellFromString(name_, 8) << TableCells::cellFromString(addressText, 21)
            << TableCells::cellFromString(type, 9) << TableCells::cellFromString(device, 9)
            << TableCells::cellFromString(supportedLinkSpeedText(), 11) << std::flush;
  std::cout << TableCells::cellFromString(enabledLinkSpeedText(), 9) << std::flush;
  std::cout << TableCells::cellFromString(linkSpeedControlText(), 7) << std::endl;
}

std::string Phy::deviceTypeText() {
  uint8_t type = 0;
  if (get_phy_device_type(id_.lo(), id_.hi(), &type) != 0) return "-";
  switch (type) {
    case 1: return "SATA";
    case 2: return "SAS";
    case 3: return "ENCL";
    case 4: return "ENCL-ERR";
    default: return "-";
  }
}

std::string Phy::supportedLinkSpeedText() {
  uint8_t speeds = 0;
  if (get_phy_link_speed_supported(id_.lo(), id_.hi(), &speeds) != 0) return "Unknown";
  switch (speeds) {
    case 1: return "1.5";
    case 2: return "3.0";
    case 3: return "1.5-3.0";
    default: return "";
  }
}

std::string Phy::enabledLinkSpeedText() {
  uint8_t speed = 0;
  if (get_phy_link_speed(id_.lo(), id_.hi(), &speed) != 0) throwLastLibraryError();
  switch (speed) {
    case 1: return "1.5";
    case 2: return "3.0";
    default: return "-";
  }
}

std::string Phy::linkSpeedControlText() {
  uint8_t limit = 0;
  if (get_phy_link_speed_control(id_.lo(), id_.hi(), &limit) != 0) throwLastLibraryError();
  switch (limit) {
    case 0: return "Auto";
    case 1: return "1.5";
    case 2: return "3.0";
    default: return "-";
  }
}

int Phy::devicePortNumber() {
  KQ_ObjectId port = KQ_ObjectId::Empty();
  uint8_t controller = 0, number = 0;
  if (get_phy_port(id_.lo(), id_.hi(), &port) != 0 ||
      decode_port_id(port.lo(), port.hi(), &controller, &number) != 0) {
    return -1;
  }
  return number;
}
