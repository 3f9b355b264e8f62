// The hash a fingerprint is made of: two independent 64-bit hashes over a
// stream of words, which tell two different streams apart.
#ifndef KQ_SIM_FINGERPRINT_H_
#define KQ_SIM_FINGERPRINT_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

struct WordPrint {
  uint64_t a = 0xcbf29ce484222325u;
  uint64_t b = 0x9e3779b97f4a7c15u;
  void Word(uint64_t v) {
    a = (a ^ v) * 0x100000001b3u;
    a ^= a >> 32;
    b = (b + v) * 0xff51afd7ed558ccdu;
    b ^= b >> 29;
  }
  // The length first, then eight bytes to a word, the last one padded.
  void Run(const void* data, size_t size) {
    Word(size);
    const unsigned char* at = static_cast<const unsigned char*>(data);
    for (; size >= 8; at += 8, size -= 8) {
      uint64_t w;
      std::memcpy(&w, at, 8);
      Word(w);
    }
    if (size > 0) {
      uint64_t w = 0;
      std::memcpy(&w, at, size);
      Word(w);
    }
  }
  std::array<uint64_t, 2> Value() const { return {{a, b}}; }
};

#endif  // KQ_SIM_FINGERPRINT_H_
