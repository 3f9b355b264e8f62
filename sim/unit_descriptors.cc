#include "sim/unit_descriptors.h"

namespace {

void Encode(const EmuUnitNode& n, Bytes* out) {
  size_t at = out->size();
  out->resize(at + kDescriptorSize, 0);
  uint8_t* d = out->data() + at;
  bool drive = n.port >= 0 && n.children.empty();
  d[0] = static_cast<uint8_t>(n.children.size());
  d[1] = static_cast<uint8_t>(drive && n.type == 0 ? 12 : n.type);
  d[2] = static_cast<uint8_t>(n.stripe);
  d[3] = static_cast<uint8_t>(n.port >= 0 ? n.port : 0);
  d[5] = static_cast<uint8_t>(n.status);
  uint32_t steps = static_cast<uint32_t>(n.progress) * 1024 / 100;
  if (steps > 0x7FFF) steps = 0x7FFF;
  emu_bytes::Put16(d, 6, steps | (n.running ? 0x8000u : 0));
  uint64_t cap = n.capacity;
  emu_bytes::Put32(d, 12, static_cast<uint32_t>(cap > 0xFFFFFFFFu ? 0xFFFFFFFFu : cap));
  if (n.type == 7) d[18] = 1;
  d[19] = n.initialised ? 0x80 : 0;
  // RAID 6 carries its extra descriptor straight after the unit node.
  if (n.type == 7) {
    size_t x = out->size();
    out->resize(x + kDescriptorSize, 0);
    (*out)[x + 1] = 48;
    (*out)[x + 5] = static_cast<uint8_t>(n.status);
  }
  for (const auto& child : n.children) Encode(child, out);
}

}  // namespace

Bytes EncodeDescriptors(const EmuUnit& unit) {
  Bytes out;
  Encode(unit.tree, &out);
  return out;
}
