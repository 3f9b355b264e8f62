#ifndef KQ_UNITS_ID_LIST_COUNT_H_
#define KQ_UNITS_ID_LIST_COUNT_H_

#include <istream>
#include <sstream>
#include <string>

/// The number of entries of an ID list that may be read: the firmware's
/// count, kept within the list's capacity.
template <class List>
int boundedCount(const List& list) {
  const int capacity = static_cast<int>(sizeof list.ids / sizeof list.ids[0]);
  if (list.count < 0) return 0;
  return list.count > capacity ? capacity : static_cast<int>(list.count);
}

/// The whole text of the command line behind a command stream (the path
/// word included), or "" when the stream holds no line of text.
inline std::string commandLineText(std::istream& in) {
  if (auto* line = dynamic_cast<std::istringstream*>(&in)) return line->str();
  if (auto* line = dynamic_cast<std::stringstream*>(&in)) return line->str();
  return std::string();
}

/// True when nothing but blanks is left in the stream.
inline bool atEndAfterBlanks(std::istream& in) {
  in >> std::ws;
  return in.eof() || in.peek() == std::char_traits<char>::eof();
}

#endif  // KQ_UNITS_ID_LIST_COUNT_H_
