// The enclosure's commands: show, its attribute words and tables, and the
// host-level summary rows.
#include <cstring>
#include <iostream>
#include <vector>

#include "controllers/family_traits.h"
#include "core/command_words.h"
#include "core/kq_exception.h"
#include "core/library_failure.h"
#include "core/table_cells.h"
#include "core/word_table.h"
#include "devices/alarm.h"
#include "devices/door.h"
#include "devices/enclosure.h"
#include "devices/enclosure_summary.h"
#include "devices/fan.h"
#include "devices/power_supply.h"
#include "devices/slot.h"
#include "devices/temp_sensor.h"
#include "library/api/api_enclosures.h"
#include "library/messages/last_error.h"
#include "shell/help.h"
#include "shell/shell.h"
#include "units/id_list_count.h"

namespace {

constexpr int kBadSyntax = 115;
constexpr int kBadCommand = 116;
constexpr int kBadShow = 117;
constexpr uint32_t kUserBufferTooSmall = 0x74;

// Rows in ascending element number, one header above the first.
template <class Map>
void ShowRows(Map& map, const char* prefix) {
  size_t printed = 0;
  for (int n = 0; printed < map.size() && n < 256; ++n) {
    auto it = map.find(prefix + std::to_string(n));
    if (it == map.end() || !it->second) continue;
    it->second->showTable(printed == 0);
    ++printed;
  }
}

template <class Map, class Text>
std::string Joined(Map& map, Text text) {
  if (map.empty()) return "-";
  std::string joined;
  for (auto& entry : map) {
    if (!entry.second) continue;
    if (!joined.empty()) joined += ",";
    joined += text(*entry.second);
  }
  return joined;
}

std::string FixedText(int (*get)(uint32_t, uint32_t, char*), const KQ_ObjectId& id,
                      size_t size) {
  std::vector<char> text(size + 1, '\0');
  if (get(id.lo(), id.hi(), text.data()) != 0) throwLastLibraryError();
  text[size] = '\0';
  return std::string(text.data());
}

// The path with the controller in front, whatever the protocol.
std::string numberedPath(const Enclosure& e) {
  return "/c" + std::to_string(e.getControllerNumber()) + "/" + e.getName();
}

}  // namespace

bool Enclosure::heldByHost() const {
  return FamilyTraits::of(architecture_).has(FamilyFeature::hostEnclosures);
}

int Enclosure::execute(std::istream& rest) {
  if (atEnd(rest)) throw KQ_Exception(kBadSyntax);
  std::string verb;
  if (!(rest >> verb)) throw KQ_Exception(kBadSyntax);
  if (verb == "help" || verb == "?") {
    if (heldByHost()) {
      Shell::getHelp()->helpHostEnclosure("all");
    } else {
      Shell::getHelp()->helpControllerEnclosure("all");
    }
    return 0;
  }
  if (verb == "show") return show(rest);
  throw KQ_Exception(kBadCommand);
}

int Enclosure::show(std::istream& rest) {
  if (atEnd(rest)) {
    showAll();
    return 0;
  }
  if (commandLineText(rest).find("all") != std::string::npos) {
    if (protocol_ == "SES") {
      showAttribute("vendor");
      showAttribute("prodid");
      showAttribute("prodrev");
    }
    showAll();
    return 0;
  }
  std::string word;
  while (rest >> word) showAttribute(word);
  return 0;
}

void Enclosure::showAll() {
  showStatusTable();
  showFans();
  showTempSensors();
  showPowerSupplies();
  showSlots();
}

std::string Enclosure::prefix() const {
  return protocol_ == "SES" ? "/c" + std::to_string(controllerNumber_) + "/" + name_
                            : "/" + name_;
}

