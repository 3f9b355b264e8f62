#include "library/messages/translated_file.h"

#include <cstdio>
#include <cstring>

#include "library/messages/message_table.h"
#include "library/os/platform.h"

namespace {

// Hands out the content line by line as fgets() with a 1024-byte buffer
// would: a longer line comes in pieces of at most 1023 characters.
class LineReader {
 public:
  explicit LineReader(const std::string& content) : content_(content) {}

  bool Next(char (&line)[1024]) {
    if (pos_ >= content_.size()) return false;
    size_t n = 0;
    while (pos_ < content_.size() && n < sizeof line - 1) {
      char c = content_[pos_++];
      line[n++] = c;
      if (c == '\n') break;
    }
    line[n] = '\0';
    return true;
  }

 private:
  const std::string& content_;
  size_t pos_ = 0;
};

}  // namespace

const char* translated_file_prefix(int source) {
  switch (source) {
    case 3: case 4: case 5: case 6: case 7: case 11: case 14: case 15:
    case 16: case 17: case 18: case 22: case 23:
      return "kq_msg_";
    case 12: case 19:
      return "zeb_msg_";
    default:
      return nullptr;
  }
}

bool find_translated_text(const char* directory, uint32_t language,
                          int source, uint32_t code, std::string* text) {
  // Only a valid index picks a language code, and the prefix is fixed, so
  // nothing but the caller's directory decides where the file lies.
  const char* lang = language == 0 ? nullptr : language_code(language);
  const char* prefix = translated_file_prefix(source);
  if (lang == nullptr || prefix == nullptr || directory == nullptr) {
    return false;
  }
  std::string path = std::string(directory) + "/" + prefix + lang;
  std::string content;
  if (platform().ReadFile(path.c_str(), &content) != 0) return false;

  LineReader reader(content);
  char line[1024];
  for (;;) {
    if (!reader.Next(line)) return false;
    unsigned section = 0;
    int entries = 0;
    if (line[0] != '#' ||
        std::sscanf(line, "#0x%2X:%d", &section, &entries) != 2) {
      return false;
    }
    if (static_cast<int>(section) == source || source == 0) break;
    for (int i = 0; i < entries; ++i) {
      if (!reader.Next(line)) return false;
    }
  }
  while (reader.Next(line)) {
    unsigned entry = 0;
    int start = -1;
    if (std::sscanf(line, "0x%4X:\"%n", &entry, &start) != 1 || start < 0) {
      return false;
    }
    if (entry != code) continue;
    const char* close = std::strrchr(line + start, '"');
    if (close == nullptr) return false;  // no closing quote
    text->assign(line + start, static_cast<size_t>(close - (line + start)));
    return true;
  }
  return false;
}
