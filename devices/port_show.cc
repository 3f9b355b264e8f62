// What a port prints about its drive: the show verb, table rows, attribute
// lines, the SMART dump and the I/O row.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "core/library_failure.h"
#include "core/table_cells.h"
#include "core/word_table.h"
#include "devices/port.h"
#include "library/api/api_controller.h"
#include "library/api/api_drives.h"
#include "library/api/api_limits.h"
#include "library/api/api_unit_settings.h"
#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "library/messages/last_error.h"
#include "shell/help.h"
#include "shell/operation_log.h"
#include "shell/shell.h"
#include "units/id_list_count.h"

namespace {

constexpr int kInvalidPortState = 20;
constexpr int kInvalidPortCommandOfController = 34;
constexpr int kInvalidPortShow = 84;

constexpr uint32_t kErrorNoUnit = 0x09;
constexpr uint32_t kErrorNoSubunit = 0x3F;

std::string libraryErrorText() {
  return lastLibraryError().getMessage();
}

// A number padded to its cell, never cut.
std::string numberCell(const std::string& digits, size_t width) {
  return digits.size() >= width ? digits : digits + std::string(width - digits.size(), ' ');
}

// A text field of the library, read no further than its size.
std::string fieldText(const char* field, size_t size) {
  return std::string(field, strnlen(field, size));
}

void printHeader(bool vports) {
  std::cout << std::endl;
  if (vports) {
    std::cout << "VPort Status         Unit Size      Type  Phy Encl-Slot    Model"
              << std::endl << std::string(78, '-') << std::endl;
  } else {
    std::cout << "Port   Status           Unit   Size        Blocks        Serial"
              << std::endl << std::string(63, '-') << std::endl;
  }
}

}  // namespace

void Port::requireArchitecture(bool allowed) {
  if (!allowed) throw KQ_Exception(kInvalidPortCommandOfController);
}

void Port::requireDrive() {
  if (isEmpty()) throw KQ_Exception(kInvalidPortState);
}

uint8_t Port::presentDriveStatus() {
  uint8_t status = 0;
  if (get_drive_status(id_.lo(), id_.hi(), &status) != 0) throwLastLibraryError();
  if (status == 0) throw KQ_Exception(kInvalidPortState);
  return status;
}

void Port::show(std::istream& rest) {
  if (atEndAfterBlanks(rest)) {
    showTableRow(true);
    return;
  }
  const FamilyTraits& family = controller_->family();
  if (commandLineText(rest).find("all") != std::string::npos) {
    // Without drive details every drive counts as SATA.
    const bool sata =
        !family.has(FamilyFeature::driveDetails) || driveInterfaceText(0) == "SATA";
    for (const std::string& word : showAllWords(controller_->getArchitecture(), sata)) {
      showAttribute(word);
    }
    return;
  }
  std::string word;
  while (rest >> word) {
    if (word == "help" || word == "?") {
      Shell::getHelp()->helpPort("show");
      return;
    }
    if (word == "pmstat") {
      showPmstat(rest);
      return;
    }
    if (word == "driveinfo" && family.has(FamilyFeature::sasDrives)) {
      showDriveType();
      showDrivePorts();
      showDriveConnections();
      return;
    }
    showAttribute(word);
  }
}

std::vector<std::string> Port::showAllWords(int arch, bool sata) {
  const FamilyTraits& family = FamilyTraits::of(arch);
  std::vector<std::string> words = {"status", "model", "firmware", "serial", "capacity"};
  if (family.has(FamilyFeature::sasDrives)) {
    words.insert(words.end(), {"WWN", "drive-intf", "ports", "connections", "lspeed", "ncq",
                               "realloc_sect", "power_on_hrs", "temperature", "spindle_spd",
                               "identify"});
  } else if (family.has(FamilyFeature::driveDetails)) {
    words.insert(words.end(), {"lspeed", "ncq", "identify"});
  }
  words.push_back("unit");
  if (sata) words.push_back("smart");
  return words;
}

