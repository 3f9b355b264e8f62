// Reading the words of a command line's rest, shared by every command parser.
#ifndef KQ_CORE_COMMAND_WORDS_H_
#define KQ_CORE_COMMAND_WORDS_H_

#include <cstdlib>
#include <istream>
#include <string>

/// The next blank-separated word; empty when there is none.
inline std::string nextWord(std::istream& in) {
  std::string word;
  in >> word;
  return word;
}

/// True when nothing but white space is left.
inline bool atEnd(std::istream& in) {
  in >> std::ws;
  return in.eof();
}

/// The text after the word's first "="; the whole word without one.
inline std::string wordValue(const std::string& word) {
  const size_t equals = word.find('=');
  return equals == std::string::npos ? word : word.substr(equals + 1);
}

/// The decimal number at the start of a text; `fallback` without one, and
/// held within +-1000000 rather than overflowing.
inline int leadingNumber(const std::string& text, int fallback) {
  const char* start = text.c_str();
  char* end = nullptr;
  const long value = std::strtol(start, &end, 10);
  if (end == start) return fallback;
  if (value > 1000000) return 1000000;
  if (value < -1000000) return -1000000;
  return static_cast<int>(value);
}

/// A text of decimal digits only, at least one, as its number, held at the
/// largest unsigned long rather than wrapped; false for any other text, so
/// that a value that is no number is never read as 0 or as its first digits.
inline bool wholeNumber(const std::string& text, unsigned long* value) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  *value = std::strtoul(text.c_str(), nullptr, 10);
  return true;
}

/// A port list of decimal numbers joined by ':' (a list) and '-' (a range):
/// it starts with a digit, holds nothing else, and has no two separators
/// together and none at its end.
inline bool wellFormedPortList(const std::string& list) {
  if (list.empty() || list[0] < '0' || list[0] > '9') return false;
  if (list.find_first_not_of("0123456789:-") != std::string::npos) return false;
  if (list.back() == ':' || list.back() == '-') return false;
  for (const char* pair : {"::", "--", ":-", "-:"}) {
    if (list.find(pair) != std::string::npos) return false;
  }
  return true;
}

#endif  // KQ_CORE_COMMAND_WORDS_H_
