// The diagnostic header check: prints each finding, fails only on a read.
#include <cstdio>
#include <cstring>

#include "library/backend/r300/param_access.h"
#include "library/backend/r300/r300_firmware.h"
#include "library/backend/r300/r300_unit_queries.h"
#include "library/messages/last_error.h"
#include "library/os/byte_order.h"

namespace {

constexpr char kPrefix[] = "cR300: image_check: ";


void PrintRange(const char* whose, uint32_t low, uint32_t high,
                const KQ_FirmwareImageHeader& h) {
  const bool in = (low <= h.srl2 && h.srl2 <= high) || (low <= h.srl1 && h.srl1 <= high);
  if (in) {
    std::printf("%sNew image SRL is in range of %s SRL!\n", kPrefix, whose);
    std::printf("    (0x%08X <= 0x%08X <= 0x%08X)\n", low, h.srl2, high);
    std::printf("                          OR\n");
    std::printf("    (0x%08X <= 0x%08X <= 0x%08X)\n", low, h.srl1, high);
  } else {
    std::printf("%sNew image SRL out of range of %s SRL!\n", kPrefix, whose);
    std::printf("    (0x%08X < 0x%08X) OR (0x%08X < 0x%08X)\n", h.srl2, low, high, h.srl2);
    std::printf("                              AND\n");
    std::printf("    (0x%08X < 0x%08X) OR (0x%08X < 0x%08X)\n", h.srl1, low, high, h.srl1);
  }
}

}  // namespace

int r300_image_check(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                     const KQ_FirmwareImageHeader* header) {
  const KQ_FirmwareImageHeader& h = *header;
  if (h.magic == kFirmwareImageMagic)
    std::printf("%smagic number is OK! (0x%08X = 0x%08X)\n", kPrefix, h.magic, kFirmwareImageMagic);
  else
    std::printf("%smagic number is 0x%08X, expected 0x%08X\n", kPrefix, h.magic,
                kFirmwareImageMagic);
  uint32_t arch = 0;
  if (get_param(be, lo, hi, &arch, sizeof arch, kTableControllerInfo, 14, 4) != 0) return -1;
  if (h.archId == arch)
    std::printf("%sarch ID is OK! (0x%08X = 0x%08X)\n", kPrefix, h.archId, arch);
  else
    std::printf("%sarch ID is 0x%08X, expected 0x%08X\n", kPrefix, h.archId, arch);
  uint8_t info[128] = {};
  if (read_driver_compat_info(be, lo, hi, info) != 0) return -1;
  PrintRange("driver's", load_le16(info + 44), load_le16(info + 38), h);
  PrintRange("API's", kLibrarySrlLow, kLibrarySrlHigh, h);
  return 0;
}

int r300_check_firmware_image(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                              const void* image, uint32_t length) {
  if (image == nullptr || length < sizeof(KQ_FirmwareImageHeader))
    return record_library_error(0x66);
  KQ_FirmwareImageHeader header;
  std::memcpy(&header, image, sizeof header);
  return r300_image_check(be, lo, hi, &header);
}
