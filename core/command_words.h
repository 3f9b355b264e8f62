// Reading the words of a command line's rest, shared by every command parser.
#ifndef KQ_CORE_COMMAND_WORDS_H_
#define KQ_CORE_COMMAND_WORDS_H_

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

#endif  // KQ_CORE_COMMAND_WORDS_H_