std::string Port::rowUnitText(uint8_t* unitStatus, bool* unitStatusKnown) {
  *unitStatusKnown = false;
  KQ_ObjectId unitId = KQ_ObjectId::Empty();
  uint8_t controller = 0, level3 = 0, unit = 0xFF, level1 = 0, level2 = 0;
  if (get_drive_unit_id(id_.lo(), id_.hi(), &unitId) != 0 ||
      decode_unit_id(unitId.lo(), unitId.hi(), &controller, &level3, &unit,
                     &level1, &level2) != 0) {
    unit = 0xFF;
  }
  if (unit != 0xFF) {
    KQ_ObjectId top = KQ_ObjectId::Empty();
    uint32_t type = 0xFFFFFFFFu;
    if (make_unit_id(controller_->getNumber(), 0xFF, unit, 0xFF, 0xFF, &top) != 0) {
      throwLastLibraryError();
    }
    if (get_unit_type(top.lo(), top.hi(), &type) != 0) {
      KQ_LastError record;
      get_last_error(&record);
      if (record.library_code != kErrorNoUnit && record.library_code != kErrorNoSubunit) {
        throw KQ_Exception(record.text);
      }
      unit = 0xFF;
    } else if (type == 12) {
      unit = 0xFF;
    }
  }
  uint8_t flags = 0;
  if (unit == 0xFF && controller_->family().has(FamilyFeature::driveFlags)) {
    if (get_drive_flags(id_.lo(), id_.hi(), &flags) != 0) throwLastLibraryError();
  }
  if (flags & 0x01) return "u?";
  if (unit == 0xFF) return "-";
  *unitStatusKnown = get_unit_status(unitId.lo(), unitId.hi(), unitStatus) == 0;
  return "u" + std::to_string(unit);
}

void Port::showTableRow(bool header) {
  const bool vports = controller_->family().has(FamilyFeature::vports);
  if (header) printHeader(vports);
  uint8_t status = 0;
  if (get_drive_status(id_.lo(), id_.hi(), &status) != 0) status = 0;
  if ((status & 0x80) == 0) {
    const std::string text = Controller::driveStatusText(status);
    if (!vports) {
      std::cout << TableCells::cellFromString(name_, 7) << TableCells::cellFromString(text, 17)
                << TableCells::cellFromString("-", 7) << TableCells::cellFromString("-", 12)
                << TableCells::cellFromString("-", 14) << "-" << std::endl;
    } else if (header) {
      std::cout << TableCells::cellFromString(name_, 6) << TableCells::cellFromString(text, 15)
                << TableCells::cellFromString("-", 5) << TableCells::cellFromString("-", 10)
                << TableCells::cellFromString("-", 6) << TableCells::cellFromString("-", 4)
                << TableCells::cellFromString("-", 13) << "-" << std::endl;
    }
    return;
  }
  uint8_t unitStatus = 0;
  bool unitStatusKnown = false;
  const std::string unit = rowUnitText(&unitStatus, &unitStatusKnown);
  std::string statusText;
  if (status == 0xFF && unit.size() > 1 && unit != "u?") {
    statusText = unitStatusKnown ? Controller::unitStatusText(unitStatus) : "Unknown";
  } else {
    statusText = Controller::driveStatusText(status);
  }
  uint64_t blocks = 0;
  if (get_drive_capacity(id_.lo(), id_.hi(), &blocks) != 0) blocks = 0;
  const std::string size = Controller::capacityText(blocks);
  if (vports) {
    const std::string type = driveInterfaceText(0);
    const bool inEnclosure = driveInterfaceText(1) == "Enclosure";
    const std::string phy = inEnclosure ? "-" : std::to_string(phyNumber());
    std::string slot = "-";
    if (inEnclosure) enclosureSlotText(slot);
    char model[64] = {};
    if (get_drive_model(id_.lo(), id_.hi(), model) != 0) model[0] = '\0';
    std::cout << TableCells::cellFromString(name_, 6) << TableCells::cellFromString(statusText, 15)
              << TableCells::cellFromString(unit, 5) << TableCells::cellFromString(size, 10)
              << TableCells::cellFromString(type, 6)
              << (inEnclosure ? TableCells::cellFromString(phy, 4) : numberCell(phy, 4))
              << TableCells::cellFromString(slot, 13)
              << TableCells::cellFromString(fieldText(model, sizeof model), 20) << std::endl;
  } else {
    char serial[32] = {};
    if (get_drive_serial_number(id_.lo(), id_.hi(), serial) != 0) serial[0] = '\0';
    std::cout << TableCells::cellFromString(name_, 7) << TableCells::cellFromString(statusText, 17)
              << TableCells::cellFromString(unit, 7) << TableCells::cellFromString(size, 12)
              << numberCell(std::to_string(blocks), 14)
              << TableCells::cellFromString(fieldText(serial, sizeof serial), 20) << std::endl;
  }
}

