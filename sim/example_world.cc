#include "sim/example_world.h"

#include <cstdio>
#include <string>

#include "sim/emu_bytes.h"
#include "sim/emu_defaults.h"
#include "sim/drive_placement.h"

namespace {

constexpr uint64_t kDriveBlocks = 488397168;  // a 250 GB drive

// A drive for a port, placed as a drive inserted there would be.
EmuDrive MakeDrive(EmuController* c, int port) {
  EmuDrive d;
  d.port = port;
  d.status = c->IsR100() ? emu_defaults::kR100DriveOk : emu_defaults::kR3xxDriveOk;
  d.capacity = kDriveBlocks;
  d.model = "KQD250-S" + std::to_string(port % 3);
  char serial[40];
  std::snprintf(serial, sizeof serial, "KQS%02d%02d%04d", c->host, port, 1000 + port * 7);
  d.serial = serial;
  d.firmware = "FW3.AA" + std::to_string(port % 10);
  d.power_on_hours = 1200 + port * 10;
  d.temperature = 30 + port % 5;
  d.wwn = 0x5000C50000000000ULL + static_cast<uint64_t>(c->host) * 0x100 + port;
  PlaceDrive(c, &d);  // the worlds made here have room for every drive
  return d;
}

EmuUnitNode DriveNode(int port) {
  EmuUnitNode n;
  n.type = 12;
  n.port = port;
  n.capacity = kDriveBlocks;
  return n;
}

EmuUnitNode Group(int type, const std::vector<int>& ports, size_t from, size_t n,
                  int stripe) {
  EmuUnitNode g;
  g.type = type;
  g.stripe = stripe;
  for (size_t i = from; i < from + n && i < ports.size(); ++i)
    g.children.push_back(DriveNode(ports[i]));
  return g;
}

void AddDrives(EmuController* c, int count) {
  for (int p = 0; p < count; ++p) c->drives.push_back(MakeDrive(c, p));
}

void Put(EmuController* c, unsigned table, unsigned param, uint64_t value, size_t size) {
  c->params[ParamKey(table, param)] = emu_bytes::Le(value, size);
}

// Plain-data settings a controller leaves the factory with.
void SeedSettings(EmuController* c) {
  if (c->arch_id == 3) {
    Put(c, 0x405, 3, 25, 1);  // task rate 4: the pair 25, 35
    Put(c, 0x405, 4, 35, 1);
    return;
  }
  Put(c, 0x403, 7, 1, 1);      // drives spun up at once
  Put(c, 0x403, 8, 6, 1);      // stagger time
  Put(c, 0x403, 15, 8192, 2);  // log size
  Put(c, 0x403, 28, 0xFF, 1);  // auto-rebuild of all kinds
  Put(c, 0x403, 39, 32, 2);    // maximum units
  Put(c, 0x403, 40, 32, 2);    // maximum drives per unit
  Put(c, 0x403, 41, 32, 2);    // maximum active units
  Put(c, 0x840C, 3, 2, 1);     // rebuild and verify schedules off
  Put(c, 0x840C, 4, 2, 1);
  for (unsigned slot = 0; slot < 7; ++slot) {
    // A start above 10065 minutes marks an unused slot.
    Put(c, 0x8410 + slot, 2, 0xFFFF, 2);
    Put(c, 0x8410 + slot, 3, 0xFFFF, 4);
    Put(c, 0x8410 + slot, 4, 0xFFFF, 4);
  }
}

EmuController Base(int host, const std::string& driver, int arch,
                   const std::string& model, int ports) {
  EmuController c;
  c.host = host;
  c.driver = driver;
  c.arch_id = arch;
  c.port_count = ports;
  c.identity.model = model;
  char serial[24];
  std::snprintf(serial, sizeof serial, "KQC%07d", 4200100 + host);
  c.identity.serial = serial;
  c.identity.memory = arch == 3 ? 32u << 20 : 224u << 20;
  c.identity.boot_loader = arch == 3 ? "BE7X 1.08.00.005" : "BL9X 1.08.00.016";
  c.identity.firmware = arch == 3 ? "FE7X 1.05.00.068" : "FE9X 4.06.00.004";
  c.identity.bios = arch == 3 ? "BE7X 1.08.00.045" : "BE9X 4.05.00.015";
  c.identity.pcb = arch == 3 ? "Rev3" : "Rev 032";
  c.identity.achip = arch == 3 ? "3.20" : "1.90";
  c.identity.pchip = arch == 3 ? "1.30-66" : "1.60";
  // Byte 0 bit 0x02: RAID 6 supported, on the newer families.
  c.identity.features = arch >= 6 ? "0200000000000000" : "0000000000000000";
  c.driver_version = arch == 3 ? "1.02.00.037" : "2.26.02.012";
  // Both logs end their lines the firmware's way, with CR LF.
  c.diagnostic_log = "Controller self-check passed\r\nPorts: " + std::to_string(ports) +
                     "\r\nCache memory test passed\r\n";
  if (arch != 3) c.error_log = "E0001 Power-on reset\r\nE0002 Drive link up\r\n";
  SeedSettings(&c);
  return c;
}

// The R100 family sizes a unit below its drives, as its unit creation
// does: 2048 blocks of each drive stay the firmware's, and a striped unit
// ends on a whole stripe across its data drives (flat units only).
void SizeAsR100(EmuUnit* u, int stripe_code) {
  const uint64_t c = kDriveBlocks - 2048;
  const uint64_t n = u->tree.children.size();
  uint64_t member = c, total = c;
  if (u->type == 0 || u->type == 5) {
    const uint64_t data = u->type == 0 ? n : n - 1;
    total = c * data;
    total -= total % (data << stripe_code);
    member = total / data;
  }
  for (auto& leaf : u->tree.children) leaf.capacity = member;
  u->capacity = u->tree.capacity = total;
}

// An enclosure at position 0 with empty slots: SES (twelve bays) or
// SAF-TE (eight); the drives added after it fill them.
void AddEnclosure(EmuController* c, bool ses) {
  EmuEnclosure e;
  e.position = 0;
  e.protocol = ses ? "ses" : "safte";
  e.vendor = ses ? "KQENCL" : "OXIN";
  e.product = ses ? "KQ-SAS-12BAY" : "KQ-SATA-8BAY";
  e.revision = "0102";
  e.serial = "KQE00" + std::to_string(c->host) + "7731";
  e.logical_id = "500050e0000e0" + std::to_string(c->host) + "00";
  if (ses) e.help_text = "Twelve-bay SAS enclosure, two fans, two power supplies.";
  const int slots = ses ? 12 : 8;
  c->enclosure_protocol = ses ? 1 : 0;
  e.elements.push_back(EmuElement{0x0E, {1, 0, 0, 0}, -1, 0});
  for (int s = 0; s < slots; ++s) e.elements.push_back(EmuElement{1, {5, 0, 0, 0}, -1, 0});
  for (int f = 0; f < 2; ++f) e.elements.push_back(EmuElement{3, {1, 0, 0x6E, 0x23}, -1, 0});
  for (int p = 0; p < 2; ++p) e.elements.push_back(EmuElement{2, {1, 0, 0, 0x20}, -1, 0});
  for (int t = 0; t < 2; ++t) e.elements.push_back(EmuElement{4, {1, 0, 52 + t, 0}, -1, 0});
  e.elements.push_back(EmuElement{6, {1, 0, 0, 0}, -1, 0});
  c->enclosures.push_back(e);
}

}  // namespace

