// Policy texts of the Corvin families: drive cache, AV mode, LBA
// reordering, the auto-carving size and the bus lines.
#include <cstdint>
#include <iostream>
#include <string>

#include "controllers/controller_corvin.h"
#include "core/kq_exception.h"
#include "library/api/api_settings.h"

namespace {

// One carve-size step of the firmware, in bytes (1 GB in 512-byte sectors).
constexpr uint64_t kCarveUnit = 2097152;

struct BusTexts {
  std::string type;
  std::string width;
  std::string speed;
};

BusTexts decodeBus(uint32_t word) {
  if (word & (0x100 | 0x200)) {
    std::string width = "Unknown";
    if (word & 0x800) width = "1 lane";
    else if (word & 0x1000) width = "4 lanes";
    else if (word & 0x2000) width = "8 lanes";
    else if (word & 0x4000) width = "16 lanes";
    return {"PCIe", width, (word & 0x100) ? "2.5 Gbps/lane" : "5.0 Gbps/lane"};
  }
  const std::string bits = (word & 0x04) ? "64 bits" : "32 bits";
  if (word & (0x08 | 0x10)) return {"PCI", bits, (word & 0x08) ? "33 Mhz" : "66 Mhz"};
  if (word & (0x20 | 0x40 | 0x80)) {
    const char* speed = (word & 0x20) ? "66 Mhz" : (word & 0x40) ? "100 Mhz" : "133 Mhz";
    return {"PCIX", bits, speed};
  }
  return {"Unknown", "Unknown", "Unknown"};
}

}  // namespace

std::string ControllerCorvin::forceDriveCacheOnText() {
  uint8_t flag = 0;
  if (get_controller_force_drive_cache(getHandle().lo(), getHandle().hi(), &flag) != 0) {
    std::cout << "Failed." << std::endl;
    throwLibraryError();
  }
  return flag == 1 ? "ON" : "OFF";
}

std::string ControllerCorvin::avModeText() {
  uint8_t flag = 0;
  if (get_controller_av_mode(getHandle().lo(), getHandle().hi(), &flag) != 0) {
    std::cout << "Failed." << std::endl;
    throwLibraryError();
  }
  return flag != 0 ? "on" : "off";
}

std::string ControllerCorvin::lbaReorderText() {
  uint8_t flag = 0;
  if (get_controller_lba_reordering(getHandle().lo(), getHandle().hi(), &flag) != 0) {
    std::cout << " ... Failed." << std::endl;
    throwLibraryError();
  }
  return flag != 0 ? "on" : "off";
}

std::string ControllerCorvin::autoCarveSizeText(const std::string& messageMode) {
  uint64_t size = 0;
  try {
    if (get_controller_lun_size(getHandle().lo(), getHandle().hi(), &size) != 0) {
      throwLibraryError();
    }
  } catch (KQ_Exception& error) {
    if (messageMode == "showmessage") std::cerr << error.getMessage() << std::endl;
    return "";
  }
  // The firmware keeps the size as its last sector number.
  return std::to_string((size + 1) / kCarveUnit) + " GB";
}

void ControllerCorvin::showBusInfo() {
  const std::string prefix = "/" + getName();
  uint32_t word = 0;
  if (get_controller_bus_info(getHandle().lo(), getHandle().hi(), &word) != 0) {
    std::cout << prefix << " Controller Bus Type = Error" << std::endl
              << prefix << " Controller Bus Width = Error" << std::endl
              << prefix << " Controller Bus Speed = Error" << std::endl;
    std::cout.flush();
    throwLibraryError();
  }
  const BusTexts bus = decodeBus(word);
  std::cout << prefix << " Controller Bus Type = " << bus.type << std::endl
            << prefix << " Controller Bus Width = " << bus.width << std::endl
            << prefix << " Controller Bus Speed = " << bus.speed << std::endl;
  std::cout.flush();
}