std::string Port::driveInterfaceText(int which) {
  uint8_t code = 0;
  if (get_drive_interface_type(id_.lo(), id_.hi(), &code) != 0) throwLastLibraryError();
  switch (code) {
    case 0: return which == 0 ? "None" : "N/A";
    case 1: return which == 0 ? "SATA" : "Direct";
    case 3: return which == 0 ? "SAS" : "Direct";
    case 5: return which == 0 ? "SATA" : "Enclosure";
    case 7: return which == 0 ? "SAS" : "Enclosure";
    default: return "";
  }
}

void Port::enclosureSlotText(std::string& text) {
  KQ_ObjectId slot = KQ_ObjectId::Empty();
  if (get_port_slot(id_.lo(), id_.hi(), &slot) != 0) {
    text = "-";
    return;
  }
  KQ_ObjectId enclosure = KQ_ObjectId::Empty();
  get_element_enclosure_id(slot.lo(), slot.hi(), &enclosure);
  uint8_t controller = 0, number = 0, slotController = 0, slotEnclosure = 0, index = 0;
  unpack_enclosure_id(enclosure.lo(), enclosure.hi(), &controller, &number);
  unpack_slot_id(slot.lo(), slot.hi(), &slotController, &slotEnclosure, &index);
  text = "/c" + std::to_string(controller) + "/e" + std::to_string(number) + "/slt" +
         std::to_string(index);
}

int Port::phyNumber() {
  KQ_ObjectId phy = KQ_ObjectId::Empty();
  if (get_port_phy(id_.lo(), id_.hi(), &phy) != 0) throwLastLibraryError();
  uint8_t controller = 0, number = 0;
  decode_phy_id(phy.lo(), phy.hi(), &controller, &number);
  return number;
}

void Port::getUnitInfo(std::string& unitName, std::string& statusText) {
  unitName = "-";
  statusText = "Unknown";
  KQ_ObjectId unitId = KQ_ObjectId::Empty();
  uint8_t controller = 0, level3 = 0, unit = 0xFF, level1 = 0, level2 = 0;
  if (get_drive_unit_id(id_.lo(), id_.hi(), &unitId) != 0) return;
  if (decode_unit_id(unitId.lo(), unitId.hi(), &controller, &level3, &unit,
                     &level1, &level2) != 0 || unit == 0xFF) {
    return;
  }
  KQ_ObjectId top = KQ_ObjectId::Empty();
  uint32_t type = 0xFFFFFFFFu;
  if (make_unit_id(controller_->getNumber(), 0xFF, unit, 0xFF, 0xFF, &top) != 0) return;
  if (get_unit_type(top.lo(), top.hi(), &type) != 0 || type == 12) return;
  unitName = "u" + std::to_string(unit);
  uint8_t status = 0;
  if (get_unit_status(unitId.lo(), unitId.hi(), &status) == 0) {
    statusText = Controller::unitStatusText(status);
  }
}

std::string Port::unitText() {
  if (isEmpty()) throw KQ_Exception(kInvalidPortState);
  std::string unitName, statusText;
  getUnitInfo(unitName, statusText);
  return unitName == "-" ? "N/A" : unitName;
}

