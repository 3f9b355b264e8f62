// The old output style's controller report, unit list and port list.
// They ask the library directly and keep nothing.
#include <cstring>
#include <iostream>
#include <string>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "core/table_cells.h"
#include "library/api/api_controller.h"
#include "library/api/api_drives.h"
#include "library/api/api_unit_settings.h"
#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"

namespace {

// Starting value for a type query. A unit still showing it afterwards is left out of the count and
// the rows.
constexpr uint32_t kNoUnitType = 0xFFFFFFFFu;
// Units of this type are left out of the unit list too, and the port list shows their drives as
// having no unit.
constexpr uint32_t kCbodType = 12;

// A fixed-size text field of the library, read no further than its size.
std::string field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

}  // namespace

// Reads all nine texts before printing the first line, then adds the unit and port lists. The
// chain stops at the first call that fails, so an error in any of them means no heading at all.
// The lists come later, so an error there leaves the part already printed on the screen.
void Controller::showInfoOldStyle(const KQ_ObjectId& id) {
  char driver[128] = "N/A", model[64] = "NOT COMPATIBLE", firmware[32] = "N/A", bios[32] = "N/A",
       monitor[32] = "N/A", serial[32] = "N/A", pcb[32] = "N/A", pchip[32] = "N/A",
       achip[32] = "N/A";
  if (get_driver_version(id.lo(), id.hi(), driver) != 0 ||
      get_controller_model(id.lo(), id.hi(), model) != 0 ||
      get_controller_firmware_version(id.lo(), id.hi(), firmware) != 0 ||
      get_controller_bios_version(id.lo(), id.hi(), bios) != 0 ||
      get_controller_boot_loader_version(id.lo(), id.hi(), monitor) != 0 ||
      get_controller_serial_number(id.lo(), id.hi(), serial) != 0 ||
      get_controller_pcb_version(id.lo(), id.hi(), pcb) != 0 ||
      get_controller_pchip_version(id.lo(), id.hi(), pchip) != 0 ||
      get_controller_achip_version(id.lo(), id.hi(), achip) != 0) {
    throwLibraryError();
  }
  std::cout << "Controller: c" << number_ << std::endl
            << std::string(13, '-') << std::endl
            << "Driver:   " << field(driver, sizeof driver) << std::endl
            << "Model:    " << field(model, sizeof model) << std::endl
            << "FW:       " << field(firmware, sizeof firmware) << std::endl
            << "BIOS:     " << field(bios, sizeof bios) << std::endl
            << "Monitor:  " << field(monitor, sizeof monitor) << std::endl
            << "Serial #: " << field(serial, sizeof serial) << std::endl
            << "PCB:      " << field(pcb, sizeof pcb) << std::endl
            << "PCHIP:    " << field(pchip, sizeof pchip) << std::endl
            << "ACHIP:    " << field(achip, sizeof achip) << std::endl
            << std::endl
            << std::endl;
  printUnitListOldStyle(id);
  std::cout << std::endl;
  printPortListOldStyle(id);
}

void Controller::printUnitListOldStyle(const KQ_ObjectId& id) {
  KQ_ObjectIdList list;
  if (get_unit_list(id.lo(), id.hi(), &list) != 0) throwLibraryError();
  // Holds the library's count within 0 to 128 before it is used as an index limit: -1 becomes 0
  // and 200 becomes 128.
  const int32_t n = list.count < 0 ? 0 : (list.count > 128 ? 128 : list.count);
  int units = 0;
  // A first pass only counts, because the total is printed above the rows. With five IDs of which
  // one has type 12, the heading says 4.
  for (int32_t i = 0; i < n; ++i) {
    uint32_t type = kNoUnitType;
    if (get_unit_type(list.ids[i].lo(), list.ids[i].hi(), &type) != 0) throwLibraryError();
    if (type != kNoUnitType && type != kCbodType) ++units;
  }
  std::cout << "# of units: " << units << std::endl;
  for (int32_t i = 0; i < n; ++i) {
    const KQ_ObjectId& unit = list.ids[i];
    uint32_t type = kNoUnitType;
    if (get_unit_type(unit.lo(), unit.hi(), &type) != 0) throwLibraryError();
    // Must stay the same test as in the counting pass, or the heading would no longer agree with
    // the number of rows.
    if (type == kNoUnitType || type == kCbodType) continue;
    char typeText[TableCells::kTypeTextSize];
    TableCells::unitTypeText(static_cast<int32_t>(type), typeText);
    // Everything a row needs is fetched before any of it is printed, so an error ends the list
    // after a complete row.
    uint64_t blocks = 0;
    if (get_unit_capacity(unit.lo(), unit.hi(), &blocks) != 0) throwLibraryError();
    char capacity[TableCells::kCapacityTextSize];
    TableCells::capacityText(blocks, capacity);
    uint8_t flags = 0, status = 0;
    if (get_unit_flags(unit.lo(), unit.hi(), &flags) != 0) throwLibraryError();
    if (get_unit_status(unit.lo(), unit.hi(), &status) != 0) throwLibraryError();
    char mode[TableCells::kModeTextSize];
    TableCells::unitModeText(status, mode);
    std::string progress;
    // Only these four status values have a percentage to ask for; 42 then gives " (42%)". For any
    // other status the text stays empty and the row ends after the mode.
    if (status == 0xFB || status == 0xF7 || status == 0xDF || status == 0xAF) {
      int32_t percent = 0;
      if (get_unit_percent_complete(unit.lo(), unit.hi(), &percent) != 0) throwLibraryError();
      progress = " (" + std::to_string(percent) + "%)";
    }
    // Decoding fills all five parts of the ID, but the row uses only the unit number.
    uint8_t controller = 0, level3 = 0, number = 0, level1 = 0, level2 = 0;
    if (decode_unit_id(unit.lo(), unit.hi(), &controller, &level3, &number, &level1, &level2) !=
        0) {
      throwLibraryError();
    }
    // The number is a byte and would print as a character without the cast.
    std::cout << "\tUnit " << static_cast<unsigned>(number) << ": " << typeText << " "
              << capacity << " " << "( " << blocks << " blocks): " << mode << progress
              << std::endl;
  }
}

