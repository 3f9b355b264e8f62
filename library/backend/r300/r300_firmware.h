// Firmware images on the R300 families: the header check that prints its
// findings, the compatibility record, and the download in pieces.
// Offers: r300_image_check, r300_check_firmware_image, r300_fill_firmware_compat,
// r300_get_firmware_file_compatibility,
// r300_get_firmware_image_compatibility, r300_download_firmware_image,
// r300_download_firmware_once, the piece size.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_FIRMWARE_H_
#define KQ_LIBRARY_BACKEND_R300_R300_FIRMWARE_H_

#include <cstdint>

#include "library/os/kq_firmware_image.h"
#include "library/backend/r300/r300_backend_state.h"

constexpr uint32_t kFirmwarePieceSize = 8192;

/// Prints what the header says against the controller, its driver and the
/// library on standard output; fails only when a read fails.
int r300_image_check(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                     const KQ_FirmwareImageHeader* header);

/// r300_image_check on an image in memory of at least a header's length.
int r300_check_firmware_image(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                              const void* image, uint32_t length);

/// Fills `out` for an image of `length` bytes with this header. An
/// incompatible image is no failure: the record says so.
int r300_fill_firmware_compat(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                              const KQ_FirmwareImageHeader* header, uint32_t length,
                              KQ_FirmwareCompat* out);

int r300_get_firmware_file_compatibility(const KQ_R300BackendState* be, uint32_t lo,
                                         uint32_t hi, const char* file, uint32_t unused,
                                         KQ_FirmwareCompat* out);

int r300_get_firmware_image_compatibility(const KQ_R300BackendState* be, uint32_t lo,
                                          uint32_t hi, const void* image, uint32_t length,
                                          uint32_t unused, KQ_FirmwareCompat* out);

/// The whole image in pieces under the driver lock; repeated once when the
/// controller answers a checksum error (0x234). "Next image buffer
/// expected" (0x231) is passed over for every piece but the last.
int r300_download_firmware_image(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                 const void* image, uint32_t length);

/// One pass of the download, without the repeat.
int r300_download_firmware_once(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                const uint8_t* image, uint32_t length);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_FIRMWARE_H_
