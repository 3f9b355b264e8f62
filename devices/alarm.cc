#include "devices/alarm.h"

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

constexpr int kAlarmSyntax = 124;
constexpr int kAlarmCommand = 125;

int LevelCode(const std::string& level) {
  if (level == "urgent") return 80;
  if (level == "severe") return 90;
  return 50;
}

int VolumeCode(const std::string& volume) { return volume == "high" ? 80 : 50; }

}  // namespace

Alarm::Alarm(Enclosure* enclosure, const std::string& name, int number, const KQ_ObjectId& id)
    : EnclosureElement(enclosure, name, number, id) {}

int Alarm::execute(std::istream& rest) {
  element::runVerb(
      rest, kAlarmSyntax, kAlarmCommand, [] { Shell::getHelp()->helpAlarm("all"); },
      [this](std::istream& words) { show(words); }, [this](std::istream& words) { set(words); });
  return 0;
}

int Alarm::show(std::istream& rest) {
  element::showWords(
      rest, {kAlarmSyntax, [] { Shell::getHelp()->helpAlarm("show"); }, true},
      [this] { showTable(true); }, nullptr);
  return 0;
}

int Alarm::set(std::istream& rest) {
  int32_t duration = 20;
  std::string level = "info", volume = "medium", word;
  while (rest >> word) {
    if (word == "help" || word == "?") {
      Shell::getHelp()->helpAlarm("set");
      return 0;
    }
    if (word.find("duration=") != std::string::npos) {
      const std::string value = element::valueOf(word);
      if (value.find_first_of("0123456789") != std::string::npos) {
        duration = element::leadingInt(value);
      }
    } else if (word.find("level=") != std::string::npos) {
      level = element::valueOf(word);
    } else if (word.find("volume=") != std::string::npos) {
      volume = element::valueOf(word);
    } else {
      throw KQ_Exception(kAlarmSyntax);
    }
  }
  if (level != "info" && volume != "medium") throw KQ_Exception(kAlarmSyntax);
  setAlarm(duration, level, volume);
  return 0;
}

void Alarm::setAlarm(int32_t duration, const std::string& level, const std::string& volume) {
  int result = 0;
  if (duration == 0) {
    result = disable_alarm_sound(id_.lo(), id_.hi());
  } else if (duration == -1 && LevelCode(level) == 50 && VolumeCode(volume) == 80) {
    result = enable_alarm_sound(id_.lo(), id_.hi());
  } else {
    throw KQ_Exception(kAlarmCommand);
  }
  if (result != 0) throwLastLibraryError();
}

void Alarm::queryStatus(std::string& text) {
  int32_t code = 0;
  if (get_alarm_status(id_.lo(), id_.hi(), &code) != 0) throwLastLibraryError();
  switch (code) {
    case 0: text = "OK"; break;
    case 1: text = "ON"; break;
    case 2: text = "NOT-INSTALLED"; break;
    case 3: text = "MUTED"; break;
    default: text = "Unknown"; break;
  }
}

std::string Alarm::statusText() {
  return element::textOrDash([this](std::string& text) { queryStatus(text); });
}

void Alarm::showTable(bool header) {
  if (header) {
    std::cout << "\nAlarm     Switch      Status \n" << std::string(26, '-') << std::endl;
  }
  std::cout << TableCells::cellFromString(name_, 10)
            << TableCells::cellFromString(statusText(), 16)
            << TableCells::cellFromText("Unavailable", 12) << std::endl;
}
