/*
 * Keeps the single process-wide record of why a call failed and builds its text. A failure enters
 * through set_last_error, which stores the codes its flags select, looks each one up in the
 * message table and appends a line. Sets accumulate until clear_last_error, so a caller that wants
 * one failure alone clears first, as the two shorthands at the end do. get_last_error_localized
 * rebuilds the text from the stored codes and flags, inside the live record, before copying it
 * out.
 */
#include "library/messages/last_error.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "library/messages/message_table.h"

namespace {

// Zero-initialised before any constructor runs, so the device manager may
// record into it during static set-up.
KQ_LastError g_record;

// Where the lookups of one set are made.
struct Language {
  const char* directory;
  uint32_t index;
};

// Every format passed in must take two unsigned numbers and then a string, in that order; messages
// with nothing to add still end in "%s" and pass "". The result is cut at 1023 characters.
std::string Format(const char* format, unsigned source, unsigned code,
                   const char* text) {
  char line[1024];
  std::snprintf(line, sizeof line, format, source, code, text);
  return line;
}

// Copies the answer at once, because the table hands out one of ten slots that it reuses. A
// non-empty answer already carries its "(0x0B:0x0002): " prefix.
std::string Lookup(int source, uint32_t code, const Language& lang) {
  return message_table().lookup(source, code, lang.directory, lang.index);
}

// A line counts when it has 1 to 1023 characters.
bool Usable(const std::string& line) {
  return !line.empty() && line.size() < 1024;
}

// A row with an empty text counts as missing: library code 4 gives "(0x0B:0x0004): API message not
// found".
std::string LibraryLine(uint32_t code, const Language& lang) {
  std::string line = Lookup(kMsgLibrary, code, lang);
  if (Usable(line)) return line;
  return Format("(0x%02X:0x%04X): API message not found%s", kMsgLibrary,
                code, "");
}

std::string OsLine(uint32_t err, const Language& lang) {
  std::string line = Lookup(kMsgOs, err, lang);
  if (Usable(line)) return line;
  return Format("(0x%02X:0x%04X): OS message not found%s", kMsgOs, err, "");
}

std::string R100DriverLine(uint32_t code, const Language& lang) {
  std::string line = Lookup(kMsgR100Driver, code, lang);
  if (Usable(line)) return line;
  return Format("(0x%02X:0x%04X): R100 driver message not found%s",
                kMsgR100Driver, code, "");
}

std::string R100ControllerLine(uint32_t code, const Language& lang) {
  std::string line = Lookup(kMsgR100Controller, code, lang);
  if (Usable(line)) return line;
  return Format("(0x%02X:0x%04X): R100 controller message not found%s",
                kMsgR100Controller, code, "");
}

std::string R300ControllerFallback(uint32_t code, const char* first) {
  return Format("(0x%02X:0x%04X): R3xx controller message not found %s",
                kMsgR300Controller, code, first);
}

// Joins two texts with one blank.
std::string Pair(const std::string& a, const char* b) {
  return a + " " + b;
}

// Cuts the line to the space left before the final NUL. With 1020 characters used, room is 3, so
// the newline and two characters still fit; with 1023 used, room is 0 and nothing is added.
void Append(const std::string& line) {
  size_t used = std::strlen(g_record.text);
  std::string piece = used == 0 ? line : "\n" + line;
  size_t room = sizeof g_record.text - 1 - used;
  if (piece.size() > room) piece.resize(room);
  std::memcpy(g_record.text + used, piece.data(), piece.size());
  g_record.text[used + piece.size()] = '\0';
  // The full length is kept, so that a text past 255 characters is not
  // overwritten by the next line.
  g_record.text_length = static_cast<uint32_t>(std::strlen(g_record.text));
}

}  // namespace

void clear_last_error() { std::memset(&g_record, 0, sizeof g_record); }

// Puts back text and length too, so later sets append to the restored lines. The argument must be
// a real copy: the reference from last_error() would already show the clean-up's own error.
void restore_last_error(const KQ_LastError& saved) { g_record = saved; }

