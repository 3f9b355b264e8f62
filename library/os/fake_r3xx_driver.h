// Test support: an R3xx driver and firmware answering GET_PARAM/SET_PARAM,
// the lock and injected faults, to plug into FakePlatform::ioctl.
#ifndef KQ_LIBRARY_OS_FAKE_R3XX_DRIVER_H_
#define KQ_LIBRARY_OS_FAKE_R3XX_DRIVER_H_

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

/// One firmware per node path; faults apply to the next requests.
class FakeR3xxDriver {
 public:
  using Key = std::pair<uint32_t, uint32_t>;  // wire table ID, parameter

  struct Firmware {
    std::map<Key, std::vector<uint8_t>> params;
    bool locked = false;
  };

  std::map<std::string, Firmware> firmware;  // by node path
  int busy_answers = 0;        // EBUSY this many times first
  int errno_answer = 0;        // then fail with this errno
  uint32_t driver_status = 0;  // then answer this driver status
  uint16_t firmware_error = 0; // then fail in the firmware
  std::string error_detail, error_description;
  bool lock_held_elsewhere = false;

  // What the last request carried.
  std::vector<uint8_t> last_buffer;
  std::vector<uint32_t> control_codes;

  /// Sets a parameter's value (table ID as the library names it).
  void Set(const std::string& node, uint32_t table, uint32_t param,
           std::vector<uint8_t> value) {
    firmware[node].params[{table | 0x8000, param}] = std::move(value);
  }
  std::vector<uint8_t> Get(const std::string& node, uint32_t table,
                           uint32_t param) {
    return firmware[node].params[{table | 0x8000, param}];
  }

  int Handle(const std::string& path, unsigned long request, void* arg) {
    uint8_t* buf = static_cast<uint8_t*>(arg);
    control_codes.push_back(static_cast<uint32_t>(request));
    if (busy_answers > 0) {
      --busy_answers;
      errno = EBUSY;
      return -1;
    }
    if (errno_answer != 0) {
      errno = errno_answer;
      return -1;
    }
    const uint32_t length = U32(buf + 20);
    last_buffer.assign(buf, buf + 1536 + length);
    if (driver_status != 0) {
      PutU32(buf + 4, driver_status);
      return 0;
    }
    Firmware& fw = firmware[path];
    uint8_t* packet = buf + 640;
    uint8_t* data = buf + 1536;
    switch (request) {
      case 0x106:
        if (fw.locked || lock_held_elsewhere) {
          PutU32(buf + 4, 0x1002);
        } else {
          fw.locked = true;
        }
        return 0;
      case 0x107:
        if (!fw.locked) PutU32(buf + 4, 0x1001);
        fw.locked = false;
        return 0;
      case 0x108:
        break;
      default:
        PutU32(buf + 4, 0x1003);  // no events stored
        return 0;
    }
    if (firmware_error != 0) {
      FailFirmware(buf);
      return 0;
    }
    const Key key{static_cast<uint32_t>(data[0] | data[1] << 8),
                  static_cast<uint32_t>(data[2] | data[3] << 8)};
    const uint32_t size = data[4] | data[5] << 8;
    auto it = fw.params.find(key);
    if (it == fw.params.end()) {
      firmware_error = 0x10C;
      FailFirmware(buf);
      firmware_error = 0;
      return 0;
    }
    if (packet[0] == 0x52) {
      std::memset(data + 8, 0, size);
      std::memcpy(data + 8, it->second.data(),
                  std::min<size_t>(size, it->second.size()));
    } else if (packet[0] == 0x53) {
      it->second.assign(data + 8, data + 8 + size);
    }
    return 0;
  }

 private:
  static uint32_t U32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
  }
  static void PutU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
  }
  void FailFirmware(uint8_t* buf) {
    buf[644] = 1;
    buf[534] = static_cast<uint8_t>(firmware_error);
    buf[535] = static_cast<uint8_t>(firmware_error >> 8);
    char* area = reinterpret_cast<char*>(buf + 538);
    std::memset(area, 0, 98);
    std::strncpy(area, error_detail.c_str(), 97);
    size_t used = std::strlen(area) + 1;
    if (used < 98) std::strncpy(area + used, error_description.c_str(),
                                97 - used);
  }
};

#endif  // KQ_LIBRARY_OS_FAKE_R3XX_DRIVER_H_
