// A firmware image file's header and the compatibility record the library
// fills for the firmware update.
// Offers: KQ_FirmwareImageHeader (64 bytes), KQ_FirmwareCompat (227 bytes),
// the image magic, the library's own SRL range and version text, and the
// largest image the library reads.
#ifndef KQ_LIBRARY_OS_KQ_FIRMWARE_IMAGE_H_
#define KQ_LIBRARY_OS_KQ_FIRMWARE_IMAGE_H_

#include <cstddef>
#include <cstdint>

constexpr uint32_t kFirmwareImageMagic = 0xBADDECAF;
/// SRL numbers the library itself works with, both ends included.
constexpr uint16_t kLibrarySrlLow = 24;
constexpr uint16_t kLibrarySrlHigh = 29;
constexpr char kLibraryVersionText[] = "2.04.00.009";
/// No image of these controllers comes near this; a bigger file is refused
/// before it is read into memory.
constexpr uint32_t kFirmwareImageMaxSize = 16u * 1024u * 1024u;

#pragma pack(push, 1)
/// The first 64 bytes of an image file, little-endian as they stand.
struct KQ_FirmwareImageHeader {
  uint16_t word0;
  uint16_t word2;
  uint32_t imageSize;      ///< the whole file, header included
  uint32_t word8;
  uint32_t archId;         ///< table 0x402 parameter 14
  uint16_t word16;
  uint16_t word18;
  uint16_t versionA;       ///< second key of the version comparison
  uint16_t versionB;       ///< third key
  uint16_t srl1;           ///< first key
  uint16_t srl2;
  uint32_t magic;          ///< kFirmwareImageMagic
  uint8_t reserved[16];
  char versionText[16];    ///< not necessarily terminated
};

/// What the update command turns into its recommendation.
struct KQ_FirmwareCompat {
  uint8_t apiOk;           ///< 1: an image SRL in the library's range
  char api[32];
  uint8_t driverOk;        ///< 0 no, 1 the driver takes the image, 2 the image is newer
  char driver[128];
  uint8_t imageOk;         ///< 1 whenever the record was filled
  char currentFw[32];
  char newFw[32];
};
#pragma pack(pop)

static_assert(sizeof(KQ_FirmwareImageHeader) == 64, "image header layout");
static_assert(offsetof(KQ_FirmwareImageHeader, magic) == 28, "image header layout");
static_assert(offsetof(KQ_FirmwareImageHeader, versionText) == 48, "image header layout");
static_assert(sizeof(KQ_FirmwareCompat) == 227, "compatibility record layout");

#endif  // KQ_LIBRARY_OS_KQ_FIRMWARE_IMAGE_H_
