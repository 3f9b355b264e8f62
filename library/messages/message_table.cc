/*
 * Turns a source number and a code into a display line. lookup tries the translated file when a
 * language is given, falls back to the built-in text, and formats the result into the next slot of
 * a ring. Callers share one table through message_table(), so a returned pointer holds only until
 * its slot comes round again.
 */
#include "library/messages/message_table.h"

#include <cstdio>
#include <cstring>

#include "library/messages/builtin_messages.h"
#include "library/messages/translated_file.h"

namespace {

const char* const kSeverityNames[] = {"ERROR", "WARNING", "INFO", "DEBUG"};
// The position is the language index that callers pass, so the order matters: "fr" is 5.
const char* const kLanguageCodes[] = {"en",  "de", "ja", "tzh",
                                      "szh", "fr", "es", "it"};

}  // namespace

const char* language_code(uint32_t language) {
  return language < sizeof kLanguageCodes / sizeof kLanguageCodes[0]
             ? kLanguageCodes[language]
             : nullptr;
}

namespace {
KQ_MessageTable g_table;
}  // namespace

KQ_MessageTable& message_table() { return g_table; }

// Returned text may sit in storage that strerror reuses; lookup copies it into a slot.
const char* KQ_MessageTable::findBuiltIn(int source, uint32_t code) {
  if (source == kMsgSeverity) {
    return code >= 1 && code <= 4 ? kSeverityNames[code - 1] : "";
  }
  if (source == kMsgOs) {
    const char* text = std::strerror(static_cast<int>(code));
    return text != nullptr ? text : "";
  }
  const KQ_MessageRow* row = builtin_rows(source);
  if (row == nullptr) return "";
  // The first row with the code wins. The end row is never matched, so code 0xFFFFFFFF finds
  // nothing.
  for (; row->code != -1; ++row) {
    if (static_cast<uint32_t>(row->code) == code) return row->text;
  }
  return row->text;
}

// The result lives in the caller's buffer, cut to 1023 characters.
const char* KQ_MessageTable::findTranslated(char (&work)[1024], int source,
                                            uint32_t code,
                                            const char* directory,
                                            uint32_t language) {
  work[0] = '\0';
  if (language == 0) return work;
  std::string text;
  if (find_translated_text(directory, language, source, code, &text)) {
    std::snprintf(work, sizeof work, "%s", text.c_str());
  }
  return work;
}

const char* KQ_MessageTable::lookup(int source, uint32_t code,
                                    const char* directory,
                                    uint32_t language) {
  if (source < 1 || source > 19) return "";
  busy_ = true;
  // The position moves on only after a text was found, so empty results use up no slot.
  char* slot = ring_[position_];
  slot[0] = '\0';
  char work[1024];
  const char* text = "";
  if (language != 0) {
    text = findTranslated(work, source, code, directory, language);
  }
  // The fallback works per code, so a partly translated file gives mixed languages.
  if (*text == '\0') text = findBuiltIn(source, code);
  if (*text == '\0') {
    busy_ = false;
    return "";
  }
  // The texts are data: they only ever fill a fixed format's "%s".
  if (source == kMsgR100Event && text[0] >= '0' && text[0] <= '9') {
    // The leading digit moves ahead of the prefix: "1Unit degraded" with code 2 becomes
    // "1(0x0F:0x0002): Unit degraded".
    std::snprintf(slot, kSlotSize, "%c(0x%02X:0x%04X): %s", text[0],
                  static_cast<unsigned>(source), static_cast<unsigned>(code),
                  text + 1);
  } else if (source == kMsgWebInterface) {
    std::snprintf(slot, kSlotSize, "%s", text);
  } else {
    std::snprintf(slot, kSlotSize, "(0x%02X:0x%04X): %s",
                  static_cast<unsigned>(source), static_cast<unsigned>(code),
                  text);
  }
  // Slot 9 is followed by slot 0, so the tenth non-empty lookup after a result overwrites it.
  position_ = static_cast<uint8_t>((position_ + 1) % kRingSize);
  busy_ = false;
  return slot;
}
