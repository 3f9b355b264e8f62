// Firmware image files for tests and users: valid ones for a chosen
// controller, and damaged ones for the library's and firmware's refusals.
#ifndef KQ_SIM_FIRMWARE_IMAGE_MAKER_H_
#define KQ_SIM_FIRMWARE_IMAGE_MAKER_H_

#include <cstdint>
#include <string>

#include "sim/emu_bytes.h"

/// What goes into the image; the defaults make one the example world's
/// driver and library accept.
struct TestImageSpec {
  uint32_t size = 16385;  ///< whole file, header included
  uint32_t arch = 4;      ///< architecture ID
  int srl1 = 26;
  int srl2 = -1;          ///< -1: as srl1
  int field_a = 0;
  int field_b = 0;
  std::string version = "FE9X 4.08.00.001";
  uint32_t magic = 0xBADDECAF;
  /// "" none; "checksum" a body byte changed after the checksum was set;
  /// "truncate" the file one byte shorter than its header says; "long" one
  /// byte longer; "header" only the first 40 bytes.
  std::string damage;
};

/// Applies one "key=value" word (size, arch, srl, srl2, a, b, version,
/// magic, damage); false with a message in *err.
bool ApplyImageOption(const std::string& word, TestImageSpec* spec, std::string* err);

/// The file's bytes.
Bytes MakeTestImage(const TestImageSpec& spec);

#endif  // KQ_SIM_FIRMWARE_IMAGE_MAKER_H_