EmuUnit MakeUnit(EmuController* c, int number, int type,
                 const std::vector<int>& ports, int stripe_code) {
  EmuUnit u;
  u.number = number;
  u.type = type;
  char serial[24];
  std::snprintf(serial, sizeof serial, "KQU%02d%02d%08X", c->host, number,
                0x3A5B0000u + static_cast<unsigned>(c->host * 64 + number));
  u.serial = serial;
  size_t n = ports.size();
  uint64_t drives_worth = 0;
  switch (type) {
    case 0:
      u.tree = Group(0, ports, 0, n, stripe_code);
      drives_worth = n;
      break;
    case 1:
    case 2:
      u.tree = Group(2, ports, 0, n, 0);
      drives_worth = 1;
      break;
    case 5:
      u.tree = Group(5, ports, 0, n, stripe_code);
      drives_worth = n - 1;
      break;
    case 7:
      u.tree = Group(7, ports, 0, n, stripe_code);
      drives_worth = n - 2;
      break;
    case 6:  // RAID 10: mirrored pairs under a stripe
      u.tree.type = 0;
      u.tree.stripe = stripe_code;
      for (size_t i = 0; i + 1 < n; i += 2) u.tree.children.push_back(Group(2, ports, i, 2, 0));
      drives_worth = n / 2;
      break;
    case 8: {  // RAID 50: RAID 5 groups of three under a stripe
      u.tree.type = 0;
      u.tree.stripe = stripe_code;
      size_t groups = n / 3;
      for (size_t g = 0; g < groups; ++g)
        u.tree.children.push_back(Group(5, ports, g * 3, 3, stripe_code));
      drives_worth = groups * 2;
      break;
    }
    default:  // single drive, CBOD, spare, JBOD
      u.tree = DriveNode(ports.empty() ? 0 : ports[0]);
      u.tree.type = type;
      drives_worth = 1;
      break;
  }
  u.capacity = drives_worth * kDriveBlocks;
  u.tree.capacity = u.capacity;
  for (int p : ports)
    if (EmuDrive* d = c->Drive(p)) d->unit = number;
  return u;
}

