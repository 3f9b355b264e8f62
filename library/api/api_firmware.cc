#include "library/api/api_firmware.h"

#include "library/dispatch/dispatch_firmware.h"
#include "library/os/image_file_reader.h"
#include "library/os/library_context.h"

int read_firmware_file(const char* file, KQ_ImageFile* out) {
  // A file that cannot be read whole records why, instead of leaving an
  // older error behind.
  return read_image_file(file, 0, out) == 0 ? 0 : -1;
}

int download_firmware_file(uint32_t id_lo, uint32_t id_hi, const char* file) {
  KQ_ImageFile image;
  if (read_firmware_file(file, &image) != 0) return -1;
  return download_firmware_image(id_lo, id_hi, image.bytes.data(), image.size) == 0 ? 0 : -1;
}

int check_firmware_image(uint32_t id_lo, uint32_t id_hi, const void* image, uint32_t length) {
  return dispatch_check_firmware_image(library_context(), id_lo, id_hi, image, length);
}

int download_firmware_image(uint32_t id_lo, uint32_t id_hi, const void* image, uint32_t length) {
  return dispatch_download_firmware_image(library_context(), id_lo, id_hi, image, length);
}

int get_firmware_file_compatibility(uint32_t id_lo, uint32_t id_hi, const char* file,
                                    uint32_t unused, KQ_FirmwareCompat* out) {
  return dispatch_get_firmware_file_compatibility(library_context(), id_lo, id_hi, file, unused,
                                                  out);
}

int get_firmware_image_compatibility(uint32_t id_lo, uint32_t id_hi, const void* image,
                                     uint32_t length, uint32_t unused, KQ_FirmwareCompat* out) {
  return dispatch_get_firmware_image_compatibility(library_context(), id_lo, id_hi, image,
                                                   length, unused, out);
}
