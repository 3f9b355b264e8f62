// Building a controller's units, ports and phys from the library's lists.
#include <algorithm>
#include <iostream>
#include <memory>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "devices/phy.h"
#include "devices/port.h"
#include "library/api/api_controller.h"
#include "library/api/api_drives.h"
#include "library/api/api_limits.h"
#include "library/api/api_unit_settings.h"
#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "library/messages/last_error.h"
#include "units/id_list_count.h"
#include "units/logical_disk.h"
#include "units/unit_factory.h"

namespace {

constexpr int kInvalidUnitConfiguration = 18;
/// Ports and phys an object ID can name.
constexpr uint32_t kIdIndexLimit = 128;

}  // namespace

// Asks the library for the unit IDs and builds one object per usable ID, stored in units_ under
// its name. A library error throws at once, and the units stored before it stay in the map.
void Controller::discoverUnits() {
  KQ_ObjectIdList list;
  reset_id_list(&list);
  if (get_unit_list(handle_.lo(), handle_.hi(), &list) != 0) throwLibraryError();
  // Each index into list.ids below relies on this limit.
  const int count = boundedCount(list);
  for (int i = 0; i < count; ++i) {
    const KQ_ObjectId& id = list.ids[i];
    // All ones turns into -1 as an int32_t, so a type the call leaves unset is skipped by the test
    // below.
    uint32_t rawType = 0xFFFFFFFFu;
    if (get_unit_type(id.lo(), id.hi(), &rawType) != 0) throwLibraryError();
    const int32_t type = static_cast<int32_t>(rawType);
    if (type == -1 || type == 12) continue;
    // The call fills all five parts of the ID, but just the unit number is used: 3 gives the name
    // "u3".
    uint8_t controller = 0, level3 = 0, unit = 0, level1 = 0, level2 = 0;
    if (decode_unit_id(id.lo(), id.hi(), &controller, &level3, &unit, &level1,
                       &level2) != 0) {
      throwLibraryError();
    }
    const std::string name = "u" + std::to_string(unit);
    std::unique_ptr<LogicalDisk> object(makeListedUnit(type, this, name, unit, id));
    // No object for this type is reported on stderr and passed over, so one odd unit does not hide
    // the others.
    if (!object) {
      std::cerr << KQ_Exception(kInvalidUnitConfiguration).getMessage() << "[/"
                << name_ << "/" << name << "]" << std::endl
                << std::endl;
      continue;
    }
    units_[name] = std::move(object);
  }
}

void Controller::discoverPorts() {
  uint32_t count = 0;
  if (get_controller_port_count(handle_.lo(), handle_.hi(), &count) != 0) {
    throwLibraryError();
  }
  // An object ID names ports 0-127 only; a larger count from firmware would
  // fail the whole controller instead of showing the ports it can name.
  count = std::min(count, kIdIndexLimit);
  // Port IDs are built from the controller number and the index, not read from a list. The index
  // also gives the name, so a count of 4 makes p0 to p3.
  for (uint32_t i = 0; i < count; ++i) {
    KQ_ObjectId id = KQ_ObjectId::Empty();
    if (make_drive_id(number_, i, &id) != 0) throwLibraryError();
    const std::string name = "p" + std::to_string(i);
    // The key is created on first use; on a repeated run the new Port takes the place of the old
    // one under the same name.
    ports_[name].reset(new Port(this, name, i, id));
  }
}

void Controller::discoverPhys() {
  uint32_t count = 0;
  if (get_controller_phy_count(handle_.lo(), handle_.hi(), &count) != 0) {
    throwLibraryError();
  }
  // The same limit as for ports: a count of 200 is cut to 128, which gives phy0 to phy127.
  count = std::min(count, kIdIndexLimit);
  for (uint32_t i = 0; i < count; ++i) {
    KQ_ObjectId id = KQ_ObjectId::Empty();
    if (make_phy_id(number_, i, &id) != 0) throwLibraryError();
    const std::string name = "phy" + std::to_string(i);
    phys_[name].reset(new Phy(this, name, i, id));
  }
}
