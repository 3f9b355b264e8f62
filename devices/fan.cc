#include "devices/fan.h"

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

constexpr int kFanSyntax = 122;
constexpr int kFanCommand = 123;

}  // namespace

Fan::Fan(Enclosure* enclosure, const std::string& name, int number, const KQ_ObjectId& id)
    : EnclosureElement(enclosure, name, number, id) {}

int Fan::execute(std::istream& rest) {
  element::runVerb(
      rest, kFanSyntax, kFanCommand, [this] { help("all"); },
      [this](std::istream& words) { show(words); }, [this](std::istream& words) { set(words); });
  return 0;
}

void Fan::help(const std::string& topic) const {
  element::printHelp(ses(), &Help::helpControllerEnclosureFan, &Help::helpHostEnclosureFan,
                     topic);
}

int Fan::show(std::istream& rest) {
  element::Action identify;
  if (ses()) {
    identify = [this] { element::printIdentifyLine(enclosure_, path_, identifyText()); };
  }
  element::showWords(
      rest, {kFanSyntax, [this] { help("show"); }, false}, [this] { showTable(true); },
      identify);
  return 0;
}

int Fan::set(std::istream& rest) {
  if (atEnd(rest)) throw KQ_Exception(kFanSyntax);
  const element::Words words{kFanSyntax, [this] { help("set"); }, true};
  if (!ses()) {
    element::setWords(rest, words, {});
    return 0;
  }
  element::setWords(
      rest, words,
      {{"identify=", [this](const std::string& value) { setIdentify(value); }},
       {"speed=", [this](const std::string& value) { setSpeed(element::leadingInt(value)); }}});
  return 0;
}

void Fan::setIdentify(const std::string& value) {
  bool supported = true;
  if (element::identifySupport(id_, &supported) == 0 && !supported) {
    std::cout << "Fan Identify is not supported.\n" << std::endl;
    return;
  }
  if (!element::setIdentify(enclosure_, path_, id_, "Fan", set_fan_identify, value,
                            kFanSyntax)) {
    std::cout << "Identify fan is not supported in API" << std::endl;
  }
}

void Fan::setSpeed(int32_t speed) {
  if (speed < 0 || speed > 7) {
    std::cout << " Fan speed must be in range of {0..7}" << std::endl;
    return;
  }
  if (set_fan_speed_step(id_.lo(), id_.hi(), static_cast<uint32_t>(speed)) != 0) {
    std::cout << "Setting of fan speed not supported." << std::endl;
    return;
  }
  std::cout << " Setting fan speed on /" << enclosure_->getControllerNumber() << path_ << "to ["
            << speed << "]" << std::endl;
}

void Fan::queryStatus(std::string& text) {
  int32_t code = 0;
  if (get_fan_status(id_.lo(), id_.hi(), &code) != 0) throwLastLibraryError();
  switch (code) {
    case 0: text = "OK"; break;
    case 1: text = "FAIL"; break;
    case 2: text = "NOT-INSTALLED"; break;
    case 3: text = "OFF"; break;
    case 128: text = "NOT-REPORTABLE"; break;
    default: text.clear(); break;
  }
}

std::string Fan::statusText() {
  return element::textOrDash([this](std::string& text) { queryStatus(text); });
}

void Fan::querySpeedStep(std::string& text) {
  uint8_t step = 0;
  if (get_fan_speed_step(id_.lo(), id_.hi(), &step) != 0) throwLastLibraryError();
  text = step <= 7 ? std::to_string(step) : "N/A";
}

std::string Fan::speedStepText() {
  return element::textOrDash([this](std::string& text) { querySpeedStep(text); });
}

int32_t Fan::rpm() {
  int32_t value = 0;
  return get_fan_rpm(id_.lo(), id_.hi(), &value) == 0 ? value : -1;
}

std::string Fan::identifyText() {
  bool failed = false;
  const std::string text = element::identifyText(id_, get_fan_identify, &failed);
  if (!failed) return text;
  std::cout << "Identify fan is not supported." << std::endl;
  return "-";
}

void Fan::showTable(bool header) {
  if (ses()) {
    if (header) {
      std::cout << "\n" << std::string(36, ' ') << "---Speed--- \n"
                << "Fan         Status          State   Step   RPM     Identify\n"
                << std::string(60, '-') << std::endl;
    }
    const std::string status = statusText();
    const std::string identify = identifyText();
    const std::string step = speedStepText();
    const std::string state = step == "0" && status == "OFF"  ? "OFF"
                              : step != "0" && status == "OK" ? "ON"
                                                              : "-";
    const int32_t speed = rpm();
    std::cout << TableCells::cellFromString(name_, 12) << TableCells::cellFromString(status, 16)
              << TableCells::cellFromString(state, 8) << TableCells::cellFromString(step, 7)
              << (speed == -1 ? TableCells::cellFromText("N/A", 8)
                              : TableCells::cellFromInt(speed, 8))
              << TableCells::cellFromString(identify, 8) << std::endl;
    return;
  }
  if (enclosure_->getProtocol() != "SAF-TE") return;
  if (header) {
    std::cout << "\n"
              << TableCells::cellFromText("Fan", 10) << TableCells::cellFromText("Status", 16)
              << "\n"
              << std::string(24, '-') << std::endl;
  }
  std::cout << TableCells::cellFromString(name_, 10)
            << TableCells::cellFromString(statusText(), 16) << std::endl;
}
