#ifndef KQ_CORE_MESSAGE_TEXTS_H_
#define KQ_CORE_MESSAGE_TEXTS_H_

#include <cstddef>
#include <cstdint>

/// One row of the built-in message table.
struct MessageText {
  int32_t number;
  const char* text;
};

/// The command layer's numbered messages, in ascending order.
extern const MessageText kMessageTexts[];
/// The number of rows of kMessageTexts.
extern const size_t kMessageTextCount;

#endif  // KQ_CORE_MESSAGE_TEXTS_H_
