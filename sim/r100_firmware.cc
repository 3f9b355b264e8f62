/*
 * Serves ioctls on the R100 buffer, from the raw request down to parameter values. R100Ioctl
 * answers the event wait itself and sends other commands through RunR100Command, whose opcode
 * table leads back to GetParam and SetParam here. Both go through Route, which unpacks the
 * parameter block and hands it to RouteParam with the R100 tables. EncodeR100Descriptor builds a
 * unit's descriptor afresh from its tree whenever it is asked. Injected faults are looked for
 * before a command does its work.
 */
#include "sim/r100_firmware.h"

#include <cerrno>
#include <cstring>

#include "sim/emu_bytes.h"
#include "sim/fault_rules.h"

namespace {

using emu_bytes::Put16;
using emu_bytes::Put32;

constexpr size_t kPacket = 512;
constexpr size_t kData = 1024;

// Saturates instead of wrapping: a capacity of 0x100000000 becomes 0xFFFFFFFF, where a plain cast
// would give 0.
uint32_t Cap32(uint64_t v) { return v > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(v); }

// A 12-byte member entry: type 12, port, member index, capacity.
void PutMember(Bytes* out, size_t at, const EmuUnitNode& n, size_t index) {
  (*out)[at + 1] = 12;
  (*out)[at + 2] = static_cast<uint8_t>(n.port);
  (*out)[at + 3] = static_cast<uint8_t>(index);
  Put32(out->data(), at + 8, Cap32(n.capacity));
}

// Bit i is set when child i has a status other than 0xFF, so statuses 0xFF, 0, 0xFF give 0x0002.
// Children past the sixteenth have no bit.
uint16_t DegradedMask(const EmuUnitNode& n) {
  uint16_t mask = 0;
  for (size_t i = 0; i < n.children.size() && i < 16; ++i)
    if (n.children[i].status != 0xFF) mask |= static_cast<uint16_t>(1u << i);
  return mask;
}

}  // namespace

Bytes EncodeR100Descriptor(const EmuUnit& unit) {
  const EmuUnitNode& t = unit.tree;
  if (unit.type == 6) {
    size_t subs = t.children.size();
    // After a 24-byte head, each subunit takes 36 bytes: its own 12-byte head and room for two
    // 12-byte members. Two subunits make 96 bytes.
    Bytes out(24 + 36 * subs, 0);
    out[0] = static_cast<uint8_t>(subs);
    out[1] = 6;
    out[2] = static_cast<uint8_t>(t.stripe);
    uint16_t mask = 0;
    for (size_t s = 0; s < subs; ++s) {
      const EmuUnitNode& sub = t.children[s];
      if (s < 10) out[14 + s] = static_cast<uint8_t>(sub.status);
      size_t at = 24 + 36 * s;
      out[at] = static_cast<uint8_t>(sub.children.size());
      out[at + 1] = 2;
      uint16_t sub_mask = DegradedMask(sub);
      Put16(out.data(), at + 3, sub_mask);
      // A subunit with no capacity of its own reports the whole unit's.
      Put32(out.data(), at + 8, Cap32(sub.capacity ? sub.capacity : unit.capacity));
      for (size_t m = 0; m < sub.children.size() && m < 2; ++m) {
        PutMember(&out, at + 12 + 12 * m, sub.children[m], m);
        // The unit's mask gives each subunit two bits: member 0 of subunit 1 sets bit 2, which is
        // 0x0004.
        if (sub_mask & (1u << m)) mask |= static_cast<uint16_t>(1u << (2 * s + m));
      }
    }
    Put16(out.data(), 3, mask);
    Put32(out.data(), 8, Cap32(unit.capacity));
    return out;
  }
  if (t.children.empty()) {  // a single-drive unit: the port in byte 2
    Bytes out(12, 0);
    out[1] = static_cast<uint8_t>(unit.type);
    out[2] = static_cast<uint8_t>(t.port);
    Put32(out.data(), 8, Cap32(unit.capacity));
    return out;
  }
  Bytes out(12 + 12 * t.children.size(), 0);
  out[0] = static_cast<uint8_t>(t.children.size());
  out[1] = static_cast<uint8_t>(unit.type);
  out[2] = static_cast<uint8_t>(t.stripe);
  Put16(out.data(), 3, DegradedMask(t));
  Put32(out.data(), 8, Cap32(unit.capacity));
  for (size_t m = 0; m < t.children.size(); ++m) PutMember(&out, 12 + 12 * m, t.children[m], m);
  return out;
}

