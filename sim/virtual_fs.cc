/*
 * Answers stat, list, read and write calls on a small set of /proc and /sys paths straight from
 * the world's state, with no stored file contents. Classify decides whether a path exists and how
 * it may be used; the calls that take a path go through it first, and the code after it relies on
 * that when it indexes path parts or looks up a controller. Write hands the text to Carry, which
 * changes the list of SCSI devices, and logs the text only on success. That list must stay sorted
 * and free of duplicates, because it is searched by bisection. Failures are returned as errno
 * values.
 */
#include "sim/virtual_fs.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include "core/word_table.h"
#include "sim/emu_defaults.h"
#include "sim/node_binding.h"

namespace {

// Classify accepts no other driver folder under /proc/scsi, and ListDir offers them in this order.
const char* const kDriverNames[] = {"dv-xxxx", "dv-R3xx", "dv-nv"};

// "host12" -> 12; -1 when the name is not of that form.
int HostOf(const std::string& name) {
  if (name.compare(0, 4, "host") != 0 || name.size() == 4) return -1;
  int n = 0;
  for (size_t i = 4; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return -1;
    n = n * 10 + (name[i] - '0');
    // Tested after each digit, so n is at most 100000 before the next multiplication and cannot
    // overflow.
    if (n > 100000) return -1;
  }
  return n;
}

bool ParseNumber(const std::string& s, int* out) {
  // Six digits give at most 999999, which fits an int. On failure *out keeps its old value.
  if (s.empty() || s.size() > 6) return false;
  int n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  *out = n;
  return true;
}

// Splits a path below a prefix into its parts; false when it is not below.
bool Below(const std::string& path, const std::string& prefix,
           std::vector<std::string>* parts) {
  if (path.compare(0, prefix.size(), prefix) != 0) return false;
  // The prefix has to end at a slash or at the end of the path, so "/proc/scsifoo" is not below
  // "/proc/scsi".
  if (path.size() > prefix.size() && path[prefix.size()] != '/') return false;
  parts->clear();
  std::string rest = path.substr(prefix.size());
  size_t i = 0;
  while (i < rest.size()) {
    // Repeated and trailing slashes are skipped, so no part is ever empty:
    // "/sys/class/scsi_host/host1/scan" below its folder gives "host1" and "scan".
    if (rest[i] == '/') {
      ++i;
      continue;
    }
    size_t j = rest.find('/', i);
    if (j == std::string::npos) j = rest.size();
    parts->push_back(rest.substr(i, j - i));
    i = j;
  }
  return true;
}

// "1:0:2:0" -> host 1, target 2, LUN 0.
bool ParseScsiName(const std::string& name, EmuScsiDevice* dev) {
  int h, c, t, l;
  char tail;
  // The extra %c catches anything after the fourth number: "1:0:2:0x" converts five fields and is
  // refused.
  if (std::sscanf(name.c_str(), "%d:%d:%d:%d%c", &h, &c, &t, &l, &tail) != 4) return false;
  if (c != 0) return false;
  *dev = EmuScsiDevice{h, t, l};
  return true;
}

}  // namespace

