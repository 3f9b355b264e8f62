// Tests only: a platform with one R300-family controller on host 0 whose
// firmware answers GET_PARAM and SET_PARAM from a table of values, the
// ATA pass-through and the driver's compatibility request.
#ifndef KQ_LIBRARY_BACKEND_R300_FAKE_R300_PLATFORM_H_
#define KQ_LIBRARY_BACKEND_R300_FAKE_R300_PLATFORM_H_

#include <sys/sysmacros.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "library/os/device_manager.h"
#include "library/os/platform.h"

/// One descriptor of a test unit tree.
struct FakeDescriptor {
  // Written to byte 0 of the raw descriptor. SetUnit does not work it out from the list, so the
  // test must keep it in step with the descriptors it adds; subunit_count is separate and goes to
  // byte 18.
  uint8_t children = 0;
  uint8_t type = 12;
  uint8_t port = 0;
  uint8_t status = 0xFF;
  uint16_t progress = 0;
  uint32_t capacity = 0;
  uint8_t subunit_count = 0;
  uint8_t flags = 0x80;
};

// Requests arrive at Ioctl, which picks the handler; parameter reads and writes go on to Param,
// which works on params_. A test sets values, calls Install, runs the code and then looks at the
// recorded requests.
class FakeR300Platform : public Platform {
 public:
  // Shared by the /proc/devices text in Open and the device number in Stat, so the two agree.
  static constexpr int kMajor = 250;

  explicit FakeR300Platform(uint32_t arch_id = 4) {
    SetU32(0x402, 14, arch_id);
    // SetUnit and SetPort write into these two maps without a null check, so they must exist
    // first. Units must stay below 32 and ports below 128.
    SetBytes(3, 3, std::vector<uint8_t>(32, 0));
    SetBytes(2, 3, std::vector<uint8_t>(128, 0));
  }

  /// Installs this platform and a device manager discovered on it.
  void Install() {
    // The platform goes in first, because the new manager discovers its devices through it.
    set_platform_for_testing(this);
    manager_.reset(new KQ_DeviceManager());
    set_device_manager_for_testing(manager_.get());
  }
  ~FakeR300Platform() override {
    // Members are destroyed after this body, so the global pointer is cleared while the manager
    // still exists.
    set_device_manager_for_testing(nullptr);
    set_platform_for_testing(nullptr);
  }

  void SetBytes(uint32_t table, uint32_t param, std::vector<uint8_t> v) {
    params_[{table, param}] = std::move(v);
  }
  // Stores the value low byte first: 3 with size 2 becomes 3, 0. The size may be at most 8, the
  // width of the value.
  void SetU32(uint32_t table, uint32_t param, uint64_t value, int size = 4) {
    std::vector<uint8_t> v(size);
    for (int i = 0; i < size; ++i) v[i] = static_cast<uint8_t>(value >> 8 * i);
    SetBytes(table, param, v);
  }
  void Remove(uint32_t table, uint32_t param) {
    params_.erase({table, param});
  }
  // Points at the stored value itself, so a change through it shows in the next answer. The
  // pointer stays good until Remove drops the entry.
  std::vector<uint8_t>* Value(uint32_t table, uint32_t param) {
    auto it = params_.find({table, param});
    return it == params_.end() ? nullptr : &it->second;
  }

  /// A unit: present, its descriptor list (count, size 20, descriptors).
  void SetUnit(uint32_t unit, const std::vector<FakeDescriptor>& list,
               uint64_t capacity = 0) {
    (*Value(3, 3))[unit] = 1;
    std::vector<uint8_t> raw;
    for (const FakeDescriptor& d : list) {
      // Bytes not set below stay 0. The size of 20 must match the one given in parameter 10.
      uint8_t b[20] = {};
      b[0] = d.children;
      b[1] = d.type;
      b[3] = d.port;
      b[5] = d.status;
      b[6] = d.progress & 0xFF;
      b[7] = d.progress >> 8;
      for (int i = 0; i < 4; ++i) b[12 + i] = d.capacity >> 8 * i & 0xFF;
      b[18] = d.subunit_count;
      b[19] = d.flags;
      raw.insert(raw.end(), b, b + 20);
    }
    SetU32(0x300 + unit, 9, static_cast<uint32_t>(list.size()), 2);
    SetU32(0x300 + unit, 10, 20, 1);
    SetBytes(0x300 + unit, 11, raw);
    SetU32(0x300 + unit, 12, capacity, 8);
    SetU32(0x300 + unit, 3, 1, 1);
  }
  /// Puts a drive status byte on a port of the port map.
  void SetPort(uint32_t port, uint8_t status) { (*Value(2, 3))[port] = status; }

  /// Every firmware request, (table, param) for the parameter ones.
  int requests = 0;
  // Holds reads that fail and writes as well, in the order sent. Pass-through and compatibility
  // requests count in requests but are not listed here.
  std::vector<std::pair<uint32_t, uint32_t>> asked;
  /// Size of the last request of each parameter.
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> asked_size;
  /// The last ATA packet sent and the data the drive answers with.
  uint8_t last_packet[32] = {};
  uint32_t last_data_length = 0;
  // Repeated when the request asks for more bytes than this holds, so it must not be empty.
  std::vector<uint8_t> ata_answer = std::vector<uint8_t>(512, 0x5A);

