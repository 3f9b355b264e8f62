#include "library/os/trim_whitespace.h"

#include <cstddef>
#include <cstring>

int trim_whitespace(char* text) {
  if (text == nullptr) return 1;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
  const size_t length = std::strlen(text);
  size_t begin = 0;
  while (begin < length && blank(text[begin])) ++begin;
  size_t end = length;
  while (end > begin && blank(text[end - 1])) --end;
  std::memmove(text, text + begin, end - begin);
  text[end - begin] = '\0';
  return static_cast<int>(length - (end - begin));
}
