/*
 * Runs the show and set commands typed against one temperature sensor and prints its table row.
 * execute passes the words to the shared element helpers along with callbacks into show, set and
 * help, and those end in library reads and writes keyed by the two halves of id_. ses() decides
 * what exists: without it there is no identify keyword, no status column and a shorter table.
 * Failed reads differ by value: the temperature becomes 0, identify becomes "-", and the status
 * throws.
 */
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
  // Integer arithmetic drops the fraction: 25 gives 225 / 5 + 32 = 77, and 37 gives 333 / 5 = 66,
  // so 98 rather than 98.6.
  std::snprintf(text, sizeof text, "%dC(%dF)", celsius, celsius * 9 / 5 + 32);
  return text;
}

}  // namespace

TempSensor::TempSensor(Enclosure* enclosure, const std::string& name, int number,
                       const KQ_ObjectId& id)
    : EnclosureElement(enclosure, name, number, id) {}

int TempSensor::execute(std::istream& rest) {
  element::runVerb(
      rest, kTempSyntax, kTempCommand, [this] { help("all"); },
      [this](std::istream& words) { show(words); }, [this](std::istream& words) { set(words); });
  return 0;
}

void TempSensor::help(const std::string& topic) const {
  element::printHelp(ses(), &Help::helpControllerEnclosureTempSensor,
                     &Help::helpHostEnclosureTempSensor, topic);
}

int TempSensor::show(std::istream& rest) {
  // Stays empty without ses(), and is handed to showWords in that state.
  element::Action identify;
  if (ses()) {
    identify = [this] { element::printIdentifyLine(enclosure_, path_, identifyText()); };
  }
  element::showWords(
      rest, {kTempSyntax, [this] { help("show"); }, true}, [this] { showTable(true); },
      identify);
  return 0;
}

int TempSensor::set(std::istream& rest) {
  // A bare "set" is a syntax error for both kinds of enclosure, so it is caught before they part
  // ways.
  if (atEnd(rest)) throw KQ_Exception(kTempSyntax);
  const element::Words words{kTempSyntax, [this] { help("set"); }, true};
  if (!ses()) {
    element::setWords(rest, words, {});
    return 0;
  }
  element::setWords(rest, words,
                    {{"identify=", [this](const std::string& value) { setIdentify(value); }}});
  return 0;
}

void TempSensor::setIdentify(const std::string& value) {
  bool supported = true;
  // Gives up only when the query worked and answered no. If the query itself fails, the write is
  // still tried and reports its own error.
  if (element::identifySupport(id_, &supported) == 0 && !supported) {
    std::cout << "Temp Sensor Identify is not supported.\n" << std::endl;
    return;
  }
  if (!element::setIdentify(enclosure_, path_, id_, "Temp Sensor", set_temp_sensor_identify,
                            value, kTempSyntax)) {
    throwLastLibraryError();
  }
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
    // Returns at once, so the threshold flags of an absent sensor are not read and cannot replace
    // this text.
    case 2: return "NOT-INSTALLED";
    case 128: text = "UNKNOWN"; break;
    default: text = "-"; break;
  }
  uint8_t flags = 0;
  if (get_temp_sensor_threshold_flags(id_.lo(), id_.hi(), &flags) != 0) {
    throwLastLibraryError();
  }
  // Each later test overwrites the earlier ones, so the lowest set bit wins: flags 10 (8 + 2)
  // gives "UNDER-FAILURE". Any of the four bits also replaces the text chosen from the status
  // code.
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
    // Flushed before the status is read, because statusText may throw and the name should already
    // be on the screen by then.
    std::cout << TableCells::cellFromString(name_, 14) << std::flush;
    const std::string status = statusText();
    std::cout << TableCells::cellFromString(status, 15);
    const std::string degrees = status == "NOT-INSTALLED" ? "-" : Degrees(celsius);
    std::cout << TableCells::cellFromText(degrees.c_str(), 16)
              << TableCells::cellFromString(identifyText(), 16) << std::endl;
    return;
  }
  // This shorter row never calls statusText, so a failing status read cannot interrupt it.
  if (header) {
    std::cout << "\nTempSensor       Temperature \n" << std::string(30, '-') << std::endl;
  }
  std::cout << TableCells::cellFromString(name_, 17)
            << TableCells::cellFromText(Degrees(celsius).c_str(), 11) << std::endl;
}
