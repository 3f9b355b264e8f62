// For tests: a word list as one line, so a table of cases can give it as text.
#ifndef KQ_CORE_JOINED_WORDS_TEST_SUPPORT_H_
#define KQ_CORE_JOINED_WORDS_TEST_SUPPORT_H_

#include <sstream>
#include <string>
#include <vector>

/// The words with one blank between each.
inline std::string joined(const std::vector<std::string>& words) {
  std::ostringstream text;
  for (size_t i = 0; i < words.size(); ++i) text << (i ? " " : "") << words[i];
  return text.str();
}

#endif  // KQ_CORE_JOINED_WORDS_TEST_SUPPORT_H_