void Enclosure::showAttribute(const std::string& word) {
  // Inside the member, so that the rows reach the private printers.
  struct Attribute {
    const char* word;
    void (*show)(Enclosure& e);
  };
  static const Attribute kAttributes[] = {
      {"door",
       [](Enclosure& e) {
         std::cout << "/" << e.name_ << " Door is : " << e.doorSummaryText() << std::endl;
       }},
      {"alarms",
       [](Enclosure& e) {
         std::cout << "/" << e.name_ << " Alarm is : " << e.alarmSummaryText() << std::endl;
       }},
      {"controllers",
       [](Enclosure& e) {
         std::cout << e.prefix() << " Connects to controller " << std::flush;
         std::cout << e.controllerText() << std::endl;
       }},
      {"controller",
       [](Enclosure& e) {
         std::cout << e.prefix() << " Connects to controller " << std::flush;
         std::cout << e.controllerText() << std::endl;
       }},
      {"protocol",
       [](Enclosure& e) {
         std::cout << e.prefix() << " Protocol = " << e.protocolText() << std::endl;
       }},
      {"attribute", [](Enclosure& e) { e.showStatusTable(); }},
      {"slot", [](Enclosure& e) { e.showSlots(); }},
      {"slots", [](Enclosure& e) { e.showSlots(); }},
      {"fan", [](Enclosure& e) { e.showFans(); }},
      {"fans", [](Enclosure& e) { e.showFans(); }},
      {"temp", [](Enclosure& e) { e.showTempSensors(); }},
      {"temps", [](Enclosure& e) { e.showTempSensors(); }},
      {"tempsensors", [](Enclosure& e) { e.showTempSensors(); }},
      {"pwrs", [](Enclosure& e) { e.showPowerSupplies(); }},
      {"diag", [](Enclosure& e) { e.showDiagnosticHelp(); }},
      {"helptext", [](Enclosure& e) { e.showDiagnosticHelp(); }},
      {"vendor",
       [](Enclosure& e) {
         const std::string text = e.vendorText();
         std::cout << numberedPath(e) << " Vendor = " << text << std::endl;
       }},
      {"prodid",
       [](Enclosure& e) {
         const std::string text = e.productIdText();
         std::cout << numberedPath(e) << " Product ID = " << text << std::endl;
       }},
      {"prodrev",
       [](Enclosure& e) {
         const std::string text = e.productRevisionText();
         std::cout << numberedPath(e) << " Product Revision = " << text << std::endl;
       }},
      {"?", [](Enclosure&) { Shell::getHelp()->helpHostEnclosure("all"); }},
      {"help", [](Enclosure&) { Shell::getHelp()->helpHostEnclosure("all"); }},
  };
  const Attribute* row = rowNamed(kAttributes, word);
  if (row == nullptr) throw KQ_Exception(kBadShow);
  row->show(*this);
}

std::string Enclosure::alarmSummaryText() {
  return Joined(alarms_, [](Alarm& a) { return a.statusText(); });
}

std::string Enclosure::doorSummaryText() {
  return Joined(doors_, [](Door& d) { return d.switchText(); });
}

// Every slot ID carries the number of the controller that reaches it.
std::string Enclosure::controllerText() {
  KQ_ObjectIdList slots;
  slots.count = 0;
  if (get_slot_list(id_.lo(), id_.hi(), &slots) != 0) throwLastLibraryError();
  const uint8_t controller = boundedCount(slots) > 0 ? slots.ids[0].bytes[1] : id_.bytes[1];
  return "/c" + std::to_string(controller);
}

std::string Enclosure::vendorText() { return FixedText(get_enclosure_vendor, id_, 8); }
std::string Enclosure::productIdText() { return FixedText(get_enclosure_product_id, id_, 16); }
std::string Enclosure::productRevisionText() {
  return FixedText(get_enclosure_product_revision, id_, 4);
}

void Enclosure::showDiagnosticHelp() {
  uint32_t size = 0;
  const int result = get_enclosure_help_text(id_.lo(), id_.hi(), nullptr, &size);
  KQ_LastError record;
  get_last_error(&record);
  // The length query of a text that exists fails with its length; the
  // text is then fetched whole.
  if (result != 0 && record.library_code == kUserBufferTooSmall && size > 0) {
    std::vector<char> text(size + 1, '\0');
    if (get_enclosure_help_text(id_.lo(), id_.hi(), text.data(), &size) == 0) {
      // The text ends at its first NUL, if the page pads it with any.
      std::cout << "/" << name_ << " Diagnostic Help Text = \n"
                << std::string(text.data(), strnlen(text.data(), size)) << std::endl;
      return;
    }
  }
  if (result != 0) {
    std::cout << "There is no enclosure help text for /" << name_
              << " or the help text is not available." << std::endl;
  }
}

