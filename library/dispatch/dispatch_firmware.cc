#include "library/dispatch/dispatch_firmware.h"

#include "library/backend/r100/r100_events.h"
#include "library/backend/r300/r300_firmware.h"
#include "library/dispatch/dispatch_route.h"

int dispatch_check_firmware_image(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  const void* image, uint32_t length) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kA, r100_check_firmware_image,
                       r300_check_firmware_image, image, length);
}

int dispatch_download_firmware_image(KQ_LibraryContext* context, uint32_t id_lo,
                                     uint32_t id_hi, const void* image, uint32_t length) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kA, r100_download_firmware_image,
                       r300_download_firmware_image, image, length);
}

int dispatch_get_firmware_file_compatibility(KQ_LibraryContext* context, uint32_t id_lo,
                                             uint32_t id_hi, const char* file, uint32_t unused,
                                             KQ_FirmwareCompat* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC,
                       r300_get_firmware_file_compatibility, file, unused, out);
}

int dispatch_get_firmware_image_compatibility(KQ_LibraryContext* context, uint32_t id_lo,
                                              uint32_t id_hi, const void* image,
                                              uint32_t length, uint32_t unused,
                                              KQ_FirmwareCompat* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC,
                       r300_get_firmware_image_compatibility, image, length, unused, out);
}
