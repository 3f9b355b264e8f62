/*
 * Finds the loaded controller drivers, ties each SCSI host to a device node, and answers which
 * controllers exist and what family each has. Construction runs in a fixed order: the architecture
 * check, then each driver's major number, nodes and host list, and last the family detection,
 * which reads the node paths recorded before it. The results sit in tables indexed by host number,
 * 0 to 15, which the list and lookup calls read. One driver's failure goes to the last-error
 * record and does not stop the search for the others.
 */
#include "library/os/device_manager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "library/messages/last_error.h"
#include "library/os/byte_order.h"
#include "library/os/expected_size_table.h"
#include "library/os/param_request.h"
#include "library/os/platform.h"

namespace {

// The architecture this library is built for; both flavours are the
// 32-bit product's library.
const char kBuildArch[] = "x86";

// The device name is both the prefix sought in /proc/devices and the stem of the /dev path. The
// driver name is the directory under /proc/scsi and the start of the sysfs stats text.
struct DriverPair {
  const char* device;
  const char* driver;
};
// The third letter of a device name lands at index 7 of its node path, where detectFamily()
// switches on it, so a new device name needs a case there.
const DriverPair kDrivers[] = {
    {"kqe", "dv-xxxx"},
    {"kqa", "dv-R3xx"},
    {"kqn", "dv-nv"},
};

const char kR3xxDriver[] = "dv-R3xx";
const char kSysfsHosts[] = "/sys/class/scsi_host";

// Adds an operating-system error without clearing the record.
void AddOsError(int err) {
  set_last_error(kErrOs, 0, static_cast<uint32_t>(err), 0, 0, nullptr,
                 nullptr);
}

// Adds to the record without clearing it. A caller that wants this error to stand alone calls
// clear_last_error() first.
void AddLibraryError(uint32_t code) {
  set_last_error(kErrLibrary, code, 0, 0, 0, nullptr, nullptr);
}

// Major number of the first /proc/devices entry whose name begins with the
// device name, or 0; -1 with errno when the file cannot be read.
int FindMajor(const char* device_name) {
  std::string content;
  if (platform().ReadFile("/proc/devices", &content) != 0) return -1;
  std::istringstream words(content);
  std::string number, name;
  // Words are taken in pairs, and the two-word headings such as "Character devices:" keep the
  // pairs aligned. The line "250 kqa" gives number "250" and name "kqa", so the result is 250.
  while (words >> number >> name) {
    if (name.compare(0, std::strlen(device_name), device_name) == 0) {
      return static_cast<int>(std::strtol(number.c_str(), nullptr, 10));
    }
  }
  return 0;
}

std::string NodePath(const char* device_name, int node) {
  char path[KQ_DeviceManager::kPathSize];
  std::snprintf(path, sizeof path, "/dev/%s%d", device_name, node);
  return path;
}

// Makes sure the node is a character device (major, minor); 0 or -1.
int EnsureNode(const std::string& path, int major_number, int minor_number) {
  Platform& os = platform();
  const dev_t wanted = makedev(major_number, minor_number);
  const mode_t mode = S_IFCHR | 0600;
  struct stat st;
  if (os.Stat(path.c_str(), &st) != 0) {
    return os.Mknod(path.c_str(), mode, wanted);
  }
  if (S_ISCHR(st.st_mode) &&
      static_cast<int>(major(st.st_rdev)) == major_number &&
      static_cast<int>(minor(st.st_rdev)) == minor_number) {
    return 0;
  }
  // Something else holds the path, such as a regular file or a node with another minor number.
  // mknod fails on an existing path, so it is removed first.
  if (os.Unlink(path.c_str()) != 0) return -1;
  return os.Mknod(path.c_str(), mode, wanted);
}

// True when the host's sysfs stats file names this driver.
bool SysfsHostBelongs(const std::string& entry, const char* driver_name) {
  Platform& os = platform();
  std::string path = std::string(kSysfsHosts) + "/" + entry + "/stats";
  struct stat st;
  if (os.Stat(path.c_str(), &st) != 0) return false;
  int fd = os.Open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  // The seventeenth byte stays zero, so the text is terminated even when all 16 bytes are read.
  char head[17] = {};
  ssize_t got = os.Read(fd, head, 16);
  os.Close(fd);
  if (got < 0) return false;
  if (std::strncmp(head, driver_name, std::strlen(driver_name)) == 0) {
    return true;
  }
  return std::strcmp(driver_name, kR3xxDriver) == 0 &&
         std::strncmp(head, "Driver", 6) == 0;
}

KQ_DeviceManager* g_test_manager = nullptr;

}  // namespace

