// Reading one text out of a translated message file.
// Offers: translated_file_prefix(), find_translated_text().
#ifndef KQ_LIBRARY_MESSAGES_TRANSLATED_FILE_H_
#define KQ_LIBRARY_MESSAGES_TRANSLATED_FILE_H_

#include <cstdint>
#include <string>

/// "kq_msg_" or "zeb_msg_" for a source that has files, else null.
const char* translated_file_prefix(int source);

/// Looks the code up in the section of the source in the file
/// "<directory>/<prefix><language code>". True with the text (without
/// prefix) when an entry was found; a missing or malformed file is false.
bool find_translated_text(const char* directory, uint32_t language,
                          int source, uint32_t code, std::string* text);

#endif  // KQ_LIBRARY_MESSAGES_TRANSLATED_FILE_H_
