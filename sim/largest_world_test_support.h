// For tests: the largest world the rules allow, as far as they bound it.
#ifndef KQ_SIM_LARGEST_WORLD_TEST_SUPPORT_H_
#define KQ_SIM_LARGEST_WORLD_TEST_SUPPORT_H_

#include <climits>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "sim/emu_defaults.h"
#include "sim/example_world.h"
#include "sim/param_row.h"
#include "sim/r3xx_param_handlers.h"
#include "sim/world.h"

namespace largest_world {

// A text of `bytes` bytes that the file holds escaped, six bytes each.
inline std::string Escaped(size_t bytes) { return std::string(bytes, '\x01'); }

constexpr uint64_t kWide = std::numeric_limits<uint64_t>::max();
constexpr uint32_t kWord = std::numeric_limits<uint32_t>::max();
constexpr int kInt = INT_MIN;  // an int with no rule, at its widest

// A unit tree's node at its widest, a member whose drive was taken out.
inline EmuUnitNode Member() {
  EmuUnitNode n;
  n.type = n.stripe = n.status = 255;
  n.port = 255;
  n.progress = 100;
  n.capacity = kWide;
  return n;
}

// Fills the trees of `units` with members that have no drive, to `nodes`
// nodes in all, as evenly as the units share them.
inline void FillTrees(std::vector<EmuUnit>* units, size_t nodes) {
  size_t held = 0;
  for (const EmuUnit& u : *units) held += 1 + u.tree.children.size();
  for (size_t i = 0; held < nodes; i = (i + 1) % units->size(), ++held)
    (*units)[i].tree.children.push_back(Member());
}

/// The largest world the rules allow: every list they count full, every
/// tree at its nodes, every text at its width in bytes written escaped,
/// every number at its widest. Texts no rule bounds hold what the emulator
/// writes there at most (device names, paths, notices; the parameters a
/// table keeps at their sizes, a full capture); the enclosures have no help
/// text.
inline World LargestWorld() {
  using namespace emu_defaults;
  World w = MakeLargeWorld(16, 128, 32);
  w.clock = kWord;
  EmuSystem& sys = w.system;
  sys.char_devices.assign(4096, EmuDeviceMajor{4095, "/dev/vc/0"});
  sys.block_devices.assign(4096, EmuDeviceMajor{4095, "/dev/vc/0"});
  sys.foreign_hosts.assign(1024, EmuForeignHost{0x7FFFFFFF, "othr Driver version: 1.0.0", false});
  sys.missing.assign(1024, "/sys/class/scsi_host");
  sys.nodes.clear();
  for (int n = 0; sys.nodes.size() < 1024; ++n)
    sys.nodes["/dev/kqa" + std::to_string(n)] = EmuNode{"block", 4095, 0xFFFFF, 07777};
  sys.scsi_devices.assign(16 * 32 * 64, EmuScsiDevice{0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF});
  sys.os_notifications.assign(kOsNoticesKept,
                              "/proc/scsi/scsi: scsi remove-single-device 15 0 31 63");
  for (EmuController& c : w.controllers) {
    c.driver_version = Escaped(31);
    EmuIdentity& id = c.identity;
    id.boot_loader = id.firmware = id.bios = id.model = Escaped(16);
    id.pcb = id.achip = id.pchip = Escaped(8);
    id.serial = Escaped(20);
    id.memory = kWord;
    id.features = std::string(16, 'F');
    for (EmuDrive& d : c.drives) {
      d.model = Escaped(40);
      d.serial = Escaped(20);
      d.firmware = Escaped(8);
      d.capacity = d.wwn = kWide;
    }
    for (EmuUnit& u : c.units) {
      u.name = Escaped(21);
      u.serial = Escaped(20);
      u.capacity = u.migration_capacity = kWide;
      u.luns.assign(64, kWide);
    }
    FillTrees(&c.units, 1024);
    EmuBbu& b = c.bbu;
    b.serial = Escaped(20);
    b.firmware = b.boot_loader = Escaped(16);
    b.extra_text = Escaped(32);
    b.install_date = b.last_test_date = Escaped(12);
    c.events.events.assign(kEventQueueCapacity,
                           EmuEvent{kWord, kWord, 0xFFFF, 255, true, Escaped(96), Escaped(96)});
    c.events.next_sequence = kWord;
    c.phys.clear();
    for (int p = 0; p < 128; ++p) c.phys.push_back(EmuPhy{p, 255, 255, 255, 255, kWide});
    c.statistics.ports.clear();
    for (int p = 0; p < 128; ++p) {
      EmuPortStats s;
      s.port = p;
      s.pending = kInt;
      s.samples.assign(kMostPortSamples, EmuSample{kInt, kInt, kWord, kWord, kWord});
      for (EmuAverages* a : {&s.average, &s.extended}) {
        a->iops = a->rate_kbps = a->response_ms = a->queue_depth = kWord;
        for (uint32_t& bin : a->histogram) bin = kWord;
      }
      const EmuLongCommand slow{kWord, kWord, kWord, std::string(32, 'f')};
      s.long_commands.assign(kMostLongCommands, slow);
      s.long_extended = s.long_commands;
      c.statistics.ports.push_back(s);
    }
    c.capture.data = std::string(2 * EmuCapture::kRecordSize * kMostCapturedEvents, 'f');
    c.auto_detect_off.clear();
    for (int p = 0; p < 128; ++p) c.auto_detect_off.push_back(p);
    c.exported_units.clear();
    for (size_t i = 0; i < 128; ++i) {
      EmuUnit u = c.units[i % c.units.size()];
      u.tree.children.clear();
      c.exported_units.push_back(u);
    }
    FillTrees(&c.exported_units, 1024);
    c.enclosures.clear();
    for (int e = 0; e < 64; ++e) {
      EmuEnclosure encl;
      encl.position = e;
      encl.vendor = Escaped(8);
      encl.product = Escaped(16);
      encl.revision = Escaped(4);
      encl.logical_id = std::string(16, 'F');
      encl.elements.assign(64, EmuElement{255, {255, 255, 255, 255}, 127, kInt, false});
      c.enclosures.push_back(encl);
    }
    // The parameters a table keeps as data, at their sizes; more keys up to
    // the limit at the size of a stored parameter's widest number.
    c.params.clear();
    const ParamTable& table = R3xxParams();
    for (size_t r = 0; r < table.count; ++r) {
      const ParamRow& row = table.rows[r];
      if (row.get != nullptr && row.get != r3xx::GetStored) continue;  // from the world
      for (unsigned t = row.first; t <= row.last; ++t)
        c.params[ParamKey(t, row.param)] = Bytes(row.size, 0xFF);
    }
    for (unsigned p = 0; c.params.size() < 256; ++p)
      c.params[ParamKey(0xFFFF, 0xFFFF - p)] = Bytes(8, 0xFF);
  }
  EmuFaults& f = w.faults;
  f.driver_status.assign(256, EmuDriverStatusFault{15, kInt, kInt, 0x7FFFFFFF});
  f.firmware_errors.assign(
      256, EmuFirmwareFault{15, kInt, kInt, kInt, 0xFFFF, Escaped(98), Escaped(98), 0x7FFFFFFF,
                            kInt, 4095});
  f.param_answers.assign(256, EmuParamAnswer{15, kInt, kInt, std::string(2048, 'f'), kInt});
  return w;
}

}  // namespace largest_world

#endif  // KQ_SIM_LARGEST_WORLD_TEST_SUPPORT_H_
