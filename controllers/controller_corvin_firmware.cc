// The firmware update of the R300 families: compatibility check, version
// table and recommendation, confirmation, logged download.
#include <cerrno>
#include <iostream>
#include <string>

#include "controllers/controller_corvin.h"
#include "core/kq_exception.h"
#include "library/api/api_error_source.h"
#include "library/api/api_firmware.h"
#include "library/messages/message_table.h"
#include "shell/operation_log.h"
#include "shell/shell.h"

namespace {

// The download passes the name through a buffer of this size.
constexpr size_t kFileNameRoom = 240;

[[noreturn]] void refuseLongName() {
  char text[128];
  get_error_source_text(static_cast<uint64_t>(kMsgOs) << 32 | ENAMETOOLONG, text, sizeof text);
  throw KQ_Exception(std::string(text));
}

void printWarning() {
  std::cout << "\n"
            << "Warning: Updating the firmware can render the device driver and/or\n"
            << "management tools incompatible. Before you update the firmware,\n"
            << "it is recommended that you:\n\n"
            << "1) Back up your data.\n\n"
            << "2) Make sure you have a copy of the current firmware image so that\n"
            << "you can roll back, if necessary.\n\n"
            << "3) Close all applications.\n";
}

}  // namespace

int ControllerCorvin::checkFirmwareImage(const std::string& imageFile, KQ_ImageFile* image,
                                         KQ_FirmwareCompat* out) {
  std::cout << "\nExamining compatibility data from firmware image and /" << getName() << " ... "
            << std::flush;
  const KQ_ObjectId id = getHandle();
  // The file is read here once; the download sends these very bytes.
  if (read_firmware_file(imageFile.c_str(), image) != 0 ||
      get_firmware_image_compatibility(id.lo(), id.hi(), image->bytes.data(), image->size, 0,
                                       out) != 0) {
    std::cout << "Failed.\n";
    throwLibraryError();
  }
  if (out->imageOk == 0) {
    std::cout << "incompatible, skipping." << std::endl;
    return -1;
  }
  std::cout << "Done." << std::endl;
  return 0;
}

int ControllerCorvin::printFirmwareRecommendation(const std::string& imageFile,
                                                  KQ_ImageFile* image) {
  KQ_FirmwareCompat compat;
  if (checkFirmwareImage(imageFile, image, &compat) == -1) return -1;
  std::cout << "\n"
            << "New-Firmware        Current-Firmware    Current-Driver    Current-API \n"
            << std::string(70, '-') << "\n"
            << Shell::cellFromText(compat.newFw, 20) << Shell::cellFromText(compat.currentFw, 20)
            << Shell::cellFromText(compat.driver, 18) << Shell::cellFromText(compat.api, 18)
            << "\n\n";
  const int a = compat.apiOk;
  const int d = compat.driverOk;
  const char* first = nullptr;
  const char* second = nullptr;
  if ((a == 1 && d == 1) || d == 2) {
    first = "Both API and Driver are compatible with the new firmware.";
    second = "Recommendation: proceed to update.";
  } else if (a == 1 && d == 0) {
    first = "Current driver is not compatible with the new firmware.  ";
    second = "Recommendation: Update driver and then update the firmware.";
  } else if (a == 0 && d == 1) {
    first = "Current management tools are not compatible with the new firmware.";
    second = "Recommendation: Update tools and then update the firmware.";
  } else if (a == 0 && d == 0) {
    first = "Neither management tools nor drive are compatible with the new firmware.";
    second = "Recommendation: Update tools and driver and then update the firmware.";
  } else {
    std::cout << "Failed firmware image compatibility check [API: " << a << ", DRV: " << d
              << "].\n";
    return -1;
  }
  std::cout << first << "\n" << second << "\n\n" << std::flush;
  return 0;
}

int ControllerCorvin::updateFirmware(const std::string& imageFile, bool force, bool showWarning) {
  if (imageFile.size() >= kFileNameRoom) refuseLongName();
  KQ_ImageFile image;
  if (force) {
    KQ_FirmwareCompat compat;
    if (checkFirmwareImage(imageFile, &image, &compat) == -1) return 0;
  } else {
    if (showWarning) printWarning();
    if (printFirmwareRecommendation(imageFile, &image) == -1) return 0;
    if (!Shell::confirmText("Given the above recommendation...")) return 0;
  }
  std::cout << "Downloading the firmware from file " << imageFile << " ... " << std::flush;
  const KQ_ObjectId id = getHandle();
  const int result = OperationLog::current().downloadFirmware(id.lo(), id.hi(), imageFile, image);
  if (result != 0) {
    std::cout << "Failed." << std::endl;
    throwLibraryError();
  }
  std::cout << "Done. \nThe new image will take effect after reboot." << std::endl;
  return 0;
}
