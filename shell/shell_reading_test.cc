/*
 * Checks the line and word helpers of Shell, which are static and so need neither a shell nor the
 * emulated host. Each table pairs an input with its exact result, double blanks included.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "shell/shell.h"

// In a==b the second = is read as the value of the first, which leaves b as a separate word behind
// two blanks. A carriage return, \v or \f separates words just as a blank does.
TEST(NormalizeLineTest, BlanksAndEquals) {
  struct Case {
    const char* line;
    const char* expected;
  } cases[] = {
      {"  /c0   show  ", "/c0 show"},
      {"/c0 set cache = on", "/c0 set cache=on"},
      {"/c0/u0 set cache = on quiet", "/c0/u0 set cache=on  quiet"},
      {"key= value", "key=value"},
      {"key =value", "key=value"},
      {"\t/c0\t\tshow\t", "/c0 show"},
      {" \t  \t ", ""},
      {"", ""},
      {"/c0 show\r", "/c0 show"},
      {"= on", "=on"},
      {"cache =", "cache="},
      {"a = b c", "a=b  c"},
      {"a==b", "a==  b"},
      {"a\vb\fc", "a b c"},
  };
  for (const Case& c : cases) {
    std::string line = c.line;
    Shell::normalizeLine(line);
    EXPECT_EQ(c.expected, line) << "[" << c.line << "]";
  }
}

TEST(LowerCaseLineTest, KeepsNameValuesAndFirmwarePaths) {
  struct Case {
    const char* line;
    const char* expected;
  } cases[] = {
      {"/C0/U1 SHOW", "/c0/u1 show"},
      {"/c0/u1 set NAME=Backup", "/c0/u1 set name=Backup"},
      // Only the name= word keeps its case, not the words after it.
      {"/c0/u1 set name=My Disk", "/c0/u1 set name=My  disk"},
      {"/c0 update FW=/Images/Fw.Img", "/c0 update fw=/Images/Fw.Img"},
      {"Hostname=Abc", "name=Abc"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string line = c.line;
    // Comes first so that a value is joined to its name before the case is changed.
    Shell::normalizeLine(line);
    Shell::lowerCaseLine(line);
    EXPECT_EQ(c.expected, line) << c.line;
  }
}

// F is too short for the fw rule and WF has its letters the other way round, so both are lowered
// whole.
TEST(LowerCaseWordTest, BothForms) {
  struct Case {
    const char* word;
    const char* expected;
  } cases[] = {
      {"FWX", "fwX"}, {"Fw", "fw"}, {"F", "f"}, {"ABC", "abc"},
      {"", ""},       {"fW=A.B", "fw=A.B"},   {"WF", "wf"},
  };
  for (const Case& c : cases) {
    std::string word = c.word;
    Shell::lowerCaseWord(word);
    EXPECT_EQ(c.expected, word) << c.word;
    // Must hold the longest word of the table and its terminator, as strcpy checks no length.
    char array[16];
    std::strcpy(array, c.word);
    // Compares addresses, not text: the call must return the very array it was given.
    EXPECT_EQ(array, Shell::lowerCaseWord(array));
    EXPECT_STREQ(c.expected, array) << c.word;
  }
  EXPECT_EQ(nullptr, Shell::lowerCaseWord(static_cast<char*>(nullptr)));
}

TEST(ReplaceCharWithBlankTest, EveryOccurrence) {
  std::string text = "sun:2:4";
  Shell::replaceCharWithBlank(text, ':');
  EXPECT_EQ("sun 2 4", text);
  // Adjacent matches show that the search skips none after a replacement.
  text = "::";
  Shell::replaceCharWithBlank(text, ':');
  EXPECT_EQ("  ", text);
  text = "none";
  Shell::replaceCharWithBlank(text, ':');
  EXPECT_EQ("none", text);
}
