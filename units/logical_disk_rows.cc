// The unit's own table: header, unit row, sub-unit and drive rows, volumes.
#include <iostream>
#include <sstream>

#include "controllers/controller.h"
#include "library/api/api_controller.h"
#include "library/api/api_drives.h"
#include "library/api/api_limits.h"
#include "library/api/api_unit_settings.h"
#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "library/messages/last_error.h"
#include "units/id_list_count.h"
#include "units/logical_disk.h"

namespace {

constexpr int kRaid50 = 8;

// One row of the unit's table; every cell padded, never cut.
void printCells(const std::string& name, const std::string& type,
                const std::string& status, const std::string& rebuild,
                const std::string& other, const std::string& port,
                const std::string& stripe, const std::string& size) {
  std::cout << LogicalDisk::padRight(name, 9) << LogicalDisk::padRight(type, 10)
            << LogicalDisk::padRight(status, 15)
            << LogicalDisk::padRight(rebuild, 8)
            << LogicalDisk::padRight(other, 8) << LogicalDisk::padRight(port, 6)
            << LogicalDisk::padRight(stripe, 8)
            << LogicalDisk::padRight(size, 10) << std::endl;
}

}  // namespace

int LogicalDisk::unitTypeOf(const KQ_ObjectId& id) {
  uint32_t rawType = 0xFFFFFFFFu;
  if (get_unit_type(id.lo(), id.hi(), &rawType) != 0) throwLibraryError();
  const int32_t type = static_cast<int32_t>(rawType);
  return type;
}

void LogicalDisk::printTableHeader() {
  std::cout << std::endl;
  if (owner_->family().has(FamilyFeature::vports)) {
    std::cout << "Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)";
  } else {
    std::cout << "Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)";
  }
  std::cout << std::endl << std::string(72, '-') << std::endl;
}

void LogicalDisk::printTableRow(bool header) { printOneDriveRow(header); }

void LogicalDisk::printOneDriveRow(bool header) {
  if (header) printTableHeader();
  uint64_t blocks = 0;
  if (get_unit_capacity(id_.lo(), id_.hi(), &blocks) != 0) throwLibraryError();
  KQ_ObjectIdList drives;
  reset_id_list(&drives);
  if (get_unit_drive_list(id_.lo(), id_.hi(), &drives) != 0) throwLibraryError();
  uint8_t controller = 0, port = 0xFF;
  if (boundedCount(drives) > 0 &&
      decode_drive_id(drives.ids[0].lo(), drives.ids[0].hi(), &controller,
                      &port) != 0) {
    throwLibraryError();
  }
  std::string status = getStatusText();
  if (hasStatusMark()) status += "*";
  std::string rebuild, other;
  getTaskPercents(rebuild, other);
  const std::string size = sizeGbText();
  const std::string stripe = stripeText();
  printCells(name_, typeText_, status, rebuild, other,
             "p" + std::to_string(port), stripe, size);
}

void LogicalDisk::printDriveRow(const std::string& name,
                                const KQ_ObjectId& member) {
  KQ_ObjectIdList drives;
  reset_id_list(&drives);
  if (get_unit_drive_list(member.lo(), member.hi(), &drives) != 0) throwLibraryError();
  uint8_t controller = 0, port = 0xFF;
  if (boundedCount(drives) > 0 &&
      decode_drive_id(drives.ids[0].lo(), drives.ids[0].hi(), &controller,
                      &port) != 0) {
    throwLibraryError();
  }
  std::string status = statusTextOf(member);
  if (status == "OK" && port != 0xFF) {
    uint8_t driveStatus = 0;
    if (get_drive_status(drives.ids[0].lo(), drives.ids[0].hi(), &driveStatus) != 0) {
      throwLibraryError();
    }
    if (driveStatus != 0xFF) status = "WARNING";
  }
  const std::string type = Controller::unitTypeText(unitTypeOf(member));
  const std::string rebuild = taskPercentTextOf(member);
  const std::string size = sizeGbTextOf(member);
  printCells(name, type, status, rebuild, "-",
             port == 0xFF ? "-" : "p" + std::to_string(port), "-", size);
}

void LogicalDisk::printRow(bool header) {
  if (header) printTableHeader();
  std::string status = getStatusText();
  if (hasStatusMark()) status += "*";
  std::string rebuild, other;
  getTaskPercents(rebuild, other);
  const std::string stripe = stripeText();
  const std::string size = sizeGbText();
  printCells(name_, typeText_, status, rebuild, other, "-", stripe, size);

  KQ_ObjectIdList members;
  reset_id_list(&members);
  if (get_subunit_list(id_.lo(), id_.hi(), &members) != 0) throwLibraryError();
  const int count = boundedCount(members);
  for (int i = 0; i < count; ++i) {
    printDriveRow(name_ + "-" + std::to_string(i), members.ids[i]);
  }
  printVolumeRows();
}

void LogicalDisk::printRowWithSubunits(bool header) {
  if (header) printTableHeader();
  std::string status = getStatusText();
  if (hasStatusMark()) status += "*";
  std::string rebuild, other;
  getTaskPercents(rebuild, other);
  const std::string stripe = type_ == kRaid50 ? "-" : stripeText();
  const std::string size = sizeGbText();
  printCells(name_, typeText_, status, rebuild, other, "-", stripe, size);

  KQ_ObjectIdList subunits;
  reset_id_list(&subunits);
  if (get_subunit_list(id_.lo(), id_.hi(), &subunits) != 0) throwLibraryError();
  const int count = boundedCount(subunits);
  for (int i = 0; i < count; ++i) {
    const KQ_ObjectId& sub = subunits.ids[i];
    const std::string subName = name_ + "-" + std::to_string(i);
    const std::string subType = Controller::unitTypeText(unitTypeOf(sub));
    const std::string subStatus = statusTextOf(sub);
    const std::string subRebuild = taskPercentTextOf(sub);
    const std::string subStripe = type_ == kRaid50 ? stripeTextOf(sub) : "-";
    printCells(subName, subType, subStatus, subRebuild, "-", "-", subStripe, "-");

    KQ_ObjectIdList members;
    reset_id_list(&members);
    if (get_subunit_list(sub.lo(), sub.hi(), &members) != 0) throwLibraryError();
    const int memberCount = boundedCount(members);
    for (int j = 0; j < memberCount; ++j) {
      printDriveRow(subName + "-" + std::to_string(j), members.ids[j]);
    }
  }
  printVolumeRows();
}

void LogicalDisk::printVolumeRows() {
  if (!owner_->family().has(FamilyFeature::volumeRows)) return;
  KQ_ObjectIdList volumes;
  reset_id_list(&volumes);
  if (get_unit_lun_list(id_.lo(), id_.hi(), &volumes) != 0) throwLibraryError();
  int count = boundedCount(volumes);
  if (count > 64) count = 64;
  const bool destination = name_.compare(0, 2, "du") == 0;
  for (int k = 0; k < count; ++k) {
    const std::string size = volumeSizeGbTextOf(volumes.ids[k]);
    printCells(name_ + "/v" + std::to_string(k), "Volume", "-", "-", "-", "-",
               "-", destination ? "N/A" : size);
  }
}
