/*
 * Serves the driver's control codes on one buffer that carries both request and answer. R3xxIoctl
 * applies injected faults first, then passes the code to the compatibility, event or lock helper,
 * or to RunR3xxCommand for a firmware command. Failures travel on three separate levels: an errno
 * as the return value, a driver status in the header at offset 4, and a firmware error in the
 * command block and packet status. The event queue and the lock live in the controller, so one
 * call affects the next.
 */
#include "sim/r3xx_driver.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "sim/emu_bytes.h"
#include "sim/emu_defaults.h"
#include "sim/fault_rules.h"
#include "sim/firmware_download.h"
#include "sim/r3xx_opcodes.h"

namespace {

using emu_bytes::Get32;
using emu_bytes::Put16;
using emu_bytes::Put32;

constexpr size_t kBlock = 512;     // firmware command block
constexpr size_t kPacket = 640;    // firmware command packet (block + 128)
constexpr size_t kData = 1536;
constexpr size_t kEventSize = 112;

// Writes no terminator and no padding; the caller must have cleared the field.
void PutText(uint8_t* at, size_t room, const std::string& s) {
  size_t n = s.size() < room ? s.size() : room;
  std::memcpy(at, s.data(), n);
}

// The record is built whole and then cut to the caller's length; bytes past 128 are left alone.
void PutCompat(const EmuController& c, uint8_t* data, size_t len) {
  uint8_t info[128] = {};
  // A version as long as the field fills it, without a terminator.
  PutText(info, 32, c.driver_version);
  Put16(info, 38, static_cast<uint32_t>(c.compat.driver_srl_high));
  Put16(info, 44, static_cast<uint32_t>(c.compat.driver_srl_low));
  Put16(info, 50, static_cast<uint32_t>(c.compat.firmware_srl));
  Put16(info, 52, static_cast<uint32_t>(c.compat.field_a));
  Put16(info, 54, static_cast<uint32_t>(c.compat.field_b));
  std::memcpy(data, info, len < sizeof info ? len : sizeof info);
}

// The 112-byte driver event: sequence, time, code, severity, retrieved,
// repeat count, parameter length, then text NUL description NUL.
void PutEvent(const EmuEvent& e, uint8_t* data, size_t len) {
  uint8_t rec[kEventSize] = {};
  Put32(rec, 0, e.sequence);
  Put32(rec, 4, e.time);
  Put16(rec, 8, static_cast<uint32_t>(e.code));
  rec[10] = static_cast<uint8_t>(e.severity);
  rec[11] = e.retrieved ? 1 : 0;
  size_t room = 98;
  // Two of the 98 bytes are kept for the zeros, so a long text is cut to 96 and leaves the
  // description no room.
  size_t text = e.text.size() < room - 2 ? e.text.size() : room - 2;
  std::memcpy(rec + 14, e.text.data(), text);
  size_t desc_room = room - text - 2;
  size_t desc = e.description.size() < desc_room ? e.description.size() : desc_room;
  std::memcpy(rec + 14 + text + 1, e.description.data(), desc);
  // Counts the zeros too: "unit 0" with "Verify started" gives 6 + 1 + 15 = 22, and without a
  // description 7.
  rec[13] = static_cast<uint8_t>(text + 1 + (desc ? desc + 1 : 0));
  std::memcpy(data, rec, len < kEventSize ? len : kEventSize);
}

uint32_t ReadEvent(EmuController& c, unsigned control, uint8_t* data, size_t len) {
  EmuEventQueue& q = c.events;
  // An overrun is reported once, ahead of any event, and the next read goes on normally.
  if (q.overrun) {
    q.overrun = false;
    return kEventsLost;
  }
  // The request carries a sequence number in its first four bytes; the length is required even for
  // newest and oldest, which ignore it.
  if (len < 4) return kNoMoreEvents;
  uint32_t given = Get32(data, 0);
  EmuEvent* found = nullptr;
  // Relies on the queue being in rising sequence order. With events 1, 2, 3 and 2 given, 0x104
  // stops at 3, the first above, and 0x105 ends at 1, the last below.
  for (auto& e : q.events) {
    switch (control) {
      case 0x102: found = &e; break;                        // newest: the last
      case 0x103: if (!found) found = &e; break;             // oldest: the first
      case 0x104: if (!found && e.sequence > given) found = &e; break;
      case 0x105: if (e.sequence < given) found = &e; break;
    }
  }
  if (found == nullptr) return kNoMoreEvents;
  PutEvent(*found, data, len);
  // Set after the copy, so the first read of an event still shows it as not retrieved.
  found->retrieved = true;
  return 0;
}

uint32_t Lock(EmuController& c, const uint8_t* data, size_t len) {
  int64_t now = EmuLock::NowMs();
  // The holder's process is not compared, so even the process that holds the lock is refused a
  // second take.
  if (c.lock.HeldAt(now)) return kAlreadyLocked;
  uint32_t timeout = len >= 4 ? Get32(data, 0) : 0;
  c.lock.pid = static_cast<long>(::getpid());
  // The time-out is in milliseconds: 5000 taken at 20000 expires at 25000. Zero is stored as 0,
  // not as a deadline of now.
  c.lock.expires_ms = timeout == 0 ? 0 : now + timeout;
  // Each download takes the lock; a new one starts from its first piece.
  StartFirmwareDownload(c);
  return 0;
}

// Only the process that took the lock can release it, and one that has lapsed counts as not
// locked.
uint32_t Unlock(EmuController& c) {
  if (!c.lock.HeldAt(EmuLock::NowMs()) || c.lock.pid != static_cast<long>(::getpid()))
    return kNotLocked;
  c.lock = EmuLock();
  return 0;
}

// Sense data takes over the first 128 bytes of the block, in which case neither code nor texts are
// written.
void PutError(const FirmwareError& e, uint8_t* buf) {
  uint8_t* block = buf + kBlock;
  if (!e.sense.empty()) {
    std::memset(block, 0, 128);
    std::memcpy(block, e.sense.data(), e.sense.size() < 128 ? e.sense.size() : 128);
    buf[kPacket + 4] = e.scsi_status;
    return;
  }
  Put16(block, 22, e.code);
  std::memset(block + 26, 0, emu_defaults::kErrorTextArea);
  std::string description = e.description;
  if (description.empty() && R3xxErrorText(e.code) != nullptr) {
    char line[128];
    std::snprintf(line, sizeof line, "(0x03:0x%04X): %s", e.code, R3xxErrorText(e.code));
    description = line;
  }
  buf[kPacket + 4] = emu_defaults::kR3xxFailStatus;
  if (e.detail.size() >= emu_defaults::kErrorTextArea - 1) {
    // A detail as long as the area fills it, with no room for a description.
    std::memcpy(block + 26, e.detail.data(), emu_defaults::kErrorTextArea - 1);
    return;
  }
  // Detail NUL description NUL, both within the 98-byte area.
  size_t room = emu_defaults::kErrorTextArea - 2;
  // The detail has first claim on the room and the description gets the rest: of 96 bytes, a
  // detail of 10 leaves 86. The cleared area supplies both zeros.
  size_t d = e.detail.size() < room ? e.detail.size() : room;
  std::memcpy(block + 26, e.detail.data(), d);
  size_t rest = room - d;
  size_t s = description.size() < rest ? description.size() : rest;
  std::memcpy(block + 26 + d + 1, description.data(), s);
  buf[kPacket + 4] = emu_defaults::kR3xxFailStatus;
}

}  // namespace