void Port::showIoStatRow(int count) {
  uint8_t status = 0;
  if (get_drive_status(id_.lo(), id_.hi(), &status) != 0) throwLastLibraryError();
  if ((status & 0x80) == 0) {
    std::cout << TableCells::cellFromString(path_, 8)
              << TableCells::cellFromString(Controller::driveStatusText(status), 17)
              << TableCells::cellFromString("-", 7) << TableCells::cellFromString("-", 8)
              << std::endl;
    return;
  }
  std::string unitName, unitStatus;
  getUnitInfo(unitName, unitStatus);
  const std::string text = (status == 0xFF && unitName.size() > 1)
                               ? unitStatus
                               : Controller::driveStatusText(status);
  std::cout << TableCells::cellFromString(path_, 8) << TableCells::cellFromString(text, 17)
            << TableCells::cellFromString(unitName, 7) << TableCells::cellFromInt(count, 8)
            << std::endl;
}

void Port::showIoStat() {
  requireArchitecture(controller_->family().has(FamilyFeature::ioStatistics));
  requireDrive();
  controller_->printIostatHeader();
  uint16_t counts[256] = {};
  if (get_controller_port_io_counts(id_.lo(), id_.hi(), counts) != 0) {
    std::cout << "Failed." << std::endl;
    throwLastLibraryError();
  }
  // The index never reaches past the 256 counts.
  showIoStatRow(index_ >= 0 && index_ < 256 ? counts[index_] : 0);
}

void Port::showAttribute(const std::string& word) {
  // Which families, and whether a drive must be in the port first.
  enum class Needs { kAnyFamily, kNewestFamily, kNewerFamilyAndDrive };
  struct Attribute {
    const char* word;
    Needs needs;
    void (Port::*show)();
  };
  static const Attribute kAttributes[] = {
      {"status", Needs::kAnyFamily, &Port::showStatus},
      {"model", Needs::kAnyFamily, &Port::showModel},
      {"serial", Needs::kAnyFamily, &Port::showSerial},
      {"capacity", Needs::kAnyFamily, &Port::showCapacity},
      {"smart", Needs::kAnyFamily, &Port::showSmartData},
      {"unit", Needs::kAnyFamily, &Port::showUnit},
      {"firmware", Needs::kAnyFamily, &Port::showFirmware},
      {"iostat", Needs::kAnyFamily, &Port::showIoStat},
      {"WWN", Needs::kNewestFamily, &Port::showWwn},
      {"drive-intf", Needs::kNewerFamilyAndDrive, &Port::showDriveType},
      {"ports", Needs::kNewerFamilyAndDrive, &Port::showDrivePorts},
      {"connections", Needs::kNewerFamilyAndDrive, &Port::showDriveConnections},
      {"realloc_sect", Needs::kNewerFamilyAndDrive, &Port::showReallocatedSectors},
      {"power_on_hrs", Needs::kNewerFamilyAndDrive, &Port::showPowerOnHours},
      {"temperature", Needs::kNewerFamilyAndDrive, &Port::showTemperature},
      {"spindle_spd", Needs::kNewerFamilyAndDrive, &Port::showSpindleSpeed},
      {"identify", Needs::kNewerFamilyAndDrive, &Port::showIdentify},
      {"ncq", Needs::kNewerFamilyAndDrive, &Port::showNcq},
      {"lspeed", Needs::kNewerFamilyAndDrive, &Port::showLinkSpeed},
  };
  const FamilyTraits& family = controller_->family();
  const Attribute* row = rowNamed(kAttributes, word);
  if (row == nullptr) throw KQ_Exception(kInvalidPortShow);
  if (row->needs == Needs::kNewestFamily) requireArchitecture(family.has(FamilyFeature::sasDrives));
  if (row->needs == Needs::kNewerFamilyAndDrive) {
    requireArchitecture(family.has(FamilyFeature::driveDetails));
    requireDrive();
  }
  (this->*row->show)();
}

void Port::showStatus() {
  const uint8_t status = presentDriveStatus();
  std::cout << path_ << " Status = " << Controller::driveStatusText(status) << std::endl;
}

void Port::showModel() {
  presentDriveStatus();
  char model[64] = {};
  if (get_drive_model(id_.lo(), id_.hi(), model) != 0) throwLastLibraryError();
  std::cout << path_ << " Model = " << fieldText(model, sizeof model) << std::endl;
}

