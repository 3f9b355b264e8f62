// Command grammars as tables: rows of a word and its action, tried in the
// order written, so the first row that matches decides.
#ifndef KQ_CORE_WORD_TABLE_H_
#define KQ_CORE_WORD_TABLE_H_

#include <cstddef>
#include <string>

/// The first row whose `word` is the word itself; null when none is.
template <typename Row, size_t N>
const Row* rowNamed(const Row (&rows)[N], const std::string& word) {
  for (const Row& row : rows) {
    if (word == row.word) return &row;
  }
  return nullptr;
}

/// The first row whose `word` stands anywhere in the word; null when none does.
template <typename Row, size_t N>
const Row* rowContainedIn(const Row (&rows)[N], const std::string& word) {
  for (const Row& row : rows) {
    if (word.find(row.word) != std::string::npos) return &row;
  }
  return nullptr;
}

#endif  // KQ_CORE_WORD_TABLE_H_
