// Public entry points: the most specific source of the last error, and the
// library's stat wrapper.
// Offers: get_error_source_code, unpack_error_source_code,
// get_error_source_text, os_stat.
#ifndef KQ_LIBRARY_API_API_ERROR_SOURCE_H_
#define KQ_LIBRARY_API_API_ERROR_SOURCE_H_

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>

#include "library/messages/last_error.h"

/// Source type in the high word, the code (sign-widened) in the low word;
/// 0 when the record holds no error.
void get_error_source_code(KQ_LastError record, uint64_t* result);
/// Splits a value of get_error_source_code.
void unpack_error_source_code(uint64_t value, uint32_t* source, uint32_t* code);
/// The built-in "(0x%02X:0x%04X): text" of the value into `text`, cut to
/// `size` bytes and always terminated ("" when there is no text).
void get_error_source_text(uint64_t value, char* text, size_t size);
/// stat() through the platform; records nothing.
int os_stat(const char* path, struct stat* st);

#endif  // KQ_LIBRARY_API_API_ERROR_SOURCE_H_
