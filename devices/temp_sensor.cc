#include "devices/temp_sensor.h"

#include <cstdio>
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

constexpr int kTempSyntax = 126;
constexpr int kTempCommand = 127;

std::string Degrees(int32_t celsius) {
  char text[32];
  std::snprintf(text, sizeof text, "%dC(%dF)", celsius, celsius * 9 / 5 + 32);
  return text;
}

}  // namespace

TempSensor::TempSensor(Enclosure* enclosure, const std::string& name, int number,
                       const KQ_ObjectId& id)
    : enclosure_(enclosure), name_(name), number_(number), id_(id) {
  path_ = enclosure_->getPath() + "/" + name_;
}

TempSensor::~TempSensor() = default;

bool TempSensor::ses() const { return enclosure_->getProtocol() == "SES"; }

int TempSensor::execute(std::istream& rest) {
  const std::string verb = element::readVerb(rest, kTempSyntax);
  if (verb == "help" || verb == "?") {
    if (ses()) {
      Shell::getHelp()->helpControllerEnclosureTempSensor("all");
    } else {
      Shell::getHelp()->helpHostEnclosureTempSensor("all");
    }
  } else if (verb == "show") {
    show(rest);
  } else if (verb == "set") {
    set(rest);
  } else {
    throw KQ_Exception(kTempCommand);
  }
  return 0;
}

int TempSensor::show(std::istream& rest) {
  if (atEnd(rest)) {
    showTable(true);
    return 0;
  }
  std::string word;
  if (!ses()) {
    rest >> word;
    if (word != "help" && word != "?") throw KQ_Exception(kTempSyntax);
    Shell::getHelp()->helpHostEnclosureTempSensor("show");
    return 0;
  }
  while (rest >> word) {
    if (word == "help" || word == "?") {
      Shell::getHelp()->helpControllerEnclosureTempSensor("show");
      return 0;
    }
    if (word != "identify") throw KQ_Exception(kTempSyntax);
    element::printIdentifyLine(enclosure_, path_, identifyText());
  }
  return 0;
}

int TempSensor::set(std::istream& rest) {
  if (atEnd(rest)) throw KQ_Exception(kTempSyntax);
  std::string word;
  if (!ses()) {
    rest >> word;
    if (word != "help" && word != "?") throw KQ_Exception(kTempSyntax);
    Shell::getHelp()->helpHostEnclosureTempSensor("set");
    return 0;
  }
  while (rest >> word) {
    if (word == "help" || word == "?") {
      Shell::getHelp()->helpControllerEnclosureTempSensor("set");
      return 0;
    }
    if (word.find("identify=") == std::string::npos) throw KQ_Exception(kTempSyntax);
    setIdentify(element::valueOf(word));
  }
  return 0;
}

void TempSensor::setIdentify(const std::string& value) {
  bool supported = true;
  if (element::identifySupport(id_, &supported) == 0 && !supported) {
    std::cout << "Temp Sensor Identify is not supported.\n" << std::endl;
    return;
  }
  if (value != "on" && value != "off") throw KQ_Exception(kTempSyntax);
  std::cout << "Setting Temp Sensor Identify on " << element::linePath(enclosure_, path_)
            << " to [" << value << "] ... " << std::flush;
  if (set_temp_sensor_identify(id_.lo(), id_.hi(), value == "on" ? 1 : 0) != 0) {
    throwLastLibraryError();
  }
  std::cout << "Done.\n" << std::endl;
}

int32_t TempSensor::temperature() {
  int32_t celsius = 0;
  return get_temp_sensor_temperature(id_.lo(), id_.hi(), &celsius) == 0 ? celsius : 0;
}

std::string TempSensor::statusText() {
  int32_t code = 0;
  if (get_temp_sensor_status(id_.lo(), id_.hi(), &code) != 0) throwLastLibraryError();
  std::string text;
  switch (code) {
    case 0: text = "OK"; break;
    case 1: text = "CRITICAL"; break;
    case 2: return "NOT-INSTALLED";
    case 128: text = "UNKNOWN"; break;
    default: text = "-"; break;
  }
  uint8_t flags = 0;
  if (get_temp_sensor_threshold_flags(id_.lo(), id_.hi(), &flags) != 0) {
    throwLastLibraryError();
  }
  if (flags & 8) text = "OVER-FAILURE";
  if (flags & 4) text = "OVER-WARNING";
  if (flags & 2) text = "UNDER-FAILURE";
  if (flags & 1) text = "UNDER-WARNING";
  return text;
}

std::string TempSensor::identifyText() {
  bool failed = false;
  const std::string text = element::identifyText(id_, get_temp_sensor_identify, &failed);
  return failed ? "-" : text;
}

void TempSensor::showTable(bool header) {
  const int32_t celsius = temperature();
  if (ses()) {
    if (header) {
      std::cout << "\nTempSensor    Status         Temperature     Identify \n"
                << std::string(56, '-') << std::endl;
    }
    std::cout << TableCells::cellFromString(name_, 14) << std::flush;
    const std::string status = statusText();
    std::cout << TableCells::cellFromString(status, 15);
    const std::string degrees = status == "NOT-INSTALLED" ? "-" : Degrees(celsius);
    std::cout << TableCells::cellFromText(degrees.c_str(), 16)
              << TableCells::cellFromString(identifyText(), 16) << std::endl;
    return;
  }
  if (header) {
    std::cout << "\nTempSensor       Temperature \n" << std::string(30, '-') << std::endl;
  }
  std::cout << TableCells::cellFromString(name_, 17)
            << TableCells::cellFromText(Degrees(celsius).c_str(), 11) << std::endl;
}
