// Test support: an R100 driver and firmware answering parameter reads and
// writes, the AEN queue and single commands, with injected failures, to
// plug into FakePlatform::ioctl.
#ifndef KQ_LIBRARY_BACKEND_R100_FAKE_R100_DRIVER_H_
#define KQ_LIBRARY_BACKEND_R100_FAKE_R100_DRIVER_H_

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <utility>
#include <vector>

/// One R100 firmware; what it was sent is kept for the tests to look at.
class FakeR100Driver {
 public:
  using Key = std::pair<uint32_t, uint32_t>;  // table, parameter

  std::map<Key, std::vector<uint8_t>> params;
  std::deque<uint16_t> aens;
  /// Requests of this (table, parameter) fail with this status and error.
  std::map<Key, std::pair<uint8_t, uint8_t>> failing;
  /// Commands of this opcode fail with this status and error.
  std::map<uint8_t, std::pair<uint8_t, uint8_t>> failing_opcodes;
  int errno_answer = 0;

  std::vector<std::vector<uint8_t>> packets;  // every packet received
  std::vector<uint32_t> lengths;              // and its data length
  std::vector<Key> reads;                     // parameters read, in order
  std::vector<uint8_t> size_bytes;            // size byte of each parameter block

  void Set(uint32_t table, uint32_t param, std::vector<uint8_t> value) {
    params[{table, param}] = std::move(value);
  }

  int Handle(unsigned long request, void* arg) {
    uint8_t* buf = static_cast<uint8_t*>(arg);
    uint8_t* packet = buf + 512;
    uint8_t* data = buf + 1024;
    uint32_t length = buf[0] | buf[1] << 8 | buf[2] << 16 | static_cast<uint32_t>(buf[3]) << 24;
    packets.emplace_back(packet, packet + 512);
    lengths.push_back(length);
    if (errno_answer != 0) {
      errno = errno_answer;
      return -1;
    }
    auto op = failing_opcodes.find(packet[0]);
    if (op != failing_opcodes.end()) return Fail(packet, op->second);
    if (request == 0x1C) {
      uint16_t word = 0;
      if (!aens.empty()) {
        word = aens.front();
        aens.pop_front();
      }
      data[0] = static_cast<uint8_t>(word);
      data[1] = static_cast<uint8_t>(word >> 8);
      return 0;
    }
    if (packet[0] != 0x52 && packet[0] != 0x53) return 0;
    Key key{static_cast<uint32_t>(data[0] | data[1] << 8), data[2]};
    uint32_t size = length - 4;
    if (packet[0] == 0x52) reads.push_back(key);
    size_bytes.push_back(data[3]);
    auto bad = failing.find(key);
    if (bad != failing.end()) return Fail(packet, bad->second);
    auto it = params.find(key);
    if (it == params.end()) return Fail(packet, {0xC1, 0x16});  // no such parameter
    if (packet[0] == 0x52) {
      std::memset(data + 4, 0, size);
      std::memcpy(data + 4, it->second.data(), std::min<size_t>(size, it->second.size()));
    } else {
      it->second.assign(data + 4, data + 4 + size);
    }
    return 0;
  }

 private:
  static int Fail(uint8_t* packet, std::pair<uint8_t, uint8_t> status) {
    packet[4] = status.first;
    packet[5] = status.second;
    errno = EIO;
    return -1;
  }
};

#endif  // KQ_LIBRARY_BACKEND_R100_FAKE_R100_DRIVER_H_
