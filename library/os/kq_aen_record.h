// The library's 369-byte event record, filled by both families' event
// reads, and the record a caller hands over to post an event.
#ifndef KQ_LIBRARY_OS_KQ_AEN_RECORD_H_
#define KQ_LIBRARY_OS_KQ_AEN_RECORD_H_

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

/// Event sources a controller takes a posted event from.
constexpr uint8_t kEventSourceUser = 128;

/// An event to post to a controller's queue (post_controller_event).
struct KQ_EventPost {
  uint8_t source;         ///< 0-3, or kEventSourceUser
  uint8_t severity;       ///< 1 error, 2 warning, 3 information, 4 debug
  uint16_t code;          ///< event code (the texts of message set 4)
  char text[98];          ///< parameter text, zero-terminated
  char description[98];   ///< zero-terminated; empty for the code's own text
};

#endif  // KQ_LIBRARY_OS_KQ_AEN_RECORD_H_