void Enclosure::showStatusTable() {
  std::cout << "\nEncl        Status      \n" << std::string(27, '-') << "\n";
  const std::string shown =
      heldByHost() ? name_ : "/c" + std::to_string(controllerNumber_) + "/" + name_;
  std::cout << TableCells::cellFromString(shown, 12)
            << TableCells::cellFromString(statusText(), 12) << std::endl;
}

void Enclosure::showFans() { ShowRows(fans_, "fan"); }
void Enclosure::showTempSensors() { ShowRows(tempSensors_, "temp"); }
void Enclosure::showPowerSupplies() { ShowRows(powerSupplies_, "pwrs"); }
void Enclosure::showSlots() { ShowRows(slots_, "slot"); }

std::string Enclosure::statusText() {
  EnclosureSummary summary;
  fillSummary(summary);
  return summary.status;
}

void Enclosure::fillSummary(EnclosureSummary& summary) {
  int32_t code = 0;
  if (get_enclosure_status(id_.lo(), id_.hi(), &code) != 0) {
    summary.status = "Error: Cannot get enclosure status from API.";
  } else {
    switch (code) {
      case 0: summary.status = "OK"; break;
      case 1: summary.status = "FAIL"; break;
      case 2: summary.status = "NOT-INSTALLED"; break;
      case 3: summary.status = "WARNING"; break;
      case 128: summary.status = "UNKNOWN"; break;
      default: summary.status = "-"; break;
    }
  }
  summary.protocol = protocolText();
  summary.slots = static_cast<int32_t>(slots_.size());
  summary.drives = countOccupiedSlots();
  summary.fans = static_cast<int32_t>(fans_.size());
  summary.alarms = static_cast<int32_t>(alarms_.size());
  summary.doors = static_cast<int32_t>(doors_.size());
  summary.tempSensors = static_cast<int32_t>(tempSensors_.size());
  summary.powerSupplies = static_cast<int32_t>(powerSupplies_.size());
  summary.controllerCount = controllerCount_;
}

int Enclosure::countOccupiedSlots() {
  int count = 0;
  for (auto& entry : slots_) {
    if (entry.second && entry.second->statusText() != "NO-DEVICE") ++count;
  }
  return count;
}

void Enclosure::printSummaryRow(bool header, const char* title, bool failedLine) {
  EnclosureSummary summary;
  fillSummary(summary);
  if (header) {
    std::cout << "\n"
              << TableCells::cellFromText(title, 14) << TableCells::cellFromText("Slots", 7)
              << TableCells::cellFromText("Drives", 8) << TableCells::cellFromText("Fans", 6)
              << TableCells::cellFromText("TSUnits", 9) << TableCells::cellFromText("PSUnits", 9)
              << "\n"
              << std::string(53, '-') << "\n";
  }
  if (failedLine && discoveryFailed_ == 1) {
    std::cout << "Error: Enclosure elements discovery fail." << std::endl;
    return;
  }
  std::cout << TableCells::cellFromString(name_, 14)
            << TableCells::cellFromUnsigned(static_cast<uint32_t>(summary.slots), 7)
            << TableCells::cellFromUnsigned(static_cast<uint32_t>(summary.drives), 8)
            << TableCells::cellFromUnsigned(static_cast<uint32_t>(summary.fans), 6)
            << TableCells::cellFromUnsigned(static_cast<uint32_t>(summary.tempSensors), 9)
            << TableCells::cellFromUnsigned(static_cast<uint32_t>(summary.powerSupplies), 9)
            << std::endl;
}

void Enclosure::showSummaryRowR400(bool header) { printSummaryRow(header, "Enclosure", true); }
void Enclosure::showSummaryRow(bool header) { printSummaryRow(header, "Encls", false); }
