/*
 * Reads and writes the parameters that come from the controller model: identity, drive and unit
 * summaries, phys and the enclosure protocol. Each handler replaces the value wholesale on a
 * successful read, or takes the new setting from it on a write, and returns 0 or a firmware error
 * code. Nothing is cached, so a read reflects the model as it is at that moment.
 */
#include <cstdint>

#include "sim/emu_bytes.h"
#include "sim/r3xx_param_handlers.h"

namespace r3xx {

using emu_bytes::Le;
using emu_bytes::Text;

// Firmware error codes of the parameter tables.
constexpr uint16_t kNoParam = 0x10C;

uint16_t GetIdentity(EmuController& c, const ParamRequest& r, Bytes* v) {
  const EmuIdentity& id = c.identity;
  switch (r.param) {
    case 2: *v = Text(id.boot_loader, 16); break;
    case 3: *v = Text(id.firmware, 16); break;
    case 4: *v = Text(id.bios, 16); break;
    case 5: *v = Text(id.pcb, 8); break;
    case 6: *v = Text(id.achip, 8); break;
    case 7: *v = Text(id.pchip, 8); break;
    case 8: *v = Text(id.model, 16); break;
    case 9: *v = Text(id.serial, 20); break;
    case 10: *v = Le(id.memory, 4); break;
    case 14: *v = Le(static_cast<uint32_t>(c.arch_id), 4); break;
    case 21:
      // Feature text that does not parse as hex still succeeds, with an empty value.
      if (!emu_bytes::FromHex(id.features, v)) v->clear();
      break;
    default: return kNoParam;
  }
  return 0;
}

uint16_t SetSerial(EmuController& c, const ParamRequest&, Bytes* v) {
  c.identity.serial = emu_bytes::TextOf(*v);
  return 0;
}

// Parameter 2 counts the present drives; any other number gets the status map, so the table rows
// must restrict what arrives here.
uint16_t DriveSummary(EmuController& c, const ParamRequest& r, Bytes* v, size_t ports) {
  if (r.param == 2) {
    unsigned n = 0;
    for (const auto& d : c.drives) n += d.present ? 1 : 0;
    *v = Le(n, 2);
    return 0;
  }
  // Parameter 3: one status byte per port, 0 when no drive is there.
  v->assign(ports, 0);
  // Drives with a port outside the map are left out here, though parameter 2 still counts them. If
  // two present drives share a port, the later one's status stays.
  for (const auto& d : c.drives)
    if (d.present && d.port >= 0 && static_cast<size_t>(d.port) < ports)
      (*v)[static_cast<size_t>(d.port)] = static_cast<uint8_t>(d.status);
  return 0;
}

uint16_t GetDriveSummary(EmuController& c, const ParamRequest& r, Bytes* v) {
  // The 128 has to agree with the size in the table row for parameter 3.
  return DriveSummary(c, r, v, 128);
}

// Units 0 and 5 give a count of 2 and a map with bytes 0 and 5 set to 1. The map has room for
// numbers 0 to 31, while the count includes every unit.
uint16_t GetUnitSummary(EmuController& c, const ParamRequest& r, Bytes* v) {
  if (r.param == 2) {
    *v = Le(c.units.size(), 2);
    return 0;
  }
  v->assign(32, 0);
  for (const auto& u : c.units)
    if (u.number >= 0 && u.number < 32) (*v)[static_cast<size_t>(u.number)] = 1;
  return 0;
}

uint16_t GetPortCount(EmuController& c, const ParamRequest&, Bytes* v) {
  *v = Le(static_cast<uint32_t>(c.port_count), 1);
  return 0;
}

uint16_t GetPhyCount(EmuController& c, const ParamRequest&, Bytes* v) {
  *v = Le(c.phys.size(), 1);
  return 0;
}

namespace {
// Searches by phy number, not by place in the list. The pointer leads into c.phys itself, which is
// how SetPhy changes the model; it must not be kept across changes to that list.
EmuPhy* PhyOf(EmuController& c, int number) {
  for (auto& p : c.phys)
    if (p.number == number) return &p;
  return nullptr;
}
}  // namespace

uint16_t GetPhy(EmuController& c, const ParamRequest& r, Bytes* v) {
  EmuPhy* p = PhyOf(c, r.index);
  if (p == nullptr) return kNoParam;
  switch (r.param) {
    case 2: *v = Le(static_cast<uint32_t>(p->speeds_supported), 1); break;
    case 3: *v = Le(static_cast<uint32_t>(p->speed), 1); break;
    case 4: *v = Le(static_cast<uint32_t>(p->speed_limit), 1); break;
    case 5: *v = Le(static_cast<uint32_t>(p->device_type), 1); break;
    // The address is built by Be64, unlike the other phy values, which go through Le.
    case 6: *v = emu_bytes::Be64(p->sas_address); break;
    default: return kNoParam;
  }
  return 0;
}

uint16_t SetPhy(EmuController& c, const ParamRequest& r, Bytes* v) {
  EmuPhy* p = PhyOf(c, r.index);
  if (p == nullptr) return kNoParam;
  // The parameter number is not checked because the table names this setter for parameter 4 alone.
  // Another row using it would overwrite the speed limit.
  p->speed_limit = (*v)[0];
  return 0;
}

uint16_t GetEnclosureProtocol(EmuController& c, const ParamRequest&, Bytes* v) {
  *v = Le(static_cast<uint32_t>(c.enclosure_protocol), 1);
  return 0;
}

uint16_t SetEnclosureProtocol(EmuController& c, const ParamRequest&, Bytes* v) {
  // The pass-through reads this field on each command, so a change alters at once which targets
  // exist: 0 means SAF-TE at target 64, other values SES from target 64 up.
  c.enclosure_protocol = (*v)[0];
  return 0;
}

// Several LUNs: kind 1; one LUN: kind 2; positions without SES: 0.
uint16_t GetEnclosureTargetKinds(EmuController& c, const ParamRequest&, Bytes* v) {
  v->assign(32, 0);
  for (const EmuEnclosure& e : c.enclosures) {
    // The range check protects the 32-byte map. An enclosure with luns 0 gets kind 2, in line with
    // the pass-through, which lets it answer LUN 0.
    if (e.protocol == "ses" && e.position >= 0 && e.position < 32) {
      (*v)[static_cast<size_t>(e.position)] = e.luns > 1 ? 1 : 2;
    }
  }
  return 0;
}

}  // namespace r3xx
