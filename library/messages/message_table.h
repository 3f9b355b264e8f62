// Message texts by (source, code), built in or from translated files.
// Offers: KQ_MessageTable with lookup/findBuiltIn/findTranslated, the
// message_table() instance, the source numbers, language_code().
// Texts handed out are data, never a format: print them with "%s".
#ifndef KQ_LIBRARY_MESSAGES_MESSAGE_TABLE_H_
#define KQ_LIBRARY_MESSAGES_MESSAGE_TABLE_H_

#include <cstdint>

/// Message source numbers (the "0x%02X" in front of every line).
enum KQ_MessageSource : int {
  kMsgEventSource = 1,
  kMsgSeverity = 2,
  kMsgR300Controller = 3,
  kMsgR300Event = 4,
  kMsgR3xxDriver = 6,
  kMsgOs = 9,
  kMsgLibrary = 11,
  kMsgWebTool = 12,
  kMsgCli = 13,
  kMsgR100Controller = 14,
  kMsgR100Event = 15,
  kMsgR100Driver = 17,
  kMsgWebInterface = 19,
};

/// Language code of a language index 0-7 ("en", "de", ...), else null.
const char* language_code(uint32_t language);

/// Turns (source, code) into a display text; keeps a ring of the last ten.
class KQ_MessageTable {
 public:
  constexpr KQ_MessageTable() = default;
  KQ_MessageTable(const KQ_MessageTable&) = delete;
  KQ_MessageTable& operator=(const KQ_MessageTable&) = delete;

  /// "(0x%02X:0x%04X): text" (R100 events: the severity digit first), or
  /// "" when there is no text. Language 0 means the built-in texts. A
  /// non-empty result stays valid for ten further non-empty lookups.
  const char* lookup(int source, uint32_t code, const char* directory,
                     uint32_t language);
  /// The built-in text without prefix, or "".
  static const char* findBuiltIn(int source, uint32_t code);
  /// The translated text without prefix, in `work`, or "" (also `work`).
  static const char* findTranslated(char (&work)[1024], int source,
                                    uint32_t code, const char* directory,
                                    uint32_t language);

 private:
  static constexpr int kRingSize = 10;
  // A text (at most 1023 characters) and its prefix fit in one slot.
  static constexpr int kSlotSize = 1024 + 32;
  bool busy_ = false;
  uint8_t position_ = 0;
  char ring_[kRingSize][kSlotSize] = {};
};

/// The process-wide table; constant-initialised and never destroyed, so it
/// serves static set-up and tear-down alike.
KQ_MessageTable& message_table();

#endif  // KQ_LIBRARY_MESSAGES_MESSAGE_TABLE_H_
