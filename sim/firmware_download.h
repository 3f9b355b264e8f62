// The emulated firmware's download command (0x56) and the restart that
// brings a downloaded image into effect.
#ifndef KQ_SIM_FIRMWARE_DOWNLOAD_H_
#define KQ_SIM_FIRMWARE_DOWNLOAD_H_

#include "sim/firmware_call.h"
#include "sim/world.h"

/// R300 families: pieces are gathered until the header's image size has
/// arrived; earlier pieces are answered with piece_answer, the last one is
/// checked (size 0x235, magic 0x233, architecture 0x232, checksum 0x234).
bool DownloadFirmwareR3xx(FirmwareCall& call);

/// R100: the whole image in one command, answered "next image buffer
/// expected" (0x231) as that firmware does.
bool DownloadFirmwareR100(FirmwareCall& call);

/// A new download starts: what came before is dropped.
void StartFirmwareDownload(EmuController& c);

/// The controller restarts: a pending image becomes its firmware.
/// False when it has none.
bool RestartController(EmuController& c);

#endif  // KQ_SIM_FIRMWARE_DOWNLOAD_H_
