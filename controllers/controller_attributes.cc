#include <cstring>
#include <iostream>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "core/library_failure.h"
#include "devices/bbu.h"
#include "library/api/api_bbu.h"
#include "library/api/api_controller.h"
#include "library/api/api_events.h"
#include "library/api/api_limits.h"
#include "library/api/api_units.h"
#include "library/api/controller_list.h"
#include "library/api/object_id_codec.h"
#include "core/table_cells.h"

namespace {

// Room for any text the library hands back.
constexpr int kTextSize = 256;
// Entries of a unit list, and the unit type that is a bare drive.
constexpr int32_t kMaxIds = 128;
constexpr int32_t kCbod = 12;

// Prints a swallowed library failure the way the getters report it.
void reportLibraryError() {
  std::cout << lastLibraryError().getMessage() << std::endl;
}

}  // namespace

template <typename Getter>
std::string Controller::cachedText(std::string& cache, Getter getter) {
  if (!cache.empty()) return cache;
  char text[kTextSize];
  std::memset(text, 0, sizeof text);
  if (getter(text) == 0) {
    text[kTextSize - 1] = '\0';
    cache = text;
  } else {
    reportLibraryError();
  }
  return cache;
}

std::string Controller::getModel() {
  return cachedText(model_, [this](char* t) { return get_controller_model(handle_.lo(), handle_.hi(), t); });
}
std::string Controller::getDriverVersion() {
  return cachedText(driverVersion_, [this](char* t) {
    return get_driver_version(handle_.lo(), handle_.hi(), t);
  });
}
std::string Controller::getFirmwareVersion() {
  return cachedText(firmwareVersion_, [this](char* t) {
    return get_controller_firmware_version(handle_.lo(), handle_.hi(), t);
  });
}
std::string Controller::getBiosVersion() {
  return cachedText(biosVersion_, [this](char* t) {
    return get_controller_bios_version(handle_.lo(), handle_.hi(), t);
  });
}
std::string Controller::getBootLoaderVersion() {
  return cachedText(bootLoaderVersion_, [this](char* t) {
    return get_controller_boot_loader_version(handle_.lo(), handle_.hi(), t);
  });
}
std::string Controller::getSerialNumber() {
  return cachedText(serialNumber_, [this](char* t) {
    return get_controller_serial_number(handle_.lo(), handle_.hi(), t);
  });
}
std::string Controller::getPcbVersion() {
  return cachedText(pcbVersion_, [this](char* t) {
    return get_controller_pcb_version(handle_.lo(), handle_.hi(), t);
  });
}
std::string Controller::getPchipVersion() {
  return cachedText(pchipVersion_, [this](char* t) {
    return get_controller_pchip_version(handle_.lo(), handle_.hi(), t);
  });
}
std::string Controller::getAchipVersion() {
  return cachedText(achipVersion_, [this](char* t) {
    return get_controller_achip_version(handle_.lo(), handle_.hi(), t);
  });
}

int Controller::getPortCount() {
  if (portCount_ != 0) return portCount_;
  uint32_t count = 0;
  // With virtual ports the column counts drive connections.
  int rc = family().has(FamilyFeature::vports)
               ? get_controller_connection_count(handle_.lo(), handle_.hi(), &count)
               : get_controller_port_count(handle_.lo(), handle_.hi(), &count);
  if (rc == 0) {
    portCount_ = static_cast<int>(count);
  } else {
    reportLibraryError();
  }
  return portCount_;
}

int Controller::getMemorySizeKb() {
  if (memorySizeKb_ != 0) return memorySizeKb_;
  uint32_t bytes = 0;
  if (get_controller_memory_size(handle_.lo(), handle_.hi(), &bytes) != 0) throwLibraryError();
  memorySizeKb_ = static_cast<int>(bytes >> 10);
  return memorySizeKb_;
}

std::string Controller::memorySizeText() {
  try {
    if (memorySizeKb_ == 0) getMemorySizeKb();
  } catch (KQ_Exception& error) {
    std::cerr << error.getMessage() << std::endl;
    return "";
  }
  unsigned kb = static_cast<unsigned>(memorySizeKb_);
  unsigned mb = kb >> 10;
  unsigned gb = mb / 1024;
  if (gb > 0) return std::to_string(gb) + "GB";
  if (mb > 0) return std::to_string(mb) + "MB";
  return std::to_string(kb) + "KB";
}

int Controller::getDriveCount() {
  uint32_t count = 0;
  if (get_controller_drive_count(handle_.lo(), handle_.hi(), &count) != 0) throwLibraryError();
  return static_cast<int>(count);
}

int Controller::getUnitCount() {
  KQ_ObjectIdList list;
  reset_id_list(&list);
  if (get_unit_list(handle_.lo(), handle_.hi(), &list) != 0) throwLibraryError();
  int count = 0;
  for (int32_t i = 0; i < list.count && i < kMaxIds; ++i) {
    uint32_t type = 0;
    if (get_unit_type(list.ids[i].lo(), list.ids[i].hi(), &type) != 0) {
      throwLibraryError();
    }
    const int32_t code = static_cast<int32_t>(type);
    if (code != -1 && code != kCbod) ++count;
  }
  return count;
}

int Controller::getNotOptimalUnitCount() {
  KQ_ObjectIdList list;
  reset_id_list(&list);
  if (get_unit_list(handle_.lo(), handle_.hi(), &list) != 0) throwLibraryError();
  int count = 0;
  for (int32_t i = 0; i < list.count && i < kMaxIds; ++i) {
    uint8_t status = 0;
    if (get_unit_status(list.ids[i].lo(), list.ids[i].hi(), &status) != 0) {
      throwLibraryError();
    }
    if (status != 0xFF && status != 0xFB) ++count;
  }
  return count;
}

int Controller::getRebuildRate() {
  int32_t rate = 0;
  if (get_controller_rebuild_rate(handle_.lo(), handle_.hi(), &rate) != 0) throwLibraryError();
  return rate;
}

void Controller::printListRow() {
  // Each value is fetched just before its cell, so a failure leaves the
  // cells before it printed.
  std::cout << TableCells::cellFromString(name_, 6);
  std::cout << TableCells::cellFromString(getModel(), 13);
  std::cout << TableCells::cellFromInt(getPortCount(), 10);
  std::cout << TableCells::cellFromInt(getDriveCount(), 9);
  std::cout << TableCells::cellFromInt(getUnitCount(), 8);
  std::cout << TableCells::cellFromInt(getNotOptimalUnitCount(), 8);
  std::cout << TableCells::cellFromInt(getRebuildRate(), 8);
  std::cout << TableCells::cellFromString(verifyRateText(), 7);
  std::cout << TableCells::cellFromString(bbu_->controllerListText(), 9);
  std::cout << std::endl;
}
