#include "sim/r3xx_unit_create.h"

#include "sim/r3xx_unit_request.h"

#include <cstdio>
#include <set>
#include <string>

#include "sim/unit_descriptors.h"
#include "sim/world_actions.h"
#include "sim/world_units.h"

namespace r3xx {

namespace {

// Firmware codes of the refusals.
constexpr uint16_t kSizeInvalid = 0x250;
constexpr uint16_t kSizeExceedsBuffer = 0x251;
constexpr uint16_t kInvalidValue = 0x252;
constexpr uint16_t kNoSpace = 0x253;
constexpr uint16_t kDriveInUse = 0x255;
constexpr uint16_t kInvalidConfig = 0x25A;
constexpr uint16_t kInvalidStripe = 0x25C;
constexpr uint16_t kUnitsFull = 0x261;
constexpr uint16_t kInvalidMembers = 0x271;
constexpr uint16_t kMixedKinds = 0x12F;

constexpr uint8_t kDrive = 12;
constexpr uint8_t kRaid6Extra = 48;
constexpr uint8_t kVolume = 0x80;
constexpr int kUnitOperational = 0x1F;
constexpr int kInfo = 3;
constexpr int kDefaultDrivesPerUnit = 32;

struct Reader {
  const uint8_t* d;
  size_t count;
  size_t at = 0;
  const uint8_t* Next() { return at < count ? d + kDescriptorSize * at++ : nullptr; }
};

using Parsed = UnitRequest;

bool SingleType(int t) { return t == 11 || t == 12 || t == 13 || t == 15; }

EmuUnitNode DriveMember(const uint8_t* d) {
  EmuUnitNode n;
  n.type = kDrive;
  n.port = d[3];
  return n;
}

// Reads `count` drive descriptors below a group node.
uint16_t ReadDrives(Reader* r, int count, EmuUnitNode* group) {
  for (int i = 0; i < count; ++i) {
    const uint8_t* d = r->Next();
    if (d == nullptr || d[0] != 0 || d[1] != kDrive) return kInvalidConfig;
    group->children.push_back(DriveMember(d));
  }
  return 0;
}

uint16_t Parse(Reader* r, Parsed* out) {
  const uint8_t* root = r->Next();
  if (root == nullptr) return kSizeInvalid;
  const int kids = root[0], cfg = root[1];
  EmuUnitNode& t = out->tree;
  if (kids == 0) {
    if (!SingleType(cfg)) return kInvalidValue;
    t = DriveMember(root);
    t.type = cfg;
    out->type = cfg;
  } else if (cfg == 0 || cfg == 2 || cfg == 5 || cfg == 7) {
    t.type = cfg;
    t.stripe = cfg == 2 ? 0 : root[2];
    if (cfg == 7) {
      const uint8_t* extra = r->Next();
      if (extra == nullptr || extra[1] != kRaid6Extra) return kInvalidConfig;
    }
    const uint8_t* first = r->at < r->count ? r->d + kDescriptorSize * r->at : nullptr;
    if (cfg == 0 && first != nullptr && first[0] != 0) {
      // Sub-units: mirrors (RAID 10) or RAID 5 groups (RAID 50).
      const int sub = first[1];
      if (sub != 2 && sub != 5) return kInvalidConfig;
      out->type = sub == 2 ? 6 : 8;
      for (int i = 0; i < kids; ++i) {
        const uint8_t* s = r->Next();
        if (s == nullptr || s[1] != sub || s[0] != first[0]) return kInvalidConfig;
        EmuUnitNode g;
        g.type = sub;
        g.stripe = sub == 5 ? s[2] : 0;
        if (uint16_t e = ReadDrives(r, s[0], &g)) return e;
        t.children.push_back(g);
      }
      if (out->type == 8) t.stripe = t.children[0].stripe;
    } else {
      out->type = cfg;
      if (uint16_t e = ReadDrives(r, kids, &t)) return e;
    }
  } else {
    return kInvalidValue;
  }
  if (const uint8_t* v = r->Next()) {
    if (v[1] != kVolume) return kInvalidConfig;
    out->v0 = static_cast<uint64_t>(emu_bytes::Get32(v, 12)) |
              static_cast<uint64_t>(emu_bytes::Get32(v, 16)) << 32;
  }
  if (r->Next() != nullptr) return kInvalidConfig;
  return 0;
}

// The member counts each type takes.
bool CountsFit(const Parsed& p) {
  const size_t k = p.tree.children.size();
  switch (p.type) {
    case 0: return k >= 2;
    case 2: return k == 2;
    case 5: return k >= 3;
    case 7: return k >= 5;
    case 6:
      for (const auto& g : p.tree.children)
        if (g.children.size() != 2) return false;
      return k >= 2;
    case 8:
      for (const auto& g : p.tree.children)
        if (g.children.size() < 3) return false;
      return k >= 2;
    default: return true;
  }
}

// Stripe sizes of 16, 64 and 256 KB; RAID 6 takes 64 KB only.
bool StripeFits(const Parsed& p) {
  if (p.type == 2 || SingleType(p.type)) return true;
  const int code = p.tree.stripe;
  if (p.type == 7) return code == 7;
  return code == 5 || code == 7 || code == 9;
}

int DrivesPerUnit(const EmuController& c) {
  auto it = c.params.find(ParamKey(0x403, 40));
  if (it == c.params.end() || it->second.empty()) return kDefaultDrivesPerUnit;
  return static_cast<int>(emu_bytes::Value(it->second));
}

bool IsSas(const EmuDrive& d) { return d.attachment == 3 || d.attachment == 7; }

}  // namespace

uint16_t CheckUnitDrives(const EmuController& c, const std::vector<int>& ports, int owner) {
  if (static_cast<int>(ports.size()) > DrivesPerUnit(c)) return kInvalidConfig;
  std::set<int> seen;
  int kinds = 0;
  for (int port : ports) {
    if (!seen.insert(port).second) return kInvalidValue;
    const EmuDrive* d = c.Drive(port);
    if (port >= c.port_count || d == nullptr || !d->present || (d->status & 0x80) == 0)
      return kInvalidMembers;
    if (d->unit != 0xFF && d->unit != owner) return kDriveInUse;
    kinds |= IsSas(*d) ? 2 : 1;
  }
  if (kinds == 3 && c.arch_id >= 8) return kMixedKinds;
  return 0;
}

uint16_t ReadUnitRequest(const FirmwareCall& call, UnitRequest* out, std::string* detail) {
  const size_t length = emu_bytes::Get16(call.packet, 6);
  if (length == 0 || length % kDescriptorSize != 0) return kSizeInvalid;
  if (length > call.data->size()) return kSizeExceedsBuffer;
  Reader reader{call.data->data(), length / kDescriptorSize};
  if (uint16_t e = Parse(&reader, out)) return e;
  if (!CountsFit(*out)) {
    *detail = "member count";
    return kInvalidConfig;
  }
  if (!StripeFits(*out)) return kInvalidStripe;
  return 0;
}

bool CreateUnit(FirmwareCall& call) {
  EmuController& c = *call.controller;
  Parsed p;
  std::string detail;
  if (uint16_t e = ReadUnitRequest(call, &p, &detail)) return call.Fail(e, detail);
  if (uint16_t e = CheckUnitDrives(c, TreePorts(p.tree), -1)) return call.Fail(e);
  const int number = FreeUnitNumber(c);
  if (number < 0) return call.Fail(kUnitsFull);

  EmuUnit u;
  u.number = number;
  u.type = p.type;
  u.tree = p.tree;
  u.serial = NewUnitSerial(c, number);
  u.capacity = FillCapacities(c, &u.tree);
  if (p.v0 != 0) {
    if (p.v0 >= u.capacity) return call.Fail(kNoSpace, "first volume");
    u.luns = {p.v0, u.capacity - p.v0};
  }
  // A spare or a CBOD is not shown to the host.
  if (p.type == 12 || p.type == 13) u.flags = 6;  // complete, not exported
  AddUnit(&c, u);
  call.packet[3] = static_cast<uint8_t>(number);
  char text[16];
  std::snprintf(text, sizeof text, "unit=%d", number);
  PostEvent(call.world, &c, kUnitOperational, kInfo, text, "");
  return true;
}

}  // namespace r3xx
