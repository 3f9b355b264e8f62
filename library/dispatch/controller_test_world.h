// Test support: a small world of one controller per family behind the
// fake platform, with per-parameter failures and event queues.
//   host 0: R100 (kqe)    host 1: family 4    host 2: family 6
//   host 3: family 8      host 4: family 9    host 7: not found
#ifndef KQ_LIBRARY_DISPATCH_CONTROLLER_TEST_WORLD_H_
#define KQ_LIBRARY_DISPATCH_CONTROLLER_TEST_WORLD_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "library/api/object_id.h"
#include "library/backend/r100/fake_r100_driver.h"
#include "library/messages/last_error.h"
#include "library/os/fake_platform.h"
#include "library/os/fake_r3xx_driver.h"

/// R3xx event controls and per-parameter failures in front of the fake
/// R3xx driver.
struct FakeR3xxFront {
  using Key = std::pair<uint32_t, uint32_t>;  // table as the library names it, parameter

  FakeR3xxDriver driver;
  /// Stored events by node: 112-byte driver events in sequence order.
  std::map<std::string, std::vector<std::vector<uint8_t>>> events;
  /// GET/SET of these parameters fail in the firmware with this code.
  std::map<Key, uint16_t> failing;
  std::vector<Key> reads;  // parameters read (GET), in order, tables with bit 15 set
  std::vector<uint32_t> event_controls;
  uint32_t event_status = 0;  // the driver answers the event controls with this
  /// The compatibility record (control 0x101) by node.
  std::map<std::string, std::vector<uint8_t>> compat;
  std::vector<uint32_t> event_sequences;  // sequence sent with each event control

  /// A driver event with the given fields and parameter data.
  static std::vector<uint8_t> Event(uint32_t sequence, uint16_t code, uint8_t severity,
                                    const std::string& data) {
    std::vector<uint8_t> ev(112, 0);
    for (int i = 0; i < 4; ++i) ev[i] = static_cast<uint8_t>(sequence >> (8 * i));
    ev[4] = 0x10;
    ev[8] = static_cast<uint8_t>(code);
    ev[9] = static_cast<uint8_t>(code >> 8);
    ev[10] = severity;
    std::memcpy(ev.data() + 14, data.data(), data.size() < 98 ? data.size() : 98);
    return ev;
  }

  int Handle(const std::string& path, unsigned long request, void* arg) {
    uint8_t* buf = static_cast<uint8_t*>(arg);
    if (request >= 0x102 && request <= 0x105) return HandleEvent(path, request, buf);
    if (request == 0x101 && compat.count(path)) {
      std::vector<uint8_t>& record = compat[path];
      std::memcpy(buf + 1536, record.data(), record.size() < 128 ? record.size() : 128);
      return 0;
    }
    if (request == 0x108) {
      const uint8_t* data = buf + 1536;
      // The wire carries the table with bit 15 set.
      Key key{static_cast<uint32_t>(data[0] | data[1] << 8),
              static_cast<uint32_t>(data[2] | data[3] << 8)};
      if (buf[640] == 0x52) reads.push_back(key);
      for (const auto& bad : failing) {
        if ((bad.first.first | 0x8000) != key.first || bad.first.second != key.second) continue;
        buf[644] = 1;
        buf[534] = static_cast<uint8_t>(bad.second);
        buf[535] = static_cast<uint8_t>(bad.second >> 8);
        return 0;
      }
    }
    return driver.Handle(path, request, arg);
  }

 private:
  int HandleEvent(const std::string& path, unsigned long request, uint8_t* buf) {
    event_controls.push_back(static_cast<uint32_t>(request));
    uint8_t* data = buf + 1536;
    uint32_t sequence =
        data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24;
    event_sequences.push_back(sequence);
    if (event_status != 0) {
      for (int i = 0; i < 4; ++i) buf[4 + i] = static_cast<uint8_t>(event_status >> (8 * i));
      return 0;
    }
    const std::vector<std::vector<uint8_t>>& queue = events[path];
    const std::vector<uint8_t>* found = nullptr;
    auto seq_of = [](const std::vector<uint8_t>& ev) {
      return ev[0] | ev[1] << 8 | ev[2] << 16 | static_cast<uint32_t>(ev[3]) << 24;
    };
    if (!queue.empty()) {
      if (request == 0x103) found = &queue.front();
      if (request == 0x102) found = &queue.back();
      for (size_t i = 0; i < queue.size() && (request == 0x104 || request == 0x105); ++i) {
        if (seq_of(queue[i]) != sequence) continue;
        if (request == 0x104 && i + 1 < queue.size()) found = &queue[i + 1];
        if (request == 0x105 && i > 0) found = &queue[i - 1];
      }
    }
    if (found == nullptr) {
      buf[4] = 0x03;  // 0x1003, no more events
      buf[5] = 0x10;
      return 0;
    }
    std::memcpy(data, found->data(), 112);
    return 0;
  }
};

/// The fixture: five controllers, one per family, and a missing one.
class ControllerWorld : public ::testing::Test {
 protected:
  static constexpr uint32_t kR100 = 0, kR300 = 1, kR355 = 2, kR400 = 3, kArch9 = 4, kMissing = 7;

  void SetUp() override {
    FakePlatform& os = fixture_.os;
    os.SetDevices("250 kqe\n251 kqa");
    os.dirs["/proc/scsi/dv-xxxx"] = {".", "..", "0"};
    os.dirs["/proc/scsi/dv-R3xx"] = {".", "..", "1", "2", "3", "4"};
    os.Bind("kqe", 0);
    for (int node = 0; node < 4; ++node) os.Bind("kqa", node);
    // The first host listed gets the highest node.
    const uint32_t arch[] = {4, 6, 8, 9};
    for (int i = 0; i < 4; ++i) {
      r3xx.driver.Set(Node(1 + i), 0x402, 14, {static_cast<uint8_t>(arch[i]), 0, 0, 0});
    }
    os.ioctl = [this](const std::string& path, unsigned long request, void* arg) {
      if (path.compare(0, 8, "/dev/kqe") == 0) return r100.Handle(request, arg);
      return r3xx.Handle(path, request, arg);
    };
    fixture_.Start();
    r3xx.reads.clear();
    clear_last_error();
  }

  /// Node path of an R3xx host (hosts 1-4).
  static std::string Node(uint32_t host) { return "/dev/kqa" + std::to_string(4 - host); }

  /// Controller ID words of a host.
  static uint32_t Lo(uint32_t host) { return 0xFFFF0001u | (host << 8); }
  static uint32_t Hi() { return 0xFFFFFFFFu; }

  /// Sets an R3xx parameter on every R3xx host.
  void SetAll(uint32_t table, uint32_t param, std::vector<uint8_t> value) {
    for (uint32_t host = 1; host <= 4; ++host) r3xx.driver.Set(Node(host), table, param, value);
  }

  /// The last library code recorded, or 0.
  static uint32_t LibraryCode() { return last_error().library_code; }
  static uint32_t ControllerCode() { return last_error().controller_code; }

  FakeOsFixture fixture_;
  FakeR3xxFront r3xx;
  FakeR100Driver r100;
};

#endif  // KQ_LIBRARY_DISPATCH_CONTROLLER_TEST_WORLD_H_
