// Dispatchers of the firmware image check, compatibility and download.
// Offers: dispatch_check_firmware_image, dispatch_download_firmware_image,
// dispatch_get_firmware_file_compatibility,
// dispatch_get_firmware_image_compatibility.
#ifndef KQ_LIBRARY_DISPATCH_DISPATCH_FIRMWARE_H_
#define KQ_LIBRARY_DISPATCH_DISPATCH_FIRMWARE_H_

#include <cstdint>

#include "library/os/kq_firmware_image.h"

struct KQ_LibraryContext;

int dispatch_check_firmware_image(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  const void* image, uint32_t length);
int dispatch_download_firmware_image(KQ_LibraryContext* context, uint32_t id_lo,
                                     uint32_t id_hi, const void* image, uint32_t length);
int dispatch_get_firmware_file_compatibility(KQ_LibraryContext* context, uint32_t id_lo,
                                             uint32_t id_hi, const char* file, uint32_t unused,
                                             KQ_FirmwareCompat* out);
int dispatch_get_firmware_image_compatibility(KQ_LibraryContext* context, uint32_t id_lo,
                                              uint32_t id_hi, const void* image,
                                              uint32_t length, uint32_t unused,
                                              KQ_FirmwareCompat* out);

#endif  // KQ_LIBRARY_DISPATCH_DISPATCH_FIRMWARE_H_
