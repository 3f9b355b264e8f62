/*
 * Takes firmware images from download commands and keeps only a few header fields of an accepted
 * one as pending in the controller's update state. The running version changes only when
 * RestartController moves those fields into identity and compat. StartFirmwareDownload belongs
 * before a new series of pieces, or bytes left from an unfinished one would become its head.
 */
#include "sim/firmware_download.h"

#include <string>

namespace {

using emu_bytes::Get16;
using emu_bytes::Get32;

constexpr size_t kHeaderSize = 64;
constexpr uint32_t kMagic = 0xBADDECAF;
constexpr uint16_t kNextPieceExpected = 0x231;
constexpr uint16_t kWrongArchitecture = 0x232;
constexpr uint16_t kNoSignature = 0x233;
constexpr uint16_t kChecksumError = 0x234;
constexpr uint16_t kOverflow = 0x235;

// The version text of a header: up to 16 bytes, to its first zero.
std::string VersionText(const Bytes& image) {
  // The field may fill all 16 bytes without a zero; find then gives npos and substr keeps the
  // whole text.
  std::string text(reinterpret_cast<const char*>(image.data()) + 48, 16);
  return text.substr(0, text.find('\0'));
}

EmuPendingFirmware PendingFrom(const Bytes& image) {
  EmuPendingFirmware p;
  p.present = true;
  p.version = VersionText(image);
  p.srl = Get16(image.data(), 24);
  p.field_a = Get16(image.data(), 20);
  p.field_b = Get16(image.data(), 22);
  return p;
}

bool Refuse(FirmwareCall& call, EmuFirmwareUpdate& u, uint16_t code) {
  ++u.rejected;
  return call.Fail(code);
}

}  // namespace

// The header is left out because it holds the expected sum itself, at byte 8. The sum wraps at 32
// bits.
uint32_t EmuImageChecksum(const Bytes& image) {
  uint32_t sum = 0;
  for (size_t i = kHeaderSize; i < image.size(); ++i) sum += image[i];
  return sum;
}

bool DownloadFirmwareR3xx(FirmwareCall& call) {
  EmuController& c = *call.controller;
  EmuFirmwareUpdate& u = c.firmware_update;
  ++u.pieces;
  u.received.insert(u.received.end(), call.data->begin(), call.data->end());
  // The size at byte 4 is read only once 64 bytes are in. For a size of 1000 sent as 600 and 400
  // bytes, the first piece gets piece_answer and the second goes on to the checks.
  const bool header = u.received.size() >= kHeaderSize;
  const uint32_t size = header ? Get32(u.received.data(), 4) : 0;
  if (!header || u.received.size() < size) {
    if (u.piece_answer == 0) return true;
    return call.Fail(static_cast<uint16_t>(u.piece_answer));
  }
  Bytes image;
  // The swap empties received before the checks, so a refused image leaves no bytes for the next
  // download. An earlier pending image survives a refusal.
  image.swap(u.received);
  if (image.size() > size) return Refuse(call, u, kOverflow);
  if (Get32(image.data(), 28) != kMagic) return Refuse(call, u, kNoSignature);
  if (Get32(image.data(), 12) != static_cast<uint32_t>(c.arch_id))
    return Refuse(call, u, kWrongArchitecture);
  if (Get32(image.data(), 8) != EmuImageChecksum(image)) return Refuse(call, u, kChecksumError);
  u.pending = PendingFrom(image);
  ++u.images;
  return true;
}

bool DownloadFirmwareR100(FirmwareCall& call) {
  EmuController& c = *call.controller;
  EmuFirmwareUpdate& u = c.firmware_update;
  ++u.pieces;
  const Bytes& image = *call.data;
  if (image.size() >= kHeaderSize && Get32(image.data(), 28) == kMagic) {
    u.pending = PendingFrom(image);
    ++u.images;
  } else {
    ++u.rejected;
  }
  // An accepted image also ends in Fail, so the counters tell the outcome, not the result.
  return call.Fail(kNextPieceExpected);
}

void StartFirmwareDownload(EmuController& c) { c.firmware_update.received.clear(); }

bool RestartController(EmuController& c) {
  EmuFirmwareUpdate& u = c.firmware_update;
  u.received.clear();
  if (!u.pending.present) return false;
  c.identity.firmware = u.pending.version;
  c.compat.firmware_srl = u.pending.srl;
  c.compat.field_a = u.pending.field_a;
  c.compat.field_b = u.pending.field_b;
  // Clearing pending makes a second restart return false and change no version.
  u.pending = EmuPendingFirmware();
  return true;
}
