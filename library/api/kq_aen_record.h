// The library's 369-byte event record, filled by both families' event reads.
#ifndef KQ_LIBRARY_API_KQ_AEN_RECORD_H_
#define KQ_LIBRARY_API_KQ_AEN_RECORD_H_

#include <cstdint>

#pragma pack(push, 1)
/// One event; a code of 0 means there was none.
struct KQ_AenRecord {
  uint32_t sequenceId;
  uint32_t timeStamp;
  uint16_t code;
  uint8_t severity;
  uint8_t retrieved;
  uint8_t repeatCount;
  uint8_t paramLength;
  char paramText[98];
  uint8_t textLength;
  char text[256];
};
#pragma pack(pop)

static_assert(sizeof(KQ_AenRecord) == 369, "event record is 369 bytes");

#endif  // KQ_LIBRARY_API_KQ_AEN_RECORD_H_