World MakeLargeWorld(int controllers, int drives, int units) {
  World w;
  w.system.char_devices = {{1, "mem"}, {4, "/dev/vc/0"}, {4, "tty"},
                           {5, "/dev/tty"}, {10, "misc"},
                           {emu_defaults::kMajorKqe, "kqe"},
                           {emu_defaults::kMajorKqa, "kqa"},
                           {emu_defaults::kMajorKqn, "kqn"},
                           {254, "pcmcia"}};
  w.system.block_devices = {{8, "sd"}, {9, "md"}};
  for (int host = 0; host < controllers; ++host) {
    EmuController c = Base(host, host % 2 ? "kqn" : "kqa", 4 + 2 * (host % 3),
                           "R369VC-16ML", drives);
    // The newest family shows every port's phy: each drive sits directly
    // on a phy of its own.
    if (c.arch_id == 8)
      for (int p = 0; p < drives; ++p)
        c.phys.push_back(EmuPhy{p, 3, 2, 0, 1,
                                0x500050E200000000ULL + static_cast<uint64_t>(host) * 0x100 + p});
    AddDrives(&c, drives);
    for (int u = 0; u < units && 4 * u + 3 < drives; ++u)
      c.units.push_back(MakeUnit(&c, u, 5, {4 * u, 4 * u + 1, 4 * u + 2, 4 * u + 3}, 7));
    c.bbu.present = true;
    w.controllers.push_back(c);
  }
  return w;
}

World MakeExampleWorld() {
  World w = MakeLargeWorld(0, 0, 0);

  EmuController r300 = Base(0, "kqa", 4, "R300-8LP", 8);
  AddDrives(&r300, 6);
  r300.units.push_back(MakeUnit(&r300, 0, 5, {0, 1, 2}, 7));
  r300.units.push_back(MakeUnit(&r300, 1, 2, {3, 4}, 0));
  r300.units.push_back(MakeUnit(&r300, 5, 13, {5}, 0));
  r300.units.back().flags = 6;  // a spare is complete but not exported
  r300.bbu.present = true;
  r300.bbu.serial = "BBU0100042";
  r300.bbu.firmware = "BBU 3.10.00.004";
  r300.bbu.boot_loader = "BBU 1.00.00.003";
  r300.bbu.install_date = "15-Mar-2007";
  r300.bbu.last_test_date = "02-Apr-2007";
  r300.bbu.backup_hours = 72;

  EmuController r355 = Base(1, "kqa", 6, "R355VA-12ML", 12);
  for (int p = 0; p < 12; ++p) r355.phys.push_back(EmuPhy{p, 3, 2, 0, p < 10 ? 1 : 0,
                                                          0x500050E000000000ULL + p});
  AddEnclosure(&r355, false);  // SAF-TE
  AddDrives(&r355, 10);
  r355.units.push_back(MakeUnit(&r355, 0, 6, {0, 1, 2, 3}, 7));
  r355.units.push_back(MakeUnit(&r355, 1, 0, {4, 5}, 5));
  r355.units.push_back(MakeUnit(&r355, 2, 7, {6, 7, 8, 9}, 7));
  r355.bbu = r300.bbu;
  r355.bbu.serial = "BBU0100043";

  EmuController r369 = Base(2, "kqn", 8, "R369VC-16ML", 16);
  for (int p = 0; p < 8; ++p) r369.phys.push_back(EmuPhy{p, 3, 2, 0, 2,
                                                         0x500050E100000000ULL + p});
  AddEnclosure(&r369, true);  // SES
  AddDrives(&r369, 9);
  r369.units.push_back(MakeUnit(&r369, 0, 8, {0, 1, 2, 3, 4, 5}, 7));
  r369.units.push_back(MakeUnit(&r369, 1, 5, {6, 7, 8}, 6));
  r369.bbu = r300.bbu;
  r369.bbu.serial = "BBU0100044";

  EmuController r100 = Base(3, "kqe", 3, "R100-4LP", 4);
  AddDrives(&r100, 4);
  r100.units.push_back(MakeUnit(&r100, 0, 1, {0, 1}, 0));
  r100.units.push_back(MakeUnit(&r100, 1, 0, {2, 3}, 5));
  SizeAsR100(&r100.units[0], 0);
  SizeAsR100(&r100.units[1], 5);

  w.controllers = {r300, r355, r369, r100};
  // The units exported at boot are known to the SCSI layer.
  for (const auto& c : w.controllers)
    for (const auto& u : c.units)
      if (u.flags & 1) w.system.scsi_devices.push_back(EmuScsiDevice{c.host, u.number, 0});
  return w;
}
