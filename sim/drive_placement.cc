#include "sim/drive_placement.h"

namespace {

constexpr int kOutside = 0xFF;   // enclosure_position of a drive outside one
constexpr int kSataDirect = 1, kSasDirect = 3, kSasInEnclosure = 7;
constexpr int kPhySata = 1, kPhySas = 2, kPhyEnclosure = 3, kPhyEnclosureError = 4;

bool SlotFree(const EmuController& c, const EmuEnclosure& e, const EmuElement& slot,
              int number) {
  if (slot.port >= 0) return false;
  for (const EmuDrive& d : c.drives) {
    if (d.enclosure_position == e.position && d.slot == number) return false;
  }
  return true;
}

// The phy a drive can sit on alone: one the library reaches, with no
// enclosure and no drive outside an enclosure on it.
bool PhyFree(const EmuController& c, const EmuPhy& p) {
  if (p.number >= static_cast<int>(c.phys.size())) return false;
  if (p.device_type == kPhyEnclosure || p.device_type == kPhyEnclosureError) return false;
  for (const EmuDrive& d : c.drives) {
    if (d.enclosure_position == kOutside && d.phy == p.number) return false;
  }
  return true;
}

void IntoSlot(EmuEnclosure* e, EmuElement* slot, int number, EmuDrive* d) {
  slot->port = d->port;
  slot->status[0] = (slot->status[0] & 0xF0) | 1;  // OK: a device is in it
  d->attachment = kSasInEnclosure;
  d->enclosure_position = e->position;
  d->slot = number;
}

// The port's own phy when it is free, else the lowest free one, or null.
EmuPhy* FreePhy(EmuController* c, int own) {
  EmuPhy* lowest = nullptr;
  for (EmuPhy& p : c->phys) {
    if (!PhyFree(*c, p)) continue;
    if (p.number == own) return &p;
    if (lowest == nullptr || p.number < lowest->number) lowest = &p;
  }
  return lowest;
}

void OntoPhy(EmuPhy* p, EmuDrive* d) {
  d->phy = p->number;
  if (p->device_type == kPhySas) d->attachment = kSasDirect;
  else if (p->device_type == kPhySata) d->attachment = kSataDirect;
  else p->device_type = d->attachment == kSasDirect ? kPhySas : kPhySata;
}

// A free slot: the one numbered `wanted` only, or any when it is -1.
bool FreeSlot(EmuController* c, int wanted, EmuDrive* d) {
  for (EmuEnclosure& e : c->enclosures) {
    if (e.position < 0 || e.position > 15) continue;  // beyond the drive table's reach
    int number = 0;
    for (EmuElement& el : e.elements) {
      if (!IsSlotType(el.type)) continue;
      if ((wanted < 0 || number == wanted) && number < 128 && SlotFree(*c, e, el, number)) {
        IntoSlot(&e, &el, number, d);
        return true;
      }
      ++number;
    }
  }
  return false;
}

}  // namespace

bool PlaceDrive(EmuController* c, EmuDrive* d) {
  if (c->phys.empty()) return true;
  const int own = d->port % static_cast<int>(c->phys.size());
  const int before = d->phy;
  d->phy = own;
  if (FreeSlot(c, d->port, d)) return true;
  if (EmuPhy* p = FreePhy(c, own)) {
    OntoPhy(p, d);
    return true;
  }
  if (FreeSlot(c, -1, d)) return true;
  d->phy = before;
  return false;
}
