#include "devices/slot.h"

#include <iostream>

#include "core/command_words.h"
#include "core/kq_exception.h"
#include "core/library_failure.h"
#include "core/table_cells.h"
#include "devices/element_support.h"
#include "devices/enclosure.h"
#include "library/api/api_enclosures.h"
#include "library/api/object_id_codec.h"
#include "shell/help.h"
#include "shell/shell.h"

namespace {

constexpr int kBadSlot = 113;
constexpr int kSlotSyntax = 120;
constexpr int kSlotCommand = 121;

}  // namespace

Slot::Slot(Enclosure* enclosure, const std::string& name, int number, const KQ_ObjectId& id)
    : EnclosureElement(enclosure, name, number, id) {}

int Slot::execute(std::istream& rest) {
  element::runVerb(
      rest, kSlotSyntax, kSlotCommand,
      [this] {
        element::printHelp(ses(), &Help::helpControllerEnclosureSlot,
                           &Help::helpHostEnclosureSlot, "all");
      },
      [this](std::istream& words) { show(words); }, [this](std::istream& words) { set(words); });
  return 0;
}

int Slot::show(std::istream& rest) {
  const element::Words words{
      kBadSlot,
      [this] {
        element::printHelp(ses(), &Help::printControllerEnclosureSlotShow,
                           &Help::printHostEnclosureSlotShow);
      },
      true};
  element::showWords(rest, words, [this] { showTable(true); },
                     [this] { element::printIdentifyLine(enclosure_, path_, identifyText()); });
  return 0;
}

int Slot::set(std::istream& rest) {
  if (atEnd(rest)) throw KQ_Exception(kSlotSyntax);
  const element::Words words{
      kSlotSyntax,
      [this] {
        element::printHelp(ses(), &Help::printControllerEnclosureSlotSet,
                           &Help::printHostEnclosureSlotSet);
      },
      true};
  element::setWords(rest, words,
                    {{"identify=", [this](const std::string& value) { setIdentify(value); }}});
  return 0;
}

void Slot::setIdentify(const std::string& value) {
  bool supported = true;
  if (element::identifySupport(id_, &supported) != 0) {
    std::cout << "Set Identify check is not supported by API." << std::endl;
  } else if (!supported) {
    std::cout << "Slot Identify is not supported.\n" << std::endl;
    return;
  }
  if (!element::setIdentify(enclosure_, path_, id_, "Slot", set_slot_identify, value,
                            kSlotSyntax)) {
    throwLastLibraryError();
  }
}

void Slot::showTable(bool header) {
  if (header) {
    std::cout << "\nSlot      Status          (V)Port       Identify\n"
              << std::string(50, '-') << std::endl;
  }
  const std::string status = statusText();
  const std::string port = status == "NO-DEVICE" ? "-" : portText();
  std::cout << TableCells::cellFromString(name_, 10) << TableCells::cellFromString(status, 16)
            << TableCells::cellFromString(port, 14)
            << TableCells::cellFromString(identifyText(), 14) << std::endl;
}

void Slot::queryStatus(std::string& text) {
  int32_t flags = 0;
  if (get_slot_status(id_.lo(), id_.hi(), &flags) != 0) throwLastLibraryError();
  if ((flags & 1) == 0) text = "NO-DEVICE";
  else if (flags & 8) text = "OK";
  else if (flags & 2) text = "EMPTY";
  else if (flags & 4) text = "OCCUPIED";
  else text = "Unknown";
}

std::string Slot::statusText() {
  return element::textOrDash([this](std::string& text) { queryStatus(text); });
}

void Slot::queryPort(std::string& text) {
  KQ_ObjectId port = KQ_ObjectId::Empty();
  if (get_slot_port(id_.lo(), id_.hi(), &port) != 0) throwLastLibraryError();
  uint8_t controller = 0, number = 0;
  if (decode_port_id(port.lo(), port.hi(), &controller, &number) != 0) {
    throwLastLibraryError();
  }
  text = "/c" + std::to_string(controller) + "/p" + std::to_string(number);
}

std::string Slot::portText() {
  return element::textOrDash([this](std::string& text) { queryPort(text); });
}

std::string Slot::identifyText() {
  bool failed = false;
  const std::string text = element::identifyText(id_, get_slot_identify, &failed);
  return failed ? "-" : text;
}
