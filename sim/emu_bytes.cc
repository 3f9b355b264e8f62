/*
 * Turns byte strings into lower-case hex and back, so that decoding the output of ToHex gives the
 * original bytes. Both work high digit first: byte 0x2f is written as "2f".
 */
#include "sim/emu_bytes.h"

namespace emu_bytes {

std::string ToHex(const Bytes& b) {
  static const char kDigits[] = "0123456789abcdef";
  std::string s;
  s.reserve(b.size() * 2);
  for (uint8_t c : b) {
    s.push_back(kDigits[c >> 4]);
    s.push_back(kDigits[c & 15]);
  }
  return s;
}

namespace {
int Digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

// Spaces may stand anywhere, and digits of either case count. An odd number of digits returns
// before out is touched, while a bad digit returns with the bytes before it already stored.
bool FromHex(const std::string& hex, Bytes* out) {
  std::string digits;
  for (char c : hex)
    if (c != ' ') digits.push_back(c);
  if (digits.size() % 2 != 0) return false;
  out->clear();
  for (size_t i = 0; i < digits.size(); i += 2) {
    int hi = Digit(digits[i]), lo = Digit(digits[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out->push_back(static_cast<uint8_t>(hi * 16 + lo));
  }
  return true;
}

}  // namespace emu_bytes