int R3xxIoctl(World& world, EmuController& c, unsigned long request, uint8_t* buf) {
  if (request < 0x101 || request > 0x108) return ENOTTY;
  // Returns before the buffer is touched, so the header keeps its old status.
  if (int err = TakeErrnoFault(world, c.host)) return err;
  unsigned control = static_cast<unsigned>(request);
  size_t len = Get32(buf, 20);
  uint8_t* data = buf + kData;
  // An injected driver status replaces the command, which then does not run at all.
  uint32_t status = static_cast<uint32_t>(TakeDriverStatusFault(world, c.host, static_cast<int>(control)));
  int fail = 0;
  if (status == 0) {
    switch (control) {
      case 0x101: PutCompat(c, data, len); break;
      case 0x102:
      case 0x103:
      case 0x104:
      case 0x105: status = ReadEvent(c, control, data, len); break;
      case 0x106: status = Lock(c, data, len); break;
      case 0x107: status = Unlock(c); break;
      case 0x108: {
        FirmwareError error;
        // The packet area runs from 640 up to the data at 1536, which makes 896 bytes.
        if (!RunOnDataArea(RunR3xxCommand, world, c, buf + kPacket, 896, data, len, &error)) {
          PutError(error, buf);
          fail = error.ioctl_errno;
        }
        break;
      }
    }
  }
  // Written even when the call returns an errno from a firmware error; the driver status itself is
  // then 0.
  Put32(buf, 4, status);
  return fail;
}
