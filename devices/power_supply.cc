#include "devices/power_supply.h"

#include <iostream>

#include "core/command_words.h"
#include "core/kq_exception.h"
#include "core/library_failure.h"
#include "core/table_cells.h"
#include "devices/element_support.h"
#include "devices/enclosure.h"
#include "library/api/api_enclosures.h"
#include "shell/help.h"
#include "shell/shell.h"

namespace {

constexpr int kSupplySyntax = 128;
constexpr int kSupplyCommand = 129;

}  // namespace

PowerSupply::PowerSupply(Enclosure* enclosure, const std::string& name, int number,
                         const KQ_ObjectId& id)
    : EnclosureElement(enclosure, name, number, id) {}

int PowerSupply::execute(std::istream& rest) {
  element::runVerb(
      rest, kSupplySyntax, kSupplyCommand,
      [] { Shell::getHelp()->helpControllerEnclosurePowerSupply("all"); },
      [this](std::istream& words) { show(words); }, [this](std::istream& words) { set(words); });
  return 0;
}

int PowerSupply::show(std::istream& rest) {
  // Only SES enclosures report their supplies.
  if (!ses()) throw KQ_Exception(kSupplyCommand);
  const element::Words words{
      kSupplySyntax, [] { Shell::getHelp()->helpControllerEnclosurePowerSupply("show"); },
      false};
  element::showWords(rest, words, [this] { showTable(true); },
                     [this] { element::printIdentifyLine(enclosure_, path_, identifyText()); });
  return 0;
}

int PowerSupply::set(std::istream& rest) {
  if (!ses()) throw KQ_Exception(kSupplyCommand);
  const element::Words words{
      kSupplySyntax, [] { Shell::getHelp()->helpControllerEnclosurePowerSupply("set"); },
      false};
  element::setWords(rest, words,
                    {{"identify=", [this](const std::string& value) { setIdentify(value); }}});
  return 0;
}

void PowerSupply::setIdentify(const std::string& value) {
  bool supported = true;
  if (element::identifySupport(id_, &supported) == 0 && !supported) {
    std::cout << "Power Supply Identify is not supported.\n" << std::flush;
    return;
  }
  if (!element::setIdentify(enclosure_, path_, id_, "Power Supply", set_power_supply_identify,
                            value, kSupplySyntax)) {
    throwLastLibraryError();
  }
}

void PowerSupply::queryStatus(std::string& state, std::string& status) {
  int32_t code = 0;
  if (get_power_supply_status(id_.lo(), id_.hi(), &code) != 0) throwLastLibraryError();
  switch (code) {
    case 0: status = "OK"; state = "on"; break;
    case 1: status = "FAIL"; state = "off"; break;
    case 2: status = "NOT-INSTALLED"; state = "-"; break;
    case 3: status = "OFF"; state = "off"; break;
    case 128: status = "UNKNOWN"; state = "-"; break;
    default: status = "-"; state = "-"; break;
  }
}

void PowerSupply::queryVoltageCurrent(std::string& voltage, std::string& current) {
  uint8_t flags = 0;
  if (get_power_supply_dc_flags(id_.lo(), id_.hi(), &flags) != 0) throwLastLibraryError();
  voltage = "OK";
  current = "OK";
  // A word with several flags shows each of its two columns' flags.
  if (flags & 8) {
    voltage = "OVER-VOLTAGE";
  } else if (flags & 4) {
    voltage = "UNDER-VOLTAGE";
  }
  if (flags & 2) current = "OVER-CURRENT";
}

std::string PowerSupply::identifyText() {
  bool failed = false;
  const std::string text = element::identifyText(id_, get_power_supply_identify, &failed);
  if (failed) throwLastLibraryError();
  return text;
}

void PowerSupply::showTable(bool header) {
  if (!ses()) return;
  if (header) {
    std::cout << "\nPowerSupply  Status         State  Voltage        Current        Identify\n"
              << std::string(75, '-') << std::endl;
  }
  std::string state, status, voltage = "-", current = "-";
  queryStatus(state, status);
  if (status == "OK") queryVoltageCurrent(voltage, current);
  const std::string identify = identifyText();
  std::cout << TableCells::cellFromString(name_, 13) << TableCells::cellFromString(status, 15)
            << TableCells::cellFromString(state, 7) << TableCells::cellFromString(voltage, 15)
            << TableCells::cellFromString(current, 15)
            << TableCells::cellFromString(identify, 8) << std::endl;
}
