#include "controllers/controller_r400.h"

#include <iostream>

#include "core/kq_exception.h"
#include "core/library_failure.h"
#include "library/api/api_bbu.h"
#include "library/api/api_controller.h"
#include "library/api/api_events.h"
#include "library/api/api_limits.h"
#include "library/api/api_units.h"
#include "library/api/controller_list.h"
#include "library/api/object_id_codec.h"

namespace {

constexpr int kBadOperation = 24;
constexpr int kMaxConnections = 128;
constexpr int32_t kMaxIds = 128;
constexpr int32_t kCbod = 12;
constexpr int32_t kSpare = 13;

}  // namespace

ControllerR400::ControllerR400(const std::string& name, int number,
                               KQ_ObjectId handle)
    : ControllerCorvin(name, number, handle) {
  setArchitecture(8);
}

ControllerR400::~ControllerR400() = default;

int ControllerR400::setIgnoreFuaWrite(std::istream&, const std::string&) {
  refuse(kBadOperation);
}
std::string ControllerR400::ignoreFuaWriteText() { return "Not Supported"; }
int ControllerR400::setCacheOnDegrade(const std::string&) { refuse(kBadOperation); }
std::string ControllerR400::cacheOnDegradeText() { return "Not Supported"; }

int ControllerR400::getMaxConnections() { return kMaxConnections; }

namespace {

// A numeric query: "Failed." closes the caller's line before the error.
template <typename Query>
int numericQuery(Query query) {
  uint32_t value = 0;
  if (query(&value) != 0) {
    std::cout << "Failed." << std::endl;
    throwLastLibraryError();
  }
  return static_cast<int>(value);
}

template <typename Query>
std::string linkLimitQuery(Query query) {
  uint8_t limit = 0;
  if (query(&limit) != 0) {
    std::cout << "Failed." << std::endl;
    throwLastLibraryError();
  }
  return ControllerR400::linkLimitText(limit);
}

}  // namespace

int ControllerR400::getMaxUnitsSupported() {
  return numericQuery([this](uint32_t* v) { return get_controller_max_units_supported(getHandle().lo(), getHandle().hi(), v); });
}
int ControllerR400::getMaxUnits() {
  return numericQuery([this](uint32_t* v) { return get_controller_max_units(getHandle().lo(), getHandle().hi(), v); });
}
int ControllerR400::getMaxDrives() {
  return numericQuery([this](uint32_t* v) { return get_controller_max_drives(getHandle().lo(), getHandle().hi(), v); });
}
int ControllerR400::getMaxActiveUnits() {
  return numericQuery([this](uint32_t* v) { return get_controller_max_active_units(getHandle().lo(), getHandle().hi(), v); });
}
int ControllerR400::getMaxDrivesPerUnit() {
  return numericQuery([this](uint32_t* v) { return get_controller_max_drives_per_unit(getHandle().lo(), getHandle().hi(), v); });
}
int ControllerR400::getPhyCount() {
  return numericQuery([this](uint32_t* v) { return get_controller_phy_count(getHandle().lo(), getHandle().hi(), v); });
}
int ControllerR400::getActiveDriveCount() {
  return numericQuery([this](uint32_t* v) {
    return get_controller_active_drive_count(getHandle().lo(), getHandle().hi(), v);
  });
}

std::string ControllerR400::linkLimitText(uint8_t limit) {
  switch (limit) {
    case 0: return "Auto";
    case 1: return "1.5 Gbps";
    case 2: return "3.0 Gbps";
    default: return "N/A";
  }
}

std::string ControllerR400::sasLinkLimitText() {
  return linkLimitQuery([this](uint8_t* v) { return get_controller_sas_link_limit(getHandle().lo(), getHandle().hi(), v); });
}
std::string ControllerR400::sataLinkLimitText() {
  return linkLimitQuery([this](uint8_t* v) { return get_controller_sata_link_limit(getHandle().lo(), getHandle().hi(), v); });
}

// Library failures count no unit: the count is never an error.
int ControllerR400::getActiveUnitCount() {
  KQ_ObjectIdList list;
  reset_id_list(&list);
  if (get_unit_list(getHandle().lo(), getHandle().hi(), &list) != 0) return 0;
  int count = 0;
  for (int32_t i = 0; i < list.count && i < kMaxIds; ++i) {
    uint32_t type = 0;
    if (get_unit_type(list.ids[i].lo(), list.ids[i].hi(), &type) != 0) continue;
    const int32_t code = static_cast<int32_t>(type);
    if (code != -1 && code != kCbod && code != kSpare) ++count;
  }
  return count;
}