VirtualFs::Kind VirtualFs::Classify(const std::string& path) const {
  const EmuSystem& sys = world_->system;
  // Asked before the tables, so a path the system calls missing is gone for stat, list, read and
  // write alike.
  if (sys.IsMissing(path)) return kNone;
  // The nodes at fixed paths; the others are found below them.
  struct FixedNode {
    const char* word;
    Kind kind;
  };
  static const FixedNode kFixedNodes[] = {
      {"/proc", kDir},
      {"/sys", kDir},
      {"/proc/scsi", kDir},
      {"/proc/devices", kReadOnly},
      {"/proc/scsi/scsi", kReadWrite},
      {"/sys/class", kDir},
      {"/sys/bus", kDir},
      {"/sys/bus/scsi", kDir},
  };
  if (const FixedNode* node = rowNamed(kFixedNodes, path)) return node->kind;
  std::vector<std::string> parts;
  if (Below(path, "/proc/scsi", &parts) && !parts.empty()) {
    bool known = false;
    for (const char* d : kDriverNames) known = known || parts[0] == d;
    if (!known || !ProcDriverDirExists(*world_, parts[0])) return kNone;
    if (parts.size() == 1) return kDir;
    int host;
    if (parts.size() == 2 && ParseNumber(parts[1], &host)) {
      EmuController* c = world_->Controller(host);
      // A host's file exists only in the folder of its own driver; the same number under another
      // driver is not found.
      if (c != nullptr && c->DriverName() == parts[0]) return kReadOnly;
    }
    return kNone;
  }
  if (Below(path, "/sys/class/scsi_host", &parts)) {
    if (!sys.sysfs) return kNone;
    if (parts.empty()) return kDir;
    int host = HostOf(parts[0]);
    if (host < 0) return kNone;
    const EmuController* c = world_->Controller(host);
    const EmuForeignHost* f = nullptr;
    for (const auto& fh : sys.foreign_hosts)
      if (fh.host == host) f = &fh;
    if (c == nullptr && f == nullptr) return kNone;
    if (parts.size() == 1) return kDir;
    if (parts.size() != 2) return kNone;
    if (parts[1] == "stats") {
      // One of the two is set by now, so f may be used when c is null. A controller wins over a
      // foreign host of the same number.
      bool readable = c != nullptr ? c->stats_readable : f->readable;
      return readable ? kReadOnly : kUnreadable;
    }
    if (parts[1] == "scan") return kWriteOnly;
    return kNone;
  }
  if (Below(path, "/sys/bus/scsi/devices", &parts)) {
    if (!sys.sysfs) return kNone;
    if (parts.empty()) return kDir;
    EmuScsiDevice dev;
    if (!ParseScsiName(parts[0], &dev)) return kNone;
    // Needs the sorted order that AddDevice keeps.
    if (!std::binary_search(sys.scsi_devices.begin(), sys.scsi_devices.end(), dev))
      return kNone;
    if (parts.size() == 1) return kDir;
    if (parts.size() == 2 && parts[1] == "delete") return kWriteOnly;
    return kNone;
  }
  return kNone;
}

int VirtualFs::Stat(const std::string& path, struct stat* st) const {
  Kind k = Classify(path);
  if (k == kNone) return ENOENT;
  std::memset(st, 0, sizeof *st);
  st->st_nlink = 1;
  switch (k) {
    case kDir: st->st_mode = S_IFDIR | 0555; break;
    case kReadWrite: st->st_mode = S_IFREG | 0644; break;
    case kWriteOnly: st->st_mode = S_IFREG | 0200; break;
    // The file exists without any permission bit: stat succeeds on it, while Read answers EACCES.
    case kUnreadable: st->st_mode = S_IFREG | 0000; break;
    default: st->st_mode = S_IFREG | 0444; break;
  }
  return 0;
}

namespace {

// What one folder lists: its path, the parts of it below the folder of the
// row that matched, and where its names go (a name is added only when
// that entry exists).
struct Listed {
  // These are references into ListDir's own variables, so a Listed must not outlive the call it is
  // made for.
  const World& world;
  const std::string& path;
  const std::vector<std::string>& parts;
  std::function<void(const std::string&)> add;
  std::vector<std::string>* names;
};

// The folders of /proc and /sys that list entries of their own: the
// folder itself (`exact`) or a folder `depth` parts below it; first match.
struct Listing {
  const char* folder;
  bool exact;
  size_t depth;
  // A plain function pointer, so the lambdas in the table can capture nothing and get all they
  // need through Listed.
  void (*list)(const Listed&);
};

// An exact row does not fill the parts, so its function must not read them. The depth rows can:
// with depth 1, parts[0] is the driver, host or device folder.
const Listing kListings[] = {
    {"/proc/scsi", true, 0,
     [](const Listed& l) {
       l.add("scsi");
       for (const char* d : kDriverNames) l.add(d);
     }},
    {"/proc/scsi", false, 1,
     [](const Listed& l) {
       for (const auto& c : l.world.controllers)
         if (c.DriverName() == l.parts[0]) l.add(std::to_string(c.host));
     }},
    {"/sys/class/scsi_host", false, 0,
     [](const Listed& l) {
       for (const auto& c : l.world.controllers) l.add("host" + std::to_string(c.host));
       for (const auto& f : l.world.system.foreign_hosts) l.add("host" + std::to_string(f.host));
     }},
    {"/sys/class/scsi_host", false, 1,
     [](const Listed& l) {
       l.add("scan");
       l.add("stats");
     }},
    {"/sys/bus/scsi/devices", false, 0,
     [](const Listed& l) {
       // These names skip the Classify test inside add; they come from the same list that test
       // would search.
       for (const auto& d : l.world.system.scsi_devices)
         l.names->push_back(std::to_string(d.host) + ":0:" + std::to_string(d.target) + ":" +
                            std::to_string(d.lun));
     }},
    {"/sys/bus/scsi/devices", false, 1, [](const Listed& l) { l.add("delete"); }},
    {"/proc", true, 0,
     [](const Listed& l) {
       l.add("devices");
       l.add("scsi");
     }},
};

}  // namespace

