// The old output style's detailed report of one unit.
#include <cinttypes>
#include <cstdio>
#include <iostream>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "core/table_cells.h"
#include "library/api/api_controller.h"
#include "library/api/api_drives.h"
#include "library/api/api_limits.h"
#include "library/api/api_unit_settings.h"
#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "library/messages/last_error.h"
#include "shell/shell.h"
#include "units/id_list_count.h"
#include "units/logical_disk.h"

namespace {

constexpr int kNoUnit = 6;

bool isTaskState(uint8_t status) {
  return status == 0xFB || status == 0xF7 || status == 0xDF || status == 0xAF;
}

std::string modeText(uint8_t status) {
  char text[64] = {};
  TableCells::unitModeText(status, text);
  return text;
}

std::string typeText(int type) {
  char text[64] = {};
  TableCells::unitTypeText(type, text);
  return text;
}

// Port of the first drive of a unit, sub-unit or member; 255 when unknown.
uint8_t firstDrivePort(const KQ_ObjectId& id, bool* ok) {
  KQ_ObjectIdList drives;
  reset_id_list(&drives);
  uint8_t controller = 0, port = 0xFF;
  *ok = get_unit_drive_list(id.lo(), id.hi(), &drives) == 0 &&
        boundedCount(drives) > 0 &&
        decode_drive_id(drives.ids[0].lo(), drives.ids[0].hi(), &controller,
                        &port) == 0;
  return *ok ? port : 0xFF;
}

std::string portLine(uint8_t port) {
  return port == 0xFF ? "Physical Port: N/A" : "Physical Port: " + std::to_string(port);
}

}  // namespace

void LogicalDisk::printDetailedReport(const KQ_ObjectId& id) {
  uint8_t flags = 0;
  if (get_unit_flags(id.lo(), id.hi(), &flags) != 0) throwLibraryError();
  if (flags == 0) throw KQ_Exception(kNoUnit);
  const int type = unitTypeOf(id);
  if (type == 12) throw KQ_Exception(kNoUnit);
  uint8_t status = 0;
  if (get_unit_status(id.lo(), id.hi(), &status) != 0) throwLibraryError();
  uint64_t blocks = 0;
  if (get_unit_capacity(id.lo(), id.hi(), &blocks) != 0) throwLibraryError();
  char capacity[64] = {};
  TableCells::capacityText(blocks, capacity);
  KQ_ObjectIdList subunits;
  reset_id_list(&subunits);
  if (get_subunit_list(id.lo(), id.hi(), &subunits) != 0) throwLibraryError();
  const int subunitCount = boundedCount(subunits);
  std::string stripe = "N/A";
  if (type == 0 || type == 5 || type == 6 || type == 7 || type == 8) {
    int32_t kb = 0;
    if (get_unit_stripe_size(id.lo(), id.hi(), &kb) != 0) throwLibraryError();
    if (kb != 0) stripe = std::to_string(kb) + "k";
  }
  std::string suffix;
  if (isTaskState(status) && type != 6 && type != 8) {
    int32_t percent = 0;
    if (get_unit_percent_complete(id.lo(), id.hi(), &percent) != 0) throwLibraryError();
    suffix = " (" + std::to_string(percent) + "%)";
  }

  std::cout << "Unit /c" << owner_->getNumber() << "/u" << number_ << std::endl;
  std::cout << "---------------------" << std::endl;
  std::cout << "Status:        " << modeText(status) << suffix << std::endl;
  std::cout << "Unit Type:     " << typeText(type) << std::endl;
  std::cout << "Stripe Size:   " << stripe << std::endl;
  std::cout << "Size:          " << capacity << " (" << blocks << " blocks)"
            << std::endl;
  std::cout << "# of subunits: " << subunitCount << std::endl;

  if (subunitCount == 0) {
    KQ_ObjectIdList drives;
    reset_id_list(&drives);
    if (get_unit_drive_list(id.lo(), id.hi(), &drives) != 0) throwLibraryError();
    uint8_t controller = 0, port = 0xFF;
    if (boundedCount(drives) > 0 &&
        decode_drive_id(drives.ids[0].lo(), drives.ids[0].hi(), &controller,
                        &port) != 0) {
      throwLibraryError();
    }
    std::cout << "\tPhysical Port: " << static_cast<int>(port) << std::endl;
    return;
  }

  for (int i = 0; i < subunitCount; ++i) {
    const KQ_ObjectId& sub = subunits.ids[i];
    std::cout << std::endl;
    const int subType = unitTypeOf(sub);
    uint8_t subStatus = 0;
    if (get_unit_status(sub.lo(), sub.hi(), &subStatus) != 0) throwLibraryError();
    std::string subSuffix;
    if (isTaskState(subStatus)) {
      int32_t percent = 0;
      if (get_unit_percent_complete(sub.lo(), sub.hi(), &percent) != 0) {
        throwLibraryError();
      }
      subSuffix = " (" + std::to_string(percent) + "%)";
    }
    std::cout << "\tSubunit " << i << ":    " << typeText(subType) << ": "
              << modeText(subStatus) << subSuffix << std::endl;
    if (subType == 11 || subType == 12 || subType == 14) {
      bool ok = false;
      const uint8_t port = firstDrivePort(sub, &ok);
      std::cout << "\t" << portLine(port) << std::endl;
      std::cout << "\tLogical  Port: " << i << std::endl;
    } else if (subType == 1 || subType == 2 || subType == 5 || subType == 7) {
      KQ_ObjectIdList members;
      reset_id_list(&members);
      if (get_subunit_list(sub.lo(), sub.hi(), &members) != 0) members.count = 0;
      const int memberCount = boundedCount(members);
      for (int j = 0; j < memberCount; ++j) {
        const KQ_ObjectId& member = members.ids[j];
        bool ok = false;
        const uint8_t port = firstDrivePort(member, &ok);
        std::cout << std::endl;
        const int memberType = unitTypeOf(member);
        uint8_t memberStatus = 0;
        if (get_unit_status(member.lo(), member.hi(), &memberStatus) != 0) {
          throwLibraryError();
        }
        std::cout << "\t\tSubunit " << j << ":    " << typeText(memberType) << ": "
                  << modeText(memberStatus) << std::endl;
        std::cout << "\t\t" << portLine(port) << std::endl;
        std::cout << "\t\tLogical  Port: " << j << std::endl;
      }
    }
  }
}
