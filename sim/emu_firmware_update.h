// A controller's firmware download: the pieces received so far and the
// image that takes effect at the next restart.
#ifndef KQ_SIM_EMU_FIRMWARE_UPDATE_H_
#define KQ_SIM_EMU_FIRMWARE_UPDATE_H_

#include <string>

#include "sim/emu_bytes.h"

/// An accepted image, waiting for the controller to restart.
struct EmuPendingFirmware {
  bool present = false;
  std::string version;  ///< the image's version text
  int srl = 0;          ///< its first SRL number
  int field_a = 0;
  int field_b = 0;
};

/// Download state of one controller.
struct EmuFirmwareUpdate {
  int piece_answer = 0x231;  ///< answer to a piece before the last: 0 or 0x231
  int pieces = 0;            ///< pieces received, over all downloads
  int images = 0;            ///< images accepted
  int rejected = 0;          ///< images refused after their last piece
  EmuPendingFirmware pending;
  Bytes received;            ///< this download's bytes so far; not saved
};

/// The checksum the emulated firmware expects in header bytes 8-11: the
/// sum of every byte after the 64-byte header.
uint32_t EmuImageChecksum(const Bytes& image);

#endif  // KQ_SIM_EMU_FIRMWARE_UPDATE_H_
