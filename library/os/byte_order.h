// Little-endian fields of the drivers' and firmware's buffers, the one
// byte order every family's records use.
// Offers: load_le16, load_le32, load_le (1 to 8 bytes), store_le16,
// store_le32, store_le (1 to 8 bytes).
#ifndef KQ_LIBRARY_OS_BYTE_ORDER_H_
#define KQ_LIBRARY_OS_BYTE_ORDER_H_

#include <cstddef>
#include <cstdint>

/// The number in the first `size` bytes at `at` (at most 8 are read).
inline uint64_t load_le(const uint8_t* at, size_t size) {
  uint64_t value = 0;
  for (size_t i = 0; i < size && i < 8; ++i) {
    value |= static_cast<uint64_t>(at[i]) << (8 * i);
  }
  return value;
}
inline uint16_t load_le16(const uint8_t* at) {
  return static_cast<uint16_t>(at[0] | at[1] << 8);
}
inline uint32_t load_le32(const uint8_t* at) {
  return static_cast<uint32_t>(load_le(at, 4));
}

/// Writes the low `size` bytes (at most 8) of `value` at `at`.
inline void store_le(uint8_t* at, uint64_t value, size_t size) {
  for (size_t i = 0; i < size && i < 8; ++i) {
    at[i] = static_cast<uint8_t>(value >> (8 * i));
  }
}
inline void store_le16(uint8_t* at, uint32_t value) { store_le(at, value, 2); }
inline void store_le32(uint8_t* at, uint32_t value) { store_le(at, value, 4); }

#endif  // KQ_LIBRARY_OS_BYTE_ORDER_H_