int VirtualFs::ListDir(const std::string& path, std::vector<std::string>* names) const {
  Kind k = Classify(path);
  if (k == kNone) return ENOENT;
  if (k != kDir) return ENOTDIR;
  // A folder that matches no row, such as /sys, lists just these two.
  names->assign({".", ".."});
  std::vector<std::string> parts;
  for (const Listing& row : kListings) {
    const bool matches = row.exact ? path == row.folder
                                   : Below(path, row.folder, &parts) && parts.size() == row.depth;
    if (!matches) continue;
    row.list(Listed{*world_, path, parts,
                    [&](const std::string& name) {
                      // This test lets the rows offer names freely: a driver without a folder, or
                      // a file the system calls missing, drops out here.
                      if (Classify(path + "/" + name) != kNone) names->push_back(name);
                    },
                    names});
    break;
  }
  return 0;
}

std::string VirtualFs::ProcScsiText() const {
  std::string text = "Attached devices:\n";
  char line[160];
  // The target is printed twice, as the Id and in the model name: device 1:0:2:0 shows "scsi1",
  // "Id: 02" and "Logical Disk 2".
  for (const auto& d : world_->system.scsi_devices) {
    std::snprintf(line, sizeof line,
                  "Host: scsi%d Channel: 00 Id: %02d Lun: %02d\n"
                  "  Vendor: KQ       Model: Logical Disk %-2d Rev: 1.00\n"
                  "  Type:   Direct-Access                    ANSI  SCSI revision: 05\n",
                  d.host, d.target, d.lun, d.target);
    text += line;
  }
  return text;
}

int VirtualFs::Read(const std::string& path, std::string* text) const {
  Kind k = Classify(path);
  if (k == kNone) return ENOENT;
  if (k == kDir) return EISDIR;
  // The node exists but cannot be read, hence EACCES and not ENOENT. On these early returns *text
  // is left as it was.
  if (k == kWriteOnly || k == kUnreadable) return EACCES;
  text->clear();
  const EmuSystem& sys = world_->system;
  if (path == "/proc/devices") {
    char line[96];
    *text = "Character devices:\n";
    for (const auto& d : sys.char_devices) {
      std::snprintf(line, sizeof line, "%3d %s\n", d.major, d.name.c_str());
      *text += line;
    }
    *text += "\nBlock devices:\n";
    for (const auto& d : sys.block_devices) {
      std::snprintf(line, sizeof line, "%3d %s\n", d.major, d.name.c_str());
      *text += line;
    }
    return 0;
  }
  // Must come before the test for paths below /proc/scsi: this path has a single part there, and
  // that branch reads parts[1].
  if (path == "/proc/scsi/scsi") {
    *text = ProcScsiText();
    return 0;
  }
  std::vector<std::string> parts;
  if (Below(path, "/proc/scsi", &parts)) {
    int host = 0;
    ParseNumber(parts[1], &host);
    // Not null: Classify returned a readable kind only after finding this controller under this
    // driver.
    const EmuController* c = world_->Controller(host);
    *text = c->identity.model + " host adapter on SCSI host " + std::to_string(host) +
            "\nDriver version: " + c->driver_version + "\n";
    return 0;
  }
  if (Below(path, "/sys/class/scsi_host", &parts)) {
    int host = HostOf(parts[0]);
    if (const EmuController* c = world_->Controller(host)) {
      *text = StatsText(*c);
      return 0;
    }
    // No controller has the number, so Classify must have found a foreign host; as there, the last
    // match counts.
    for (const auto& f : sys.foreign_hosts)
      if (f.host == host) *text = f.stats;
    return 0;
  }
  return ENOENT;
}

