/*
 * Tidies the blanks and the letter case of a typed line, changing the strings in place.
 * normalizeLine joins a name, its equals sign and the value into one word; lowerCaseLine then
 * lowers the words, except for name= values and what follows a leading fw. The order matters,
 * because a value not yet joined to its name would be lowered like any other word.
 */
#include <cctype>
#include <sstream>
#include <string>

#include "shell/shell.h"

namespace {

// Trims blanks and tabs only; other white space ends up between words.
void trimBlanksAndTabs(std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) {
    text.clear();
    return;
  }
  text.erase(0, first);
  // Some character other than a blank or tab exists here, so the search cannot fail.
  text.erase(text.find_last_not_of(" \t") + 1);
}

char lowered(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool startsWithFw(const char* word) {
  return (word[0] == 'f' || word[0] == 'F') &&
         (word[1] == 'w' || word[1] == 'W');
}

}  // namespace

void Shell::normalizeLine(std::string& line) {
  if (line.empty()) return;
  std::string spaced;
  spaced.reserve(line.size() + 8);
  for (char c : line) {
    if (c == '=') {
      spaced += " = ";
    } else {
      spaced += c;
    }
  }
  std::istringstream words(spaced);
  std::string result;
  std::string word;
  while (words >> word) {
    if (word == "=") {
      std::string value;
      words >> value;
      // The blank after a value and the one before the next word add up, so a = b c gives a=b and
      // c with two blanks between them. When no word is left the value is empty.
      result += "=" + value + " ";
    } else {
      result += " " + word;
    }
  }
  trimBlanksAndTabs(result);
  line = result;
}

void Shell::lowerCaseLine(std::string& line) {
  std::istringstream words(line);
  std::string result;
  std::string word;
  while (words >> word) {
    const std::string typed = word;
    lowerCaseWord(word);
    if (word.find("name=") != std::string::npos) {
      // Text in front of name= is dropped: Hostname=Abc becomes name=Abc.
      result += "name=" + typed.substr(typed.find('=') + 1);
    } else {
      result += word;
    }
    result += " ";
  }
  normalizeLine(result);
  line = result;
}

void Shell::lowerCaseWord(std::string& word) {
  // Lowering just two letters keeps a file path intact: FW=/Images/Fw.Img becomes
  // fw=/Images/Fw.Img.
  if (word.size() >= 2 && startsWithFw(word.c_str())) {
    word[0] = 'f';
    word[1] = 'w';
    return;
  }
  for (char& c : word) c = lowered(c);
}

char* Shell::lowerCaseWord(char* word) {
  if (word == nullptr || word[0] == '\0') return word;
  // Needs no length test, as word[1] of a single letter is the terminator.
  if (startsWithFw(word)) {
    word[0] = 'f';
    word[1] = 'w';
    return word;
  }
  for (char* c = word; *c != '\0'; ++c) *c = lowered(*c);
  return word;
}

void Shell::replaceCharWithBlank(std::string& text, char c) {
  // The search resumes behind the replaced character, so it ends even when c is itself a blank.
  for (size_t at = text.find(c); at != std::string::npos;
       at = text.find(c, at + 1)) {
    text[at] = ' ';
  }
}
