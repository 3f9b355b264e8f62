#include <cstdint>

#include "sim/emu_bytes.h"
#include "sim/r3xx_param_handlers.h"
#include "sim/unit_descriptors.h"
#include "sim/unit_maintenance.h"

namespace r3xx {

using emu_bytes::Le;
using emu_bytes::Text;

constexpr uint16_t kNoParam = 0x10C;
constexpr uint16_t kNoUnit = 0x10A;

bool EmptyPortAnswer(int param, Bytes* v) {
  switch (param) {
    case 2: *v = Le(0, 4); return true;
    case 3: *v = Text("", 40); return true;
    case 4: *v = Text("", 20); return true;
    case 11: *v = Le(0xFF, 1); return true;
    case 24: *v = Le(0, 1); return true;
    default: return false;
  }
}

uint16_t GetDrive(EmuController& c, const ParamRequest& r, Bytes* v) {
  const EmuDrive* d = c.Drive(r.index);
  if (d == nullptr || !d->present) return EmptyPortAnswer(r.param, v) ? 0 : kNoParam;
  switch (r.param) {
    case 2: *v = Le(d->capacity > 0xFFFFFFFFu ? 0xFFFFFFFFu : d->capacity, 4); break;
    case 3: *v = Text(d->model, 40); break;
    case 4: *v = Text(d->serial, 20); break;
    case 11: *v = Le(static_cast<uint32_t>(d->unit), 1); break;
    case 12: *v = Le(static_cast<uint32_t>(d->flags), 1); break;
    case 14: *v = Text(d->firmware, 8); break;
    case 15: *v = Le(static_cast<uint32_t>(d->ncq_supported), 1); break;
    case 16: *v = Le(static_cast<uint32_t>(d->ncq_enabled), 1); break;
    case 17: *v = Le(static_cast<uint32_t>(d->link_speed_supported), 1); break;
    case 18: *v = Le(static_cast<uint32_t>(d->link_speed), 1); break;
    case 19: *v = Le(static_cast<uint32_t>(d->reallocated_sectors), 2); break;
    case 20: *v = Le(static_cast<uint32_t>(d->power_on_hours), 2); break;
    case 22: *v = Le(static_cast<uint32_t>(d->temperature), 2); break;
    case 24: *v = Le(static_cast<uint32_t>(d->attachment), 1); break;
    case 25: *v = Le(static_cast<uint32_t>(d->drive_ports), 1); break;
    case 26: *v = Le(static_cast<uint32_t>(d->connections), 1); break;
    case 27: *v = emu_bytes::Be64(d->wwn); break;  // a name: first byte first
    case 30: *v = Le(static_cast<uint32_t>(d->enclosure_position), 1); break;
    case 31: {
      // A drive outside an enclosure links here to the one phy that
      // parameter 32 names too; one in an enclosure to its slot.
      const int link = d->enclosure_position == 0xFF ? d->phy : d->slot;
      *v = Le(static_cast<uint32_t>(link), 1);
      break;
    }
    case 32: *v = Le(static_cast<uint32_t>(d->phy), 1); break;
    case 33: *v = Le(static_cast<uint32_t>(d->rpm), 2); break;
    default: return kNoParam;
  }
  return 0;
}

uint16_t SetDrive(EmuController& c, const ParamRequest& r, Bytes* v) {
  EmuDrive* d = c.Drive(r.index);
  if (d == nullptr || !d->present) return kNoParam;
  if (r.param == 16) d->ncq_enabled = (*v)[0];
  return 0;
}

uint16_t GetUnit(EmuController& c, const ParamRequest& r, Bytes* v) {
  const EmuUnit* u = c.Unit(r.index);
  if (u == nullptr) return kNoUnit;
  switch (r.param) {
    case 3: *v = Le(static_cast<uint32_t>(emu_maint::FlagsAsRead(c, *u)), 1); break;
    case 9: *v = Le(EncodeDescriptors(*u).size() / kDescriptorSize, 2); break;
    case 10: *v = Le(kDescriptorSize, 1); break;
    case 11: *v = EncodeDescriptors(*u); break;
    case 12: *v = Le(u->capacity, 8); break;
    case 13: *v = Le(static_cast<uint32_t>(u->cache_flags), 1); break;
    case 14: *v = Le(static_cast<uint32_t>(u->auto_verify), 1); break;
    case 15: *v = Le(static_cast<uint32_t>(u->ignore_ecc), 1); break;
    case 16: *v = Le(u->luns.empty() ? 1 : u->luns.size(), 1); break;
    case 17: *v = Text(u->name, 21); break;
    case 18: *v = Text(u->serial, 20); break;
    case 19: *v = Le(u->migration_capacity, 8); break;
    case 20: *v = Le(static_cast<uint32_t>(u->queuing), 1); break;
    case 21: *v = Le(static_cast<uint32_t>(u->durasafe[0]), 1); break;
    case 22: *v = Le(static_cast<uint32_t>(u->durasafe[1]), 2); break;
    case 23: *v = Le(static_cast<uint32_t>(u->durasafe[2]), 2); break;
    case 24: *v = Le(u->luns.empty() ? 1 : u->luns.size(), 2); break;
    case 25: {
      std::vector<uint64_t> luns = u->luns;
      if (luns.empty()) luns.push_back(u->capacity);
      for (uint64_t size : luns) {
        size_t at = v->size();
        v->resize(at + 20, 0);
        (*v)[at + 1] = 0x80;
        emu_bytes::Put64(v->data(), at + 12, size);
      }
      break;
    }
    default: return kNoParam;
  }
  return 0;
}

uint16_t SetUnit(EmuController& c, const ParamRequest& r, Bytes* v) {
  EmuUnit* u = c.Unit(r.index);
  if (u == nullptr) return kNoUnit;
  uint32_t value = static_cast<uint32_t>(emu_bytes::Value(*v));
  switch (r.param) {
    case 13: u->cache_flags = static_cast<int>(value & 0xFF); break;
    case 14: u->auto_verify = static_cast<int>(value & 0xFF); break;
    case 15: u->ignore_ecc = static_cast<int>(value & 0xFF); break;
    case 17: u->name = emu_bytes::TextOf(*v); break;
    case 20: u->queuing = static_cast<int>(value & 0xFF); break;
    case 21: u->durasafe[0] = static_cast<int>(value & 0xFF); break;
    case 22: u->durasafe[1] = static_cast<int>(value & 0xFFFF); break;
    case 23: u->durasafe[2] = static_cast<int>(value & 0xFFFF); break;
    default: return 0x1D2;  // parameter not changeable
  }
  return 0;
}

}  // namespace r3xx