void set_last_error(uint32_t flags, uint32_t library_code, uint32_t os_errno,
                    uint32_t driver_code, uint32_t controller_code,
                    const char* first_text, const char* second_text) {
  // The null directory is never consulted, since language 0 keeps the lookup on the built-in
  // texts.
  const Language builtin{nullptr, 0};
  const char* first = first_text != nullptr ? first_text : "";
  g_record.flags |= flags;
  if (flags & kErrLibrary) {
    g_record.library_code = library_code;
    Append(LibraryLine(library_code, builtin));
  }
  if (flags & kErrOs) {
    g_record.os_errno = os_errno;
    Append(OsLine(os_errno, builtin));
  }
  if (flags & kErrDriver) {
    g_record.driver_code = driver_code;
    if (flags & kErrR100Family) {
      Append(R100DriverLine(driver_code, builtin));
    } else {
      std::string line = Lookup(kMsgR3xxDriver, driver_code, builtin);
      Append(Usable(line)
                 ? line
                 : Format("(0x%02X:0x%04X): R3xx driver message not found%s",
                          kMsgR3xxDriver, driver_code, ""));
    }
  }
  if (flags & kErrController) {
    g_record.controller_code = controller_code;
    std::string line;
    if (flags & kErrR100Family) {
      line = R100ControllerLine(controller_code, builtin);
    } else if (second_text != nullptr && *second_text != '\0') {
      // The firmware's description, then its detail.
      line = Pair(second_text, first);
    } else {
      // The table's text brings its own prefix, which the firmware's description above lacks: code
      // 0x10C with "p14" gives "(0x03:0x010C): Parameter index does not exist p14".
      std::string text = Lookup(kMsgR300Controller, controller_code, builtin);
      if (!text.empty()) line = Pair(text, first);
    }
    // Catches both a code without any text and a joined pair of 1024 or more characters. Two texts
    // of 500 make 1001 and pass.
    if (!Usable(line)) {
      line = (g_record.flags & kErrR100Family)
                 ? R100ControllerLine(controller_code, builtin)
                 : R300ControllerFallback(controller_code, first);
    }
    Append(line);
  }
  // Kept for the localized rebuild, cut to 127 characters. A set with a null first text leaves the
  // earlier one in place.
  if (first_text != nullptr) {
    std::snprintf(g_record.extra_text, sizeof g_record.extra_text, "%s",
                  first_text);
  }
}

int get_last_error(KQ_LastError* out) {
  if (out != nullptr) std::memcpy(out, &g_record, sizeof g_record);
  return 0;
}

int get_last_error_localized(KQ_LastError* out, uint32_t language,
                             const char* directory) {
  // Only the low byte selects the language, so 0x105 means index 5.
  const uint32_t index = language & 0xFF;
  if (index == 0 || language_code(index) == nullptr) {
    return get_last_error(out);
  }
  const Language lang{directory, index};
  // Stays valid during the rebuild, because Append writes only to text and text_length.
  const char* extra = g_record.extra_text;
  g_record.text[0] = '\0';
  g_record.text_length = 0;
  // Codes decide here, not source flags: a code of 0 gives no line, and after several failures of
  // one source only its last code is left to translate.
  if (g_record.library_code != 0) {
    Append(LibraryLine(g_record.library_code, lang));
  }
  if (g_record.os_errno != 0) Append(OsLine(g_record.os_errno, lang));
  if (g_record.driver_code != 0) {
    if (g_record.flags & kErrR100Family) {
      Append(R100DriverLine(g_record.driver_code, lang));
    } else {
      // lookup has already tried the built-in text when a translation is missing, so empty means
      // that neither exists.
      std::string text = Lookup(kMsgR3xxDriver, g_record.driver_code, lang);
      Append(!text.empty()
                 ? Pair(text, extra)
                 : Format("(0x%02X:0x%04X): R3xx driver message not found %s",
                          kMsgR3xxDriver, g_record.driver_code, extra));
    }
  }
  if (g_record.controller_code != 0) {
    if (g_record.flags & kErrR100Family) {
      Append(R100ControllerLine(g_record.controller_code, lang));
    } else {
      // The firmware's own description is not stored in the record, so the table's text for the
      // code takes its place.
      std::string text =
          Lookup(kMsgR300Controller, g_record.controller_code, lang);
      Append(!text.empty()
                 ? Pair(text, extra)
                 : R300ControllerFallback(g_record.controller_code, extra));
    }
  }
  return get_last_error(out);
}

const KQ_LastError& last_error() { return g_record; }

// The constant -1 lets a failing function return this call directly.
int record_library_error(uint32_t code) {
  clear_last_error();
  set_last_error(kErrLibrary, code, 0, 0, 0, nullptr, nullptr);
  return -1;
}

int record_os_error(int err) {
  clear_last_error();
  set_last_error(kErrOs, 0, static_cast<uint32_t>(err), 0, 0, nullptr,
                 nullptr);
  return -1;
}
