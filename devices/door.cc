#include "devices/door.h"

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

constexpr int kDoorSyntax = 118;
constexpr int kDoorCommand = 119;

}  // namespace

Door::Door(Enclosure* enclosure, const std::string& name, int number, const KQ_ObjectId& id)
    : EnclosureElement(enclosure, name, number, id) {}

int Door::execute(std::istream& rest) {
  const std::string verb = element::readVerb(rest, kDoorSyntax);
  if (verb == "help" || verb == "?") {
    Shell::getHelp()->helpDoor("all");
  } else if (verb == "show") {
    show(rest);
  } else if (verb == "lock" || verb == "unlock") {
    lock(rest, verb == "lock" ? "lock" : "unlock");
  } else {
    throw KQ_Exception(kDoorCommand);
  }
  return 0;
}

int Door::show(std::istream& rest) {
  element::showWords(
      rest, {kDoorSyntax, [] { Shell::getHelp()->helpDoor("show"); }, true},
      [this] { showTable(true); }, nullptr);
  return 0;
}

int Door::lock(std::istream& rest, const char* request) {
  if (atEnd(rest)) {
    setLock(request);
    return 0;
  }
  std::string word;
  rest >> word;
  if (word != "help" && word != "?") throw KQ_Exception(kDoorSyntax);
  Shell::getHelp()->helpDoor(request);
  return 0;
}

void Door::setLock(const std::string& request) {
  const int result = request == "lock" ? lock_door(id_.lo(), id_.hi())
                                       : unlock_door(id_.lo(), id_.hi());
  if (result != 0) throwLastLibraryError();
}

void Door::querySwitch(std::string& text) {
  int32_t state = 0;
  if (get_door_lock_state(id_.lo(), id_.hi(), &state) != 0) throwLastLibraryError();
  // 2 (no lock installed) and 128 (no valid state) show as "-".
  text = state == 0 ? "Locked" : state == 1 ? "Unlocked" : "-";
}

void Door::queryStatus(std::string& text) { querySwitch(text); }

std::string Door::switchText() {
  return element::textOrDash([this](std::string& text) { querySwitch(text); });
}

std::string Door::statusText() {
  return element::textOrDash([this](std::string& text) { queryStatus(text); });
}

void Door::showTable(bool header) {
  if (header) {
    std::cout << "\nDoor      Switch      Status \n" << std::string(28, '-') << std::endl;
  }
  std::cout << TableCells::cellFromString(name_, 10)
            << TableCells::cellFromString(switchText(), 16)
            << TableCells::cellFromString(statusText(), 14) << std::endl;
}