void Port::showSerial() {
  presentDriveStatus();
  char serial[32] = {};
  if (get_drive_serial_number(id_.lo(), id_.hi(), serial) != 0) throwLastLibraryError();
  std::cout << path_ << " Serial = " << fieldText(serial, sizeof serial) << std::endl;
}

void Port::showCapacity() {
  presentDriveStatus();
  uint64_t blocks = 0;
  if (get_drive_capacity(id_.lo(), id_.hi(), &blocks) != 0) throwLastLibraryError();
  char text[64] = {};
  TableCells::capacityText(blocks, text);
  std::cout << path_ << " Capacity = " << text << " (" << blocks << " Blocks)"
            << std::endl;
}

void Port::showFirmware() {
  presentDriveStatus();
  char firmware[32] = {};
  if (get_drive_firmware_version(id_.lo(), id_.hi(), firmware) != 0) throwLastLibraryError();
  std::cout << path_ << " Firmware Version = " << fieldText(firmware, sizeof firmware)
            << std::endl;
}

void Port::showUnit() {
  const std::string text = unitText();
  std::cout << path_ << " Belongs to Unit = " << text << std::endl;
}

void Port::showSmartData() {
  std::cout << std::endl << path_ << " Drive Smart Data:" << std::flush;
  presentDriveStatus();
  uint8_t data[512] = {};
  OperationLog* log = OperationLog::instance();
  const int result = log != nullptr ? log->getDriveSmartData(id_.lo(), id_.hi(), data)
                                    : get_drive_smart_data(id_.lo(), id_.hi(), data);
  if (result != 0) {
    KQ_LastError record;
    get_last_error(&record);
    if (record.text[0] == '\0') throw KQ_Exception("(0x03:0x0208): Drive not ready");
    throw KQ_Exception(record.text);
  }
  std::cout << std::endl;
  for (int i = 0; i < 512; ++i) {
    char cell[4];
    std::snprintf(cell, sizeof cell, "%02X ", data[i]);
    std::cout << cell;
    if (i % 16 == 15) std::cout << "\n";
  }
  std::cout << std::endl;
}

void Port::showDriveType() {
  const std::string type = driveInterfaceText(0);
  const std::string connection = driveInterfaceText(1);
  std::cout << path_ << " Drive Type = " << type << std::endl;
  std::cout << path_ << " Interface Type = " << connection << std::endl;
}

namespace {

// A count line whose failure is printed in place; the command goes on.
template <typename Query, typename Format>
void printCount(const std::string& label, Query query, Format format) {
  std::cout << label << std::flush;
  int64_t value = 0;
  if (query(&value) != 0) {
    std::cout << "...Error! " << std::endl;
    std::cout << libraryErrorText() << std::endl;
    return;
  }
  std::cout << format(value) << std::flush;
}

}  // namespace

namespace {

std::string countLine(int64_t value) { return std::to_string(value) + "\n"; }

// A library count read as unsigned 32 bits, widened for printCount.
template <typename Getter>
int readUnsigned(Getter getter, uint32_t lo, uint32_t hi, int64_t* value) {
  uint32_t count = 0;
  const int result = getter(lo, hi, &count);
  *value = count;
  return result;
}

}  // namespace

void Port::showDrivePorts() {
  printCount(path_ + " Drive Ports = ",
             [this](int64_t* v) {
               return readUnsigned(get_drive_port_count, id_.lo(), id_.hi(), v);
             },
             countLine);
}

void Port::showDriveConnections() {
  printCount(path_ + " Drive Connections = ",
             [this](int64_t* v) {
               return readUnsigned(get_drive_connection_count, id_.lo(), id_.hi(), v);
             },
             countLine);
}

void Port::showReallocatedSectors() {
  printCount(path_ + " Reallocated Sectors = ",
             [this](int64_t* v) {
               return readUnsigned(get_drive_reallocated_sectors, id_.lo(), id_.hi(), v);
             },
             countLine);
}

