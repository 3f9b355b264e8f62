/*
 * Supplies the get and set handlers that the R100 parameter table names and RouteParam calls. Some
 * pass the request on to the r3xx handlers; the others read or change the controller's drives and
 * units directly. RouteParam has checked fixed sizes beforehand and pads or cuts a read's value
 * afterwards, so handlers need not match the request's size.
 */
#include <cstdint>

#include "sim/emu_bytes.h"
#include "sim/r100_firmware.h"
#include "sim/r3xx_param_handlers.h"

namespace r100 {

using emu_bytes::Le;
using emu_bytes::Text;

uint16_t GetIdentity(EmuController& c, const ParamRequest& r, Bytes* v) {
  // Any r3xx error becomes the R100 family's own code.
  return r3xx::GetIdentity(c, r, v) == 0 ? 0 : kR100NoParam;
}

uint16_t SetSerial(EmuController& c, const ParamRequest& r, Bytes* v) {
  return r3xx::SetSerial(c, r, v);
}

uint16_t GetPortCount(EmuController& c, const ParamRequest& r, Bytes* v) {
  return r3xx::GetPortCount(c, r, v);
}

namespace {
// Tenths of a percent, as the R100 progress table counts.
uint32_t Tenths(const EmuUnitNode& n) { return static_cast<uint32_t>(n.progress) * 10; }
}  // namespace

// The unit comes from packet byte 3, not from the table number. Word 0 is the unit's progress and
// words 1 to 7 its first seven children's, so a progress of 42 is sent as 420. A missing unit
// reads as zeros and is no error.
uint16_t GetProgress(EmuController& c, const ParamRequest& r, Bytes* v) {
  const EmuUnit* u = c.Unit(r.packet_unit);
  v->assign(16, 0);
  if (u == nullptr) return 0;
  emu_bytes::Put16(v->data(), 0, Tenths(u->tree));
  for (size_t i = 0; i < u->tree.children.size() && i < 7; ++i)
    emu_bytes::Put16(v->data(), 2 * (i + 1), Tenths(u->tree.children[i]));
  return 0;
}

uint16_t GetDriveSummary(EmuController& c, const ParamRequest& r, Bytes* v) {
  return r3xx::DriveSummary(c, r, v, 16);
}

uint16_t GetUnitSummary(EmuController& c, const ParamRequest& r, Bytes* v) {
  if (r.param == 2) {
    *v = Le(c.units.size(), 2);
    return 0;
  }
  // Raw status of each unit 0-15; 0 where there is none.
  v->assign(16, 0);
  for (const auto& u : c.units)
    if (u.number >= 0 && u.number < 16)
      (*v)[static_cast<size_t>(u.number)] = static_cast<uint8_t>(u.tree.status);
  return 0;
}

uint16_t GetDrive(EmuController& c, const ParamRequest& r, Bytes* v) {
  const EmuDrive* d = c.Drive(r.index);
  // EmptyPortAnswer decides which parameters an empty port still answers; the rest fail as
  // unknown.
  if (d == nullptr || !d->present) return r3xx::EmptyPortAnswer(r.param, v) ? 0 : kR100NoParam;
  switch (r.param) {
    // Capacities too large for four bytes read as 0xFFFFFFFF.
    case 2: *v = Le(d->capacity > 0xFFFFFFFFu ? 0xFFFFFFFFu : d->capacity, 4); break;
    case 3: *v = Text(d->model, 40); break;
    case 4: *v = Text(d->serial, 20); break;
    case 11: *v = Le(static_cast<uint32_t>(d->unit), 1); break;
    case 14: *v = Text(d->firmware, 8); break;
    default: return kR100NoParam;
  }
  return 0;
}

uint16_t GetUnit(EmuController& c, const ParamRequest& r, Bytes* v) {
  const EmuUnit* u = c.Unit(r.index);
  if (u == nullptr) return kR100NoParam;
  switch (r.param) {
    // Three more than the descriptor's length: a single-drive unit's 12 bytes are reported as 15.
    case 5: *v = Le(EncodeR100Descriptor(*u).size() + 3, 2); break;
    case 6: *v = EncodeR100Descriptor(*u); break;
    case 7: *v = Le((u->cache_flags & 0x04) ? 1 : 0, 1); break;
    default: return kR100NoParam;
  }
  return 0;
}

uint16_t SetUnit(EmuController& c, const ParamRequest& r, Bytes* v) {
  EmuUnit* u = c.Unit(r.index);
  if (u == nullptr) return kR100NoParam;
  // The table row fixes this value at one byte, so byte 0 exists. Only bit 0x04 changes, the one
  // GetUnit reads back; other cache flags stay.
  if ((*v)[0]) u->cache_flags |= 0x04;
  else u->cache_flags &= ~0x04;
  return 0;
}

}  // namespace r100
