// The library's last-error record: why the last call returned -1.
// Offers: KQ_LastError (1176 bytes, copied out as is), the source flags,
// clear_last_error, set_last_error, get_last_error,
// get_last_error_localized, last_error() (read-only view), and the
// shorthands record_library_error / record_os_error.
#ifndef KQ_LIBRARY_MESSAGES_LAST_ERROR_H_
#define KQ_LIBRARY_MESSAGES_LAST_ERROR_H_

#include <cstdint>

/// Source flags of the record, OR-ed over the sets since the last clear.
enum KQ_ErrorSource : uint32_t {
  kErrLibrary = 0x00001,
  kErrOs = 0x00002,
  kErrDriver = 0x00004,
  kErrController = 0x00008,
  kErrR100Family = 0x10000,  // texts from the R100 message sets
  kErrR300Family = 0x20000,  // texts from the R300 message sets
};

/// The record; its layout is part of the library's interface.
struct KQ_LastError {
  uint32_t flags;
  uint32_t library_code;
  uint32_t os_errno;
  uint32_t driver_code;
  uint32_t controller_code;
  char extra_text[128];  // first text of a controller error
  uint32_t text_length;  // where the next line is appended
  char text[1024];       // one line per source, NUL-terminated
};
static_assert(sizeof(KQ_LastError) == 1176, "record layout");

/// Zeroes the whole record.
void clear_last_error();
/// Adds one failure: stores the codes of the flagged sources and appends
/// their lines (library, OS, driver, controller), each after a newline
/// except the very first. Texts may be null.
void set_last_error(uint32_t flags, uint32_t library_code, uint32_t os_errno,
                    uint32_t driver_code, uint32_t controller_code,
                    const char* first_text, const char* second_text);
/// Copies the record out; returns 0.
int get_last_error(KQ_LastError* out);
/// As get_last_error, after rebuilding the text in the given language
/// (index 1-7) from the translated files in the directory; index 0 (or an
/// invalid index) leaves the built-in text.
int get_last_error_localized(KQ_LastError* out, uint32_t language,
                             const char* directory);
/// Puts back a record copied out before a clean-up step that may fail.
void restore_last_error(const KQ_LastError& saved);
/// The live record, for readers inside the library.
const KQ_LastError& last_error();

/// Clears the record, sets library error `code`; returns -1.
int record_library_error(uint32_t code);
/// Clears the record, sets an operating-system error; returns -1.
int record_os_error(int err);

#endif  // KQ_LIBRARY_MESSAGES_LAST_ERROR_H_
