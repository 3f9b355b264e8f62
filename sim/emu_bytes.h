// Little-endian field access by byte offset, for the emulator's own codecs.
#ifndef KQ_SIM_EMU_BYTES_H_
#define KQ_SIM_EMU_BYTES_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// A byte string as the firmware sends and receives it.
using Bytes = std::vector<uint8_t>;

namespace emu_bytes {

inline uint16_t Get16(const uint8_t* p, size_t at) {
  return static_cast<uint16_t>(p[at] | (p[at + 1] << 8));
}
inline uint32_t Get32(const uint8_t* p, size_t at) {
  return static_cast<uint32_t>(p[at]) | (static_cast<uint32_t>(p[at + 1]) << 8) |
         (static_cast<uint32_t>(p[at + 2]) << 16) |
         (static_cast<uint32_t>(p[at + 3]) << 24);
}
inline void Put16(uint8_t* p, size_t at, uint32_t v) {
  p[at] = static_cast<uint8_t>(v);
  p[at + 1] = static_cast<uint8_t>(v >> 8);
}
inline void Put32(uint8_t* p, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void Put64(uint8_t* p, size_t at, uint64_t v) {
  for (int i = 0; i < 8; ++i) p[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

/// A value of n bytes, little-endian.
inline Bytes Le(uint64_t v, size_t n) {
  Bytes b(n);
  for (size_t i = 0; i < n && i < 8; ++i) b[i] = static_cast<uint8_t>(v >> (8 * i));
  return b;
}
/// A 64-bit value most significant byte first, as names on the wire go
/// (a SAS address, a WWN).
inline Bytes Be64(uint64_t v) {
  Bytes b(8);
  for (size_t i = 0; i < 8; ++i) b[i] = static_cast<uint8_t>(v >> (56 - 8 * i));
  return b;
}
/// A text in a zero-filled field of n bytes (cut to n).
inline Bytes Text(const std::string& s, size_t n) {
  Bytes b(n, 0);
  for (size_t i = 0; i < n && i < s.size(); ++i) b[i] = static_cast<uint8_t>(s[i]);
  return b;
}
/// The little-endian value of up to 8 bytes.
inline uint64_t Value(const Bytes& b) {
  uint64_t v = 0;
  for (size_t i = 0; i < b.size() && i < 8; ++i) v |= static_cast<uint64_t>(b[i]) << (8 * i);
  return v;
}
/// The text in a field: up to its first NUL.
inline std::string TextOf(const Bytes& b) {
  std::string s;
  for (uint8_t c : b) {
    if (c == 0) break;
    s.push_back(static_cast<char>(c));
  }
  return s;
}
/// Lower-case hex of the bytes, two digits each.
std::string ToHex(const Bytes& b);
/// Bytes of a hex text; false when it is not one.
bool FromHex(const std::string& hex, Bytes* out);

}  // namespace emu_bytes

#endif  // KQ_SIM_EMU_BYTES_H_