  int Open(const char* path, int, mode_t) override {
    std::string p = path;
    if (p == "/proc/devices") {
      files_[next_fd_] = "Character devices:\n" + std::to_string(kMajor) +
                         " kqa\nBlock devices:\n";
    } else if (p.compare(0, 8, "/dev/kqa") == 0) {
      files_[next_fd_] = "";
    } else {
      errno = ENOENT;
      return -1;
    }
    return next_fd_++;
  }
  int Close(int fd) override {
    files_.erase(fd);
    return 0;
  }
  // Takes what it returns off the front of the text, so a reader that loops reaches 0 at the end.
  // Device nodes hold no text and read as empty at once.
  ssize_t Read(int fd, void* buf, size_t len) override {
    std::string& f = files_[fd];
    size_t n = f.size() < len ? f.size() : len;
    std::memcpy(buf, f.data(), n);
    f.erase(0, n);
    return static_cast<ssize_t>(n);
  }
  ssize_t Write(int, const void*, size_t len) override {
    return static_cast<ssize_t>(len);
  }
  int Ioctl(int, unsigned long request, void* arg) override {
    uint8_t* buffer = static_cast<uint8_t*>(arg);
    ++requests;
    // The command block starts at byte 512 of the caller's buffer, the packet 128 bytes into it at
    // 640, and the data at 1536.
    uint8_t* block = buffer + 512;
    uint8_t* packet = block + 128;
    uint8_t* data = buffer + 1536;
    const uint32_t length = U32(buffer + 20);
    // Handled before the packet is looked at. The data is a count from 0 that wraps after 255.
    if (request == 0x101) {
      for (uint32_t i = 0; i < length; ++i) data[i] = static_cast<uint8_t>(i);
      return 0;
    }
    const uint8_t op = packet[0] & 0x1F;
    if (op == 0x12 || op == 0x13) return Param(op == 0x13, block, data);
    if (op == 0x11) {
      // Copied before the status byte is written into the packet below, so the test sees it as it
      // was sent.
      std::memcpy(last_packet, packet, sizeof last_packet);
      last_data_length = length;
      for (uint32_t i = 0; i < length; ++i) {
        data[i] = ata_answer[i % ata_answer.size()];
      }
      packet[19] = 0x50;  // status register: ready
      return 0;
    }
    return Fail(block, 0x101);
  }
  int Stat(const char* path, struct stat* st) override {
    std::string p = path;
    if (p.compare(0, 8, "/dev/kqa") != 0) {
      errno = ENOENT;
      return -1;
    }
    std::memset(st, 0, sizeof *st);
    st->st_mode = S_IFCHR | 0600;
    // The digits after the 8-character prefix give the minor number: /dev/kqa3 is minor 3. A name
    // without digits makes stoi throw.
    st->st_rdev = makedev(kMajor, std::stoi(p.substr(8)));
    return 0;
  }
  int Mknod(const char*, mode_t, dev_t) override { return 0; }
  int Unlink(const char*) override { return 0; }
  int ListDir(const char* path, std::vector<std::string>* names) override {
    if (std::string(path) != "/proc/scsi/dv-R3xx") {
      errno = ENOENT;
      return -1;
    }
    *names = {".", "..", "0"};
    return 0;
  }
  int Usleep(unsigned int) override { return 0; }
  int Uname(struct utsname* name) override {
    std::memset(name, 0, sizeof *name);
    std::strcpy(name->machine, "i686");
    return 0;
  }
  int GetHostName(char* name, size_t len) override {
    std::strncpy(name, "kqhost", len);
    return 0;
  }

 private:
  // The top byte is widened to unsigned first, as shifting it by 24 as an int could reach the sign
  // bit.
  static uint32_t U32(const uint8_t* at) {
    return at[0] | at[1] << 8 | at[2] << 16 | uint32_t{at[3]} << 24;
  }
  // Returns 0 because the ioctl itself succeeded; the failure lies in the block. The code is
  // stored low byte first, so 0x10C becomes 0x0C, 0x01.
  static int Fail(uint8_t* block, uint16_t code) {
    block[128 + 4] = 1;
    block[22] = code & 0xFF;
    block[23] = code >> 8;
    return 0;
  }
  int Param(bool write, uint8_t* block, uint8_t* data) {
    const uint32_t table = (data[0] | data[1] << 8) & 0x7FFF;
    const uint32_t param = data[2] | data[3] << 8;
    const uint32_t size = data[4] | data[5] << 8;
    asked.push_back({table, param});
    asked_size[{table, param}] = size;
    std::vector<uint8_t>* v = Value(table, param);
    if (write) {
      // The value follows an 8-byte header. Writing a parameter that was never set creates it.
      params_[{table, param}].assign(data + 8, data + 8 + size);
      return 0;
    }
    if (v == nullptr) return Fail(block, 0x10C);
    // A stored value longer than the request is cut, and a shorter one is padded with zeros: 4
    // bytes asked for as 6 end in two zeros.
    const size_t have = v->size() < size ? v->size() : size;
    if (have > 0) std::memcpy(data + 8, v->data(), have);
    std::memset(data + 8 + have, 0, size - have);
    return 0;
  }

  std::map<std::pair<uint32_t, uint32_t>, std::vector<uint8_t>> params_;
  std::map<int, std::string> files_;
  int next_fd_ = 3;
  std::unique_ptr<KQ_DeviceManager> manager_;
};

#endif  // KQ_LIBRARY_BACKEND_R300_FAKE_R300_PLATFORM_H_