int VirtualFs::CanWrite(const std::string& path) const {
  Kind k = Classify(path);
  if (k == kNone) return ENOENT;
  if (k == kDir) return EISDIR;
  return (k == kReadWrite || k == kWriteOnly) ? 0 : EACCES;
}

void VirtualFs::AddDevice(int host, int target, int lun) {
  auto& devs = world_->system.scsi_devices;
  EmuScsiDevice d{host, target, lun};
  auto it = std::lower_bound(devs.begin(), devs.end(), d);
  // The insertion point keeps the list sorted. Adding a device that is already there changes
  // nothing and is no error.
  if (it == devs.end() || !(*it == d)) devs.insert(it, d);
}

bool VirtualFs::RemoveDevice(int host, int target, int lun) {
  auto& devs = world_->system.scsi_devices;
  EmuScsiDevice d{host, target, lun};
  auto it = std::lower_bound(devs.begin(), devs.end(), d);
  if (it == devs.end() || !(*it == d)) return false;
  devs.erase(it);
  return true;
}

int VirtualFs::Write(const std::string& path, const std::string& text) {
  int err = Carry(path, text);
  if (err != 0) return err;
  // A log: the newest notices are kept, however many the commands make.
  std::vector<std::string>& notices = world_->system.os_notifications;
  // Makes room for one more: were the limit 3, the notices a, b, c would lose a here, and the push
  // below would leave b, c and the new one.
  if (notices.size() >= emu_defaults::kOsNoticesKept)
    notices.erase(notices.begin(),
                  notices.end() - static_cast<long>(emu_defaults::kOsNoticesKept - 1));
  notices.push_back(path + ": " + text);
  return 0;
}

int VirtualFs::Carry(const std::string& path, const std::string& text) {
  // Past this check the path is the SCSI command file, a host's scan file or a device's delete
  // file, so parts[0] exists in the branches below.
  int err = CanWrite(path);
  if (err != 0) return err;
  std::vector<std::string> parts;
  if (path == "/proc/scsi/scsi") {
    int h, c, t, l;
    char verb[32];
    // The width 31 leaves room in verb for the terminator. "scsi add-single-device 1 0 2 0" names
    // host 1, channel 0, target 2, LUN 0; a channel other than 0 is refused.
    if (std::sscanf(text.c_str(), "scsi %31s %d %d %d %d", verb, &h, &c, &t, &l) != 5 || c != 0)
      return EINVAL;
    if (world_->Controller(h) == nullptr) return ENXIO;
    if (std::strcmp(verb, "add-single-device") == 0) {
      AddDevice(h, t, l);
      return 0;
    }
    if (std::strcmp(verb, "remove-single-device") == 0)
      return RemoveDevice(h, t, l) ? 0 : ENXIO;
    return EINVAL;
  }
  if (Below(path, "/sys/class/scsi_host", &parts)) {
    int c, t, l;
    // Channel, target and LUN must all be numbers, so the wildcard form "- - -" gives EINVAL.
    if (std::sscanf(text.c_str(), "%d %d %d", &c, &t, &l) != 3 || c != 0) return EINVAL;
    int host = HostOf(parts[0]);
    // A foreign host has a scan file too, but with no controller behind it the write ends in
    // ENXIO.
    if (world_->Controller(host) == nullptr) return ENXIO;
    AddDevice(host, t, l);
    return 0;
  }
  if (Below(path, "/sys/bus/scsi/devices", &parts)) {
    EmuScsiDevice d;
    // The results here and of RemoveDevice are not needed: Classify has already parsed this name
    // and found the device in the list.
    ParseScsiName(parts[0], &d);
    // Only the first character counts, so "1" with a newline after it works as well.
    if (text.empty() || text[0] != '1') return EINVAL;
    RemoveDevice(d.host, d.target, d.lun);
    return 0;
  }
  return EACCES;
}