KQ_DeviceManager::KQ_DeviceManager() {
  // Returning here leaves the members at their in-class defaults: the node table is empty, and no
  // driver or device node has been touched.
  if (!checkRuntimeArch()) {
    state_ = 1;
    return;
  }
  state_ = 0;
  families_known_ = 0;
  count_ = 0;
  std::memset(node_, 0, sizeof node_);
  for (const DriverPair& pair : kDrivers) {
    discoverDriver(pair.device, pair.driver);
  }
  if (count_ == 0) {
    // With no controller found, the errors gathered per driver are dropped and 0x01 stands alone.
    // When at least one was found, they stay in the record.
    clear_last_error();
    AddLibraryError(0x01);
  } else {
    detectFamilies();
  }
}

bool KQ_DeviceManager::checkRuntimeArch() {
  struct utsname name;
  if (platform().Uname(&name) != 0) return false;
  // kBuildArch is "x86", so the second comparison holds and a machine name of "x86_64" gives
  // false, while "i686" gives true.
  return !(std::strncmp(name.machine, "x86_64", 7) == 0 &&
           std::strncmp(kBuildArch, "x86_64", 7) != 0);
}

void KQ_DeviceManager::discoverDriver(const char* device_name,
                                      const char* driver_name) {
  Platform& os = platform();
  const int major_number = FindMajor(device_name);
  if (major_number < 0) {
    AddOsError(errno);
    return;
  }
  if (major_number == 0) {
    AddLibraryError(0x01);
    return;
  }
  // All sixteen nodes are made before any host is known, with the node number as minor number,
  // because assignNode() finds the usable ones by opening them.
  for (int node = 0; node < kSlots; ++node) {
    if (EnsureNode(NodePath(device_name, node), major_number, node) != 0) {
      AddOsError(errno);
      return;
    }
  }
  std::vector<std::string> entries;
  bool sysfs = false;
  std::string proc_dir = std::string("/proc/scsi/") + driver_name;
  if (os.ListDir(proc_dir.c_str(), &entries) != 0) {
    entries.clear();
    if (os.ListDir(kSysfsHosts, &entries) != 0) {
      AddOsError(errno);
      return;
    }
    sysfs = true;
  }
  // One counter serves all hosts of this driver, so no node is given out twice. It starts again at
  // 15 for the next driver, whose nodes have another name.
  int node_counter = kSlots - 1;
  for (const std::string& entry : entries) {
    if (entry.empty() || entry[0] == '.') continue;
    const char* number = entry.c_str();
    if (sysfs) {
      if (entry.size() <= 4 || !SysfsHostBelongs(entry, driver_name)) {
        continue;
      }
      number += 4;  // "host2" names host 2
    }
    const long host = std::strtol(number, nullptr, 10);
    // A host beyond the sixteen slots cannot be addressed by an ID.
    if (host < 0 || host >= kSlots) continue;
    assignNode(device_name, static_cast<int>(host), &node_counter);
  }
}

void KQ_DeviceManager::assignNode(const char* device_name, int host,
                                  int* node_counter) {
  Platform& os = platform();
  bool found = false;
  // Tries nodes downwards until one opens. If only nodes 0 and 1 open and the hosts are listed as
  // 5, then 3, host 5 gets node 1 and host 3 gets node 0. Once the counter is below 0, further
  // hosts get no node.
  while (*node_counter >= 0 && !found) {
    std::string path = NodePath(device_name, *node_counter);
    int fd = os.Open(path.c_str(), O_RDWR);
    if (fd >= 0) {
      os.Close(fd);
      std::snprintf(node_[host], sizeof node_[host], "%s", path.c_str());
      ++count_;
      found = true;
    }
    --*node_counter;
  }
}

