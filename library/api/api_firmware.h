// Public entry points of the firmware image work.
// Offers: read_firmware_file, download_firmware_file, check_firmware_image,
// download_firmware_image, get_firmware_file_compatibility,
// get_firmware_image_compatibility.
// All return 0, or -1 with the last-error record set.
#ifndef KQ_LIBRARY_API_API_FIRMWARE_H_
#define KQ_LIBRARY_API_API_FIRMWARE_H_

#include <cstdint>

#include "library/os/kq_firmware_image.h"
#include "library/os/image_file_reader.h"

/// Reads the image file whole, once (see read_image_file). Handing its bytes
/// to get_firmware_image_compatibility and then to download_firmware_image
/// downloads exactly what was checked, whatever happens to the file between.
int read_firmware_file(const char* file, KQ_ImageFile* out);
/// Reads the image file (read_firmware_file) and downloads it.
int download_firmware_file(uint32_t id_lo, uint32_t id_hi, const char* file);
/// Prints the findings of the header at `image` against the controller
/// (R300 families; the R100 family checks nothing).
int check_firmware_image(uint32_t id_lo, uint32_t id_hi, const void* image, uint32_t length);
/// Downloads an image held in memory.
int download_firmware_image(uint32_t id_lo, uint32_t id_hi, const void* image, uint32_t length);
/// Checks the file's header against the controller, its driver and the
/// library; `unused` is passed on unread (callers give 0).
int get_firmware_file_compatibility(uint32_t id_lo, uint32_t id_hi, const char* file,
                                    uint32_t unused, KQ_FirmwareCompat* out);
/// The same for an image already in memory.
int get_firmware_image_compatibility(uint32_t id_lo, uint32_t id_hi, const void* image,
                                     uint32_t length, uint32_t unused, KQ_FirmwareCompat* out);

#endif  // KQ_LIBRARY_API_API_FIRMWARE_H_
