#include "sim/r100_unit_create.h"

#include <set>
#include <vector>

#include "sim/world_units.h"

namespace r100 {

namespace {

// R100 error codes: flags byte * 256 + status byte.
constexpr uint16_t kInvalidUnit = 0x00CB;
constexpr uint16_t kInvalidValue = 0x31C4;
constexpr uint16_t kInvalidConfig = 0x31DB;
constexpr uint16_t kNoDrive = 0x41C4;
constexpr uint16_t kDriveBusy = 0x42C4;

constexpr size_t kHead = 12;
constexpr size_t kMember = 12;
constexpr size_t kPairHead = 24;
constexpr size_t kPairBlock = 36;

// A member entry at `at`: its port, and the size the unit takes of the drive.
EmuUnitNode Member(const Bytes& d, size_t at) {
  EmuUnitNode n;
  n.type = 12;
  n.port = d[at + 2];
  n.capacity = emu_bytes::Get32(d.data(), at + 8);
  return n;
}

// The unit a descriptor describes, or a firmware code.
uint16_t Parse(const Bytes& d, size_t length, EmuUnit* u) {
  if (length < kHead || length > d.size()) return kInvalidConfig;
  const int type = d[1];
  const size_t count = d[0];
  EmuUnitNode& t = u->tree;
  // The sizes are the ones the descriptor gives: the firmware keeps them
  // as the host sized them, below the drives' whole capacity.
  t.capacity = emu_bytes::Get32(d.data(), 8);
  switch (type) {
    case 12: case 13: case 15:
      t.type = type;
      t.port = d[2];
      u->type = type;
      return length == kHead ? 0 : kInvalidConfig;
    case 0: case 2: case 5: {
      if (length != kHead + kMember * count) return kInvalidConfig;
      t.type = type;
      t.stripe = type == 2 ? 0 : d[2];
      for (size_t i = 0; i < count; ++i) t.children.push_back(Member(d, kHead + kMember * i));
      u->type = type == 2 ? 1 : type;  // the family reports mirrors as type 1
      return 0;
    }
    case 6:
      if (length != kPairHead + kPairBlock * count) return kInvalidConfig;
      t.type = 0;
      t.stripe = d[2];
      for (size_t p = 0; p < count; ++p) {
        EmuUnitNode pair;
        pair.type = 2;
        const size_t at = kPairHead + kPairBlock * p;
        pair.capacity = emu_bytes::Get32(d.data(), at + 8);
        for (size_t m = 0; m < 2; ++m) pair.children.push_back(Member(d, at + kMember * (m + 1)));
        t.children.push_back(pair);
      }
      u->type = 6;
      return 0;
    default:
      return kInvalidValue;
  }
}

bool CountsFit(const EmuUnit& u) {
  const size_t k = u.tree.children.size();
  switch (u.type) {
    case 0: return k >= 2;
    case 1: return k == 2;
    case 5: return k >= 3;
    case 6: return k >= 2;
    default: return true;
  }
}

// RAID 0 and 10 take 64 KB to 1 MB, RAID 5 64 KB only.
bool StripeFits(const EmuUnit& u) {
  const int code = u.tree.stripe;
  if (u.type == 0 || u.type == 6) return code >= 7 && code <= 11;
  if (u.type == 5) return code == 7;
  return true;
}

}  // namespace

bool CreateUnit(FirmwareCall& call) {
  EmuController& c = *call.controller;
  EmuUnit u;
  if (uint16_t e = Parse(*call.data, emu_bytes::Get16(call.packet, 6), &u)) return call.Fail(e);
  if (!CountsFit(u) || !StripeFits(u)) return call.Fail(kInvalidConfig);
  std::set<int> seen;
  for (int port : TreePorts(u.tree)) {
    const EmuDrive* d = c.Drive(port);
    if (!seen.insert(port).second) return call.Fail(kInvalidConfig);
    if (port >= c.port_count || d == nullptr || !d->present || d->status != 0xFF)
      return call.Fail(kNoDrive);
    if (d->unit != 0xFF) return call.Fail(kDriveBusy);
  }
  const int number = FreeUnitNumber(c);
  if (number < 0) return call.Fail(kInvalidUnit);
  u.number = number;
  u.serial = NewUnitSerial(c, number);
  u.capacity = u.tree.capacity;
  if (u.type == 12 || u.type == 13) u.flags = 4;
  u.cache_flags = 0;  // the library switches the write cache on afterwards
  AddUnit(&c, u);
  call.packet[3] = static_cast<uint8_t>(number);
  return true;
}

}  // namespace r100