void Controller::printPortListOldStyle(const KQ_ObjectId& id) {
  uint32_t count = 0;
  if (get_controller_port_count(id.lo(), id.hi(), &count) != 0) throwLibraryError();
  std::cout << "# of ports: " << count << std::endl;
  for (uint32_t i = 0; i < count; ++i) {
    KQ_ObjectId drive;
    // Drive IDs are not listed by the library here but made from the controller number and the
    // port index, so with a count of 4 the ports 0 to 3 are asked in turn.
    if (make_drive_id(static_cast<uint32_t>(number_), i, &drive) != 0) throwLibraryError();
    char model[64] = "N/A", serial[32] = "N/A";
    // These calls, and the capacity below, run before the status is known, so a failure ends the
    // list even where the port would turn out to be empty.
    if (get_drive_model(drive.lo(), drive.hi(), model) != 0 ||
        get_drive_serial_number(drive.lo(), drive.hi(), serial) != 0) {
      throwLibraryError();
    }
    uint64_t blocks = 0;
    if (get_drive_capacity(drive.lo(), drive.hi(), &blocks) != 0) throwLibraryError();
    char capacity[TableCells::kCapacityTextSize];
    TableCells::capacityText(blocks, capacity);
    uint8_t status = 0;
    if (get_drive_status(drive.lo(), drive.hi(), &status) != 0) throwLibraryError();
    // Status 0 is the empty port: it gets its number and status text only, and the unit lookup is
    // passed over.
    if (status == 0) {
      std::cout << "\tPort " << i << ": " << driveStatusText(status) << std::endl;
      continue;
    }
    KQ_ObjectId unitId = KQ_ObjectId::Empty();
    // A drive whose unit cannot be named is left out of the list; an empty
    // port has no unit to ask for and still gets its line.
    if (get_drive_unit_id(drive.lo(), drive.hi(), &unitId) != 0) continue;
    // Here 0xFF as the unit number means that the drive belongs to no unit.
    uint8_t controller = 0, level3 = 0, unit = 0xFF, level1 = 0, level2 = 0;
    if (decode_unit_id(unitId.lo(), unitId.hi(), &controller, &level3, &unit, &level1, &level2) !=
        0) {
      throwLibraryError();
    }
    // The line is left open here; the unit text at the end of the loop finishes it.
    std::cout << "\tPort " << i << ": " << field(model, sizeof model) << " "
              << field(serial, sizeof serial) << " " << capacity << " " << "(" << blocks
              << " blocks): " << driveStatusText(status) << std::flush;
    if (unit != 0xFF) {
      KQ_ObjectId top;
      // Asks for the unit as a whole, with 0xFF at every level below it, because the drive's own
      // ID may name a part inside the unit while the type test concerns the unit itself.
      if (make_unit_id(static_cast<uint32_t>(number_), 0xFF, unit, 0xFF, 0xFF, &top) != 0) {
        throwLibraryError();
      }
      uint32_t type = 0;
      // Unlike the other queries, a failing one is not an error here: the drive simply keeps its
      // unit number. A type 12 unit is turned into 0xFF, so the line ends in "(NO UNIT)".
      if (get_unit_type(top.lo(), top.hi(), &type) == 0 && type == kCbodType) unit = 0xFF;
    }
    if (unit == 0xFF) std::cout << "(NO UNIT)" << std::endl;
    else std::cout << "(unit " << static_cast<unsigned>(unit) << ")" << std::endl;
  }
}
