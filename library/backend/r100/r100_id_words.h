// Byte access to an object ID passed as two 32-bit words, for the R100
// routines.
#ifndef KQ_LIBRARY_BACKEND_R100_R100_ID_WORDS_H_
#define KQ_LIBRARY_BACKEND_R100_R100_ID_WORDS_H_

#include <cstdint>

#include "library/os/object_id.h"

namespace r100 {

/// The ID as its 8 bytes, with names for the bytes the routines read.
struct IdBytes {
  KQ_ObjectId id;

  IdBytes(uint32_t lo, uint32_t hi) : id(KQ_ObjectId::FromWords(lo, hi)) {}
  explicit IdBytes(const KQ_ObjectId& other) : id(other) {}

  uint32_t lo() const { return id.lo(); }
  uint32_t hi() const { return id.hi(); }
  uint8_t controller() const { return id.bytes[1]; }
  uint8_t port() const { return id.bytes[2]; }
  uint8_t depth() const { return id.bytes[3]; }
  uint8_t unit() const { return id.bytes[4]; }
  uint8_t first() const { return id.bytes[5]; }
  uint8_t second() const { return id.bytes[6]; }
};

}  // namespace r100

#endif  // KQ_LIBRARY_BACKEND_R100_R100_ID_WORDS_H_
