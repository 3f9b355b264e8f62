// Firmware reads remembered for one command line.
// Offers: KQ_ReadCache, read_cache().
// The shell starts a line with Start(); the parameter reads ask Find()
// before a request and Store() after a good answer; the transport calls
// Forget() for every request that may change a controller, so new writes
// need not know about it.
#ifndef KQ_LIBRARY_OS_READ_CACHE_H_
#define KQ_LIBRARY_OS_READ_CACHE_H_

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

/// Answers of parameter reads, per controller; empty and off outside a
/// command line, so that a read outside one always reaches the firmware.
class KQ_ReadCache {
 public:
  /// What names one read: table, parameter, size and the R100 unit byte.
  struct Key {
    uint32_t table;
    uint32_t param;
    uint32_t size;
    uint8_t unit;
    bool operator<(const Key& o) const {
      return std::tie(table, param, size, unit) <
             std::tie(o.table, o.param, o.size, o.unit);
    }
  };

  /// A command line begins: nothing remembered, remembering on.
  void Start();
  /// The line ended: nothing remembered, remembering off.
  void Stop();
  /// Copies a remembered answer to `out`, at most `room` bytes of it;
  /// false when there is none.
  bool Find(uint32_t controller, const Key& key, void* out,
            uint32_t room) const;
  /// Remembers a good answer of key.size bytes (only while on).
  void Store(uint32_t controller, const Key& key, const void* answer);
  /// A controller's answers, as remembered now.
  using Answers = std::map<Key, std::vector<uint8_t>>;
  Answers Remembered(uint32_t controller) const;
  /// Requests that put back what they changed leave the controller as it
  /// was read: what was known before them is known again (only while on).
  void Recall(uint32_t controller, const Answers& answers);
  /// Something may have changed on the controller: forget its answers.
  void Forget(uint32_t controller);
  /// Forgets the answers of every controller.
  void ForgetAll();

 private:
  bool on_ = false;
  std::map<uint32_t, Answers> answers_;
};

/// The process-wide cache.
KQ_ReadCache& read_cache();

#endif  // KQ_LIBRARY_OS_READ_CACHE_H_
