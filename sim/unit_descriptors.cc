#include "sim/unit_descriptors.h"

namespace {

constexpr int kOk = 0xFF;
constexpr int kRaid6 = 7;
constexpr int kRaid6Extra = 48;

bool IsDriveNode(const EmuUnitNode& n) { return n.port >= 0 && n.children.empty(); }

// Progress in 1/1024 steps, rounded up so the percent reads back whole.
uint16_t Steps(const EmuUnitNode& n) {
  uint32_t steps = (static_cast<uint32_t>(n.progress) * 1024 + 99) / 100;
  if (steps > 0x7FFF) steps = 0x7FFF;
  return static_cast<uint16_t>(steps | (n.running ? 0x8000u : 0));
}

// Index of the nth child (from 0) that is not OK: the member a degraded or
// rebuilding node names; -1 when there is none.
int TroubledMember(const EmuUnitNode& n, int nth) {
  for (size_t i = 0; i < n.children.size(); ++i) {
    if (n.children[i].status != kOk && nth-- == 0) return static_cast<int>(i);
  }
  return -1;
}

void Put(const EmuUnitNode& n, int type, int status, int member, Bytes* out) {
  size_t at = out->size();
  out->resize(at + kDescriptorSize, 0);
  uint8_t* d = out->data() + at;
  d[0] = static_cast<uint8_t>(type == kRaid6Extra ? 0 : n.children.size());
  d[1] = static_cast<uint8_t>(type);
  d[2] = static_cast<uint8_t>(n.stripe);
  d[3] = static_cast<uint8_t>(member);
  d[5] = static_cast<uint8_t>(status);
  emu_bytes::Put16(d, 6, Steps(n));
  uint64_t cap = n.capacity;
  emu_bytes::Put32(d, 12, static_cast<uint32_t>(cap > 0xFFFFFFFFu ? 0xFFFFFFFFu : cap));
  if (type == kRaid6) d[18] = 1;
  d[19] = n.initialised ? 0x80 : 0;
}

// The status a RAID 6 root reports: that of the member it names, so that
// the pair of descriptors always tells which member rebuilds; a root that
// has lost more members than it can bear stays as it is.
int Raid6NodeStatus(const EmuUnitNode& n, int first) {
  if (n.type != kRaid6 || first < 0 || n.status == kOk || n.status == 0xFB ||
      n.status == 0xF7 || TroubledMember(n, 2) >= 0) {
    return n.status;
  }
  return n.children[static_cast<size_t>(first)].status == 0xDF ? 0xDF : 0xEF;
}

void Encode(const EmuUnitNode& n, Bytes* out) {
  if (IsDriveNode(n)) {
    Put(n, n.type == 0 ? 12 : n.type, n.status, n.port, out);
    return;
  }
  const int first = TroubledMember(n, 0);
  Put(n, n.type, Raid6NodeStatus(n, first), first < 0 ? 0 : first, out);
  // RAID 6 carries one extra descriptor straight after the unit node; it
  // names a second troubled member, if there is one.
  if (n.type == kRaid6) {
    const int second = TroubledMember(n, 1);
    int status = kOk;
    if (second >= 0) {
      const int s = n.children[static_cast<size_t>(second)].status;
      status = s == 0xDF ? 0xDF : 0xEF;
    }
    Put(n, kRaid6Extra, status, second < 0 ? 0 : second, out);
  }
  for (const auto& child : n.children) Encode(child, out);
}

}  // namespace

Bytes EncodeDescriptors(const EmuUnit& unit) {
  Bytes out;
  Encode(unit.tree, &out);
  return out;
}