int KQ_DeviceManager::detectFamilies() {
  if (count_ == 0) {
    families_known_ = 0;
    clear_last_error();
    AddLibraryError(0x01);
    return -1;
  }
  for (int host = 0; host < kSlots; ++host) {
    if (node_[host][0] == '\0') continue;
    KQ_ObjectId id = KQ_ObjectId::Empty();
    id.bytes[0] = kKindController;
    id.bytes[1] = static_cast<uint8_t>(host);
    family_[host] = detectFamily(id);
  }
  families_known_ = 1;
  return 0;
}

int32_t KQ_DeviceManager::detectFamily(const KQ_ObjectId& controller_id) {
  const char* path = node_[controller_id.bytes[1] & 0x0F];
  // A path shorter than eight characters has no letter at index 7. An empty slot ends here too.
  if (std::strlen(path) < 8) return kFamilyUnknown;
  switch (path[7]) {
    case 'e':
      return kFamilyR100;
    case 'a':
    case 'n': {
      // The request is given this manager explicitly, because during construction device_manager()
      // cannot yet return the static instance, and calling it from within its own initialization
      // is undefined.
      uint8_t value[4] = {};
      // A failed read leaves 0, which maps to no family.
      get_param_on(*this, controller_id.lo(), value, sizeof value,
                   kTableControllerInfo, 14,
                   expected_size(KQ_SizeTableUser::kDetection,
                                 kTableControllerInfo, 14));
      const uint32_t arch = load_le32(value);
      switch (arch) {
        case 4: case 5: return kFamilyR300;
        case 6: case 7: return kFamilyR355VA;
        case 8: return kFamilyR400;
        case 9: return kFamilyArch9;
        default: return kFamilyUnknown;
      }
    }
    default:
      return kFamilyUnknown;
  }
}

int KQ_DeviceManager::listControllerIds(KQ_ShortIdList* list) {
  if (state_ == 1) return record_library_error(0x6A);
  KQ_ShortIdList ids;
  reset_id_list(&ids);
  for (int host = 0; host < kSlots; ++host) {
    if (node_[host][0] == '\0') continue;
    KQ_ObjectId id = KQ_ObjectId::Empty();
    id.bytes[0] = kKindController;
    id.bytes[1] = static_cast<uint8_t>(host);
    append_id(&ids, id);
  }
  // The list is built locally and copied at the end, so a null pointer is accepted. Finding no
  // controllers is a success with an empty list.
  if (list != nullptr) *list = ids;
  return 0;
}

int KQ_DeviceManager::lookupFamily(uint32_t id_lo, uint32_t /*id_hi*/) {
  // Detection normally ran in the constructor. It is still pending here when no controller was
  // found or the manager is unusable, and then each lookup records 0x01 again.
  if (families_known_ == 0) {
    if (detectFamilies() != 0 || families_known_ == 0) return -1;
  }
  return family(id_controller(id_lo));
}

const char* KQ_DeviceManager::nodePath(uint32_t controller) const {
  return controller < kSlots ? node_[controller] : "";
}

KQ_DeviceManager& device_manager() {
  // Checked before the static is reached, so a test that installs its manager first never starts
  // discovery on the real one.
  if (g_test_manager != nullptr) return *g_test_manager;
  static KQ_DeviceManager instance;
  return instance;
}

void set_device_manager_for_testing(KQ_DeviceManager* replacement) {
  // Only the pointer is kept, so the caller must keep the manager alive until it resets this to
  // null.
  g_test_manager = replacement;
}

void start_library() { device_manager(); }

int list_controller_ids(KQ_LibraryContext* /*context*/,
                        KQ_ShortIdList* list) {
  return device_manager().listControllerIds(list);
}

int lookup_controller_family(KQ_LibraryContext* /*context*/, uint32_t id_lo,
                             uint32_t id_hi) {
  return device_manager().lookupFamily(id_lo, id_hi);
}
