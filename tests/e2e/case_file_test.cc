#include "tests/e2e/case_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

TEST(SplitArgsTest, BlanksAndQuotes) {
  struct Row {
    const char* line;
    std::vector<std::string> args;
  } rows[] = {
      {"", {}},
      {"  /c0   show ", {"/c0", "show"}},
      {"-f '$DIR/a b'", {"-f", "$DIR/a b"}},
      {"name='' x", {"name=", "x"}},
  };
  for (const Row& r : rows) EXPECT_EQ(r.args, SplitArgs(r.line)) << r.line;
}

// Given a file with two cases, we should keep each section's text exact:
// trailing blanks, empty lines, and "-n" dropping only the last line end.
TEST(ParseCaseFileTest, SectionsKeepTheirText) {
  std::string path = testing::TempDir() + "cases.txt";
  std::ofstream(path) << "=== first\n--- args\nshow\n--- stdout\nline  \n\n"
                         "--- stderr -n\nprompt> \n--- status\n1\n"
                         "=== second\n--- env\nKQ_CLI_STYLE=OLD\n--- log\n"
                         "--- state\n/a/0 = \"x=y\"\n";
  std::vector<E2eCase> cases;
  std::string err;
  ASSERT_TRUE(ParseCaseFile(path, &cases, &err)) << err;
  ASSERT_EQ(2u, cases.size());
  EXPECT_EQ("line  \n\n", cases[0].stdout_text);
  EXPECT_EQ("prompt> ", cases[0].stderr_text);
  EXPECT_EQ(1, cases[0].status);
  EXPECT_FALSE(cases[0].log.has_value());
  EXPECT_EQ("second", cases[1].name);
  ASSERT_TRUE(cases[1].log.has_value());
  EXPECT_EQ("", *cases[1].log);
  EXPECT_EQ("/a/0", cases[1].state.at(0).first);
  EXPECT_EQ("\"x=y\"", cases[1].state.at(0).second);
  std::remove(path.c_str());
}

TEST(ParseCaseFileTest, UnknownSectionIsAnError) {
  std::string path = testing::TempDir() + "bad.txt";
  std::ofstream(path) << "=== x\n--- stdot\n";
  std::vector<E2eCase> cases;
  std::string err;
  EXPECT_FALSE(ParseCaseFile(path, &cases, &err));
  EXPECT_NE(std::string::npos, err.find("stdot"));
  std::remove(path.c_str());
}

}  // namespace