namespace r100 {

namespace {

// The R100 parameter block: u16 table, u8 parameter, u8 size (low 8 bits).
bool Route(FirmwareCall& call, bool write) {
  Bytes& data = *call.data;
  if (data.size() < 4) return call.Fail(kR100BadSize);
  ParamRequest r;
  r.table = emu_bytes::Get16(data.data(), 0);
  r.param = data[2];
  r.size = data.size() - 4;
  // The block's size byte holds only the low 8 bits, so a 300-byte value (0x12C) must carry 0x2C.
  if ((r.size & 0xFF) != data[3]) return call.Fail(kR100BadSize);
  r.packet_unit = call.packet[3];
  Bytes value(data.begin() + 4, data.end());
  uint16_t code = 0;
  // Only reads ask TakeParamAnswer; when it answers, code stays 0 and the parameter table is
  // passed by.
  if (write || !TakeParamAnswer(*call.world, call.controller->host, r.table, r.param, r.size,
                                &value))
    code = RouteParam(R100Params(), *call.controller, write, r, &value);
  if (code != 0) return call.Fail(code);
  if (!write) std::memcpy(data.data() + 4, value.data(), r.size);
  return true;
}

}  // namespace

bool GetParam(FirmwareCall& call) { return Route(call, false); }
bool SetParam(FirmwareCall& call) { return Route(call, true); }

}  // namespace r100

int R100Ioctl(World& world, EmuController& c, unsigned long request, uint8_t* buf) {
  // Other requests are refused before any fault rule is asked about them.
  if (request != 0x1F && request != 0x1C) return ENOTTY;
  if (int err = TakeErrnoFault(world, c.host)) return err;
  size_t len = emu_bytes::Get32(buf, 0);
  uint8_t* data = buf + kData;
  if (request == 0x1C) {
    // The event wait (command 0x5C) fails like any command when told to.
    FirmwareCall call;
    call.world = &world;
    call.controller = &c;
    call.packet = buf + kPacket;
    call.packet_size = 512;
    FirmwareError error;
    if (TakeFirmwareFault(world, call, &error)) {
      // Low byte first, as Put16 does for other commands below: code 0x15C1 puts status 0xC1 at
      // byte 4 and flags 0x15 at byte 5.
      buf[kPacket + 4] = static_cast<uint8_t>(error.code & 0xFF);
      buf[kPacket + 5] = static_cast<uint8_t>(error.code >> 8);
      return error.ioctl_errno;
    }
    // The event wait: the oldest event not yet handed out; an empty queue
    // answers the AEN word 0, "AEN queue empty" (the emulator never blocks).
    for (auto& e : c.events.events) {
      if (e.retrieved) continue;
      // The event stays in the list; this mark alone keeps the next wait from handing it out
      // again.
      e.retrieved = true;
      if (len >= 2) Put16(data, 0, static_cast<uint32_t>(e.code));
      return 0;
    }
    if (len >= 2) Put16(data, 0, 0);
    return 0;
  }
  FirmwareError error;
  if (!RunOnDataArea(RunR100Command, world, c, buf + kPacket, 512, data, len, &error)) {
    Put16(buf, kPacket + 4, error.code);
    return error.ioctl_errno;
  }
  return 0;
}