void Port::showTemperature() {
  printCount(path_ + " Temperature = ",
             [this](int64_t* v) {
               int32_t degrees = 0;
               const int result = get_drive_temperature(id_.lo(), id_.hi(), &degrees);
               *v = degrees;
               return result;
             },
             [](int64_t v) {
               return v == -1 ? std::string("Not available\n") : std::to_string(v) + " deg C\n";
             });
}

void Port::showSpindleSpeed() {
  printCount(path_ + " Spindle Speed = ",
             [this](int64_t* v) {
               return readUnsigned(get_drive_spindle_speed, id_.lo(), id_.hi(), v);
             },
             [](int64_t v) { return std::to_string(v) + " RPM\n"; });
}

void Port::showPowerOnHours() {
  std::cout << path_ << " Power On Hours = " << std::flush;
  uint32_t hours = 0;
  if (get_drive_power_on_hours(id_.lo(), id_.hi(), &hours) != 0) {
    std::cout << "...Error! " << std::endl;
    throwLastLibraryError();
  }
  std::cout << (hours == 65535 ? std::string("N/A") : std::to_string(hours)) << std::endl;
}

void Port::showWwn() {
  std::cout << path_ << " WWN = " << std::flush;
  unsigned char wwn[8] = {};
  if (get_drive_wwn(id_.lo(), id_.hi(), wwn) != 0) {
    std::cout << "...Error! " << std::endl;
    throwLastLibraryError();
  }
  char text[17] = {};
  for (int i = 0; i < 8; ++i) std::snprintf(text + 2 * i, 3, "%02x", wwn[i]);
  std::cout << text << std::endl;
}

void Port::showIdentify() {
  std::cout << path_ << " Identify Status = " << std::flush;
  if (!isInEnclosureSlot()) {
    std::cout << "N/A" << std::endl;
    return;
  }
  uint8_t state = 0;
  if (get_port_identify(id_.lo(), id_.hi(), &state) != 0) {
    std::cout << "Error! " << std::endl;
    std::cout << libraryErrorText() << std::endl;
    return;
  }
  std::cout << (state == 1 ? "on" : "off") << std::endl;
}

void Port::showNcq() {
  // A family with SAS drives says "Queuing" for NCQ.
  const bool queuing = controller_->family().has(FamilyFeature::sasDrives);
  uint8_t flag = 0;
  std::string line;
  if (get_drive_ncq_supported(id_.lo(), id_.hi(), &flag) == 0) {
    line = path_ + (queuing ? " Queuing Supported = " : " NCQ Supported = ") +
           (flag != 0 ? "Yes" : "No") + "\n";
  } else {
    line = path_ + (queuing ? " Queuing Supported = Error" : " NCQ Supported = ") + "\n" +
           libraryErrorText() + "\n";
  }
  std::cout << line << std::flush;
  if (get_drive_ncq_enabled(id_.lo(), id_.hi(), &flag) == 0) {
    line = path_ + (queuing ? " Queuing Enabled = " : " NCQ Enabled = ") +
           (flag != 0 ? "Yes" : "No") + "\n";
  } else {
    line = path_ + (queuing ? " Queuing Enabled = Error" : " NCQ Enabled = Error") + "\n" +
           libraryErrorText() + "\n";
  }
  std::cout << line << std::flush;
}

void Port::showLinkSpeed() {
  std::cout << path_ << " Link Speed Supported = " << std::flush;
  uint8_t speed = 0;
  if (get_drive_link_speed_supported(id_.lo(), id_.hi(), &speed) != 0) throwLastLibraryError();
  switch (speed) {
    case 1: std::cout << "1.5 Gbps"; break;
    case 2: std::cout << "3.0 Gbps"; break;
    case 3: std::cout << "1.5 Gbps and 3.0 Gbps"; break;
    default: std::cout << "unknown"; break;
  }
  std::cout << std::endl << path_ << " Link Speed = " << std::flush;
  if (get_drive_link_speed(id_.lo(), id_.hi(), &speed) != 0) throwLastLibraryError();
  switch (speed) {
    case 1: std::cout << "1.5 Gbps"; break;
    case 2: std::cout << "3.0 Gbps"; break;
    default: std::cout << "unknown"; break;
  }
  std::cout << std::endl;
}
