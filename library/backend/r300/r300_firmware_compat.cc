// The compatibility record of a firmware image.
#include <cstring>

#include "library/backend/r300/param_access.h"
#include "library/backend/r300/r300_attributes.h"
#include "library/backend/r300/r300_firmware.h"
#include "library/backend/r300/r300_unit_queries.h"
#include "library/messages/last_error.h"
#include "library/os/byte_order.h"
#include "library/os/image_file_reader.h"

namespace {

constexpr uint32_t kBadImageSize = 0x66;
constexpr uint32_t kBadMagic = 0x67;
constexpr uint32_t kWrongArchitecture = 0x68;
constexpr size_t kCompatInfoSize = 128;
constexpr size_t kDriverTextField = 32;


bool InRange(uint16_t low, uint16_t srl, uint16_t high) { return low <= srl && srl <= high; }

// Either of the image's SRL numbers inside [low, high].
bool EitherInRange(const KQ_FirmwareImageHeader& h, uint16_t low, uint16_t high) {
  return InRange(low, h.srl2, high) || InRange(low, h.srl1, high);
}

// (SRL 1, A, B) of the image against what the controller runs now.
bool ImageIsNewer(const KQ_FirmwareImageHeader& h, const uint8_t* info) {
  const uint16_t mine[3] = {h.srl1, h.versionA, h.versionB};
  const uint16_t now[3] = {load_le16(info + 50), load_le16(info + 52), load_le16(info + 54)};
  for (int i = 0; i < 3; ++i)
    if (mine[i] != now[i]) return mine[i] > now[i];
  return false;
}

}  // namespace

int r300_fill_firmware_compat(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                              const KQ_FirmwareImageHeader* header, uint32_t length,
                              KQ_FirmwareCompat* out) {
  if (header->imageSize != length) return record_library_error(kBadImageSize);
  std::memset(out, 0, sizeof *out);
  uint32_t arch = 0;
  if (get_param(be, lo, hi, &arch, sizeof arch, kTableControllerInfo, 14, 4) != 0) return -1;
  // The architecture is tested before the magic number.
  if (header->archId != arch) return record_library_error(kWrongArchitecture);
  if (header->magic != kFirmwareImageMagic) return record_library_error(kBadMagic);
  char current[32] = {};
  if (r300_get_controller_firmware_version(be, lo, hi, current) != 0) return -1;
  uint8_t info[kCompatInfoSize] = {};
  if (read_driver_compat_info(be, lo, hi, info) != 0) return -1;

  std::memcpy(out->api, kLibraryVersionText, sizeof kLibraryVersionText);
  // The driver's text ends within its field, whatever the driver sent.
  std::memcpy(out->driver, info, strnlen(reinterpret_cast<const char*>(info), kDriverTextField - 1));
  out->imageOk = 1;
  std::memcpy(out->currentFw, current, strnlen(current, sizeof out->currentFw - 1));
  std::memcpy(out->newFw, header->versionText, sizeof header->versionText);

  out->apiOk = EitherInRange(*header, kLibrarySrlLow, kLibrarySrlHigh) ? 1 : 0;
  out->driverOk = EitherInRange(*header, load_le16(info + 44), load_le16(info + 38)) ? 1 : 0;
  if (ImageIsNewer(*header, info)) out->driverOk = 2;
  return 0;
}

int r300_get_firmware_file_compatibility(const KQ_R300BackendState* be, uint32_t lo,
                                         uint32_t hi, const char* file, uint32_t,
                                         KQ_FirmwareCompat* out) {
  KQ_ImageFile image;
  if (read_image_file(file, sizeof(KQ_FirmwareImageHeader), &image) != 0) return -1;
  KQ_FirmwareImageHeader header;
  std::memcpy(&header, image.bytes.data(), sizeof header);
  // The size the file has, not the one its header claims.
  return r300_fill_firmware_compat(be, lo, hi, &header, image.size, out);
}

int r300_get_firmware_image_compatibility(const KQ_R300BackendState* be, uint32_t lo,
                                          uint32_t hi, const void* image, uint32_t length,
                                          uint32_t, KQ_FirmwareCompat* out) {
  if (image == nullptr || length < sizeof(KQ_FirmwareImageHeader))
    return record_library_error(kBadImageSize);
  KQ_FirmwareImageHeader header;
  std::memcpy(&header, image, sizeof header);
  return r300_fill_firmware_compat(be, lo, hi, &header, length, out);
}
