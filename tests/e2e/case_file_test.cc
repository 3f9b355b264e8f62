#include "tests/e2e/case_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

// Each text, the sections of one case, is refused by the parser.
void ExpectRefused(const std::string& path, std::initializer_list<std::string> sections) {
  for (const std::string& bad : sections) {
    std::ofstream(path) << "=== x\n" << bad;
    std::vector<E2eCase> cases;
    std::string err;
    EXPECT_FALSE(ParseCaseFile(path, &cases, &err)) << bad;
  }
}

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

// Given the sections that shape and check files, each names its file; a
// mode line that is no octal mode and owner is refused.
TEST(ParseCaseFileTest, FileSections) {
  std::string path = testing::TempDir() + "files.txt";
  std::ofstream(path) << "=== x\n--- fifo log/kq_mgmt.log\n--- folder d\n"
                         "--- mode world.json\n0600 1234:56\n--- mode other\n644\n"
                         "--- gone\nworld.json.tmp.1\n\nb\n";
  std::vector<E2eCase> cases;
  std::string err;
  ASSERT_TRUE(ParseCaseFile(path, &cases, &err)) << err;
  ASSERT_EQ(1u, cases.size());
  const E2eCase& c = cases[0];
  EXPECT_EQ(std::vector<std::string>{"log/kq_mgmt.log"}, c.fifos);
  EXPECT_EQ(std::vector<std::string>{"d"}, c.folders);
  ASSERT_EQ(2u, c.modes.size());
  EXPECT_EQ("world.json", c.modes[0].name);
  EXPECT_EQ(0600u, c.modes[0].mode);
  EXPECT_EQ(1234, c.modes[0].uid);
  EXPECT_EQ(56, c.modes[0].gid);
  EXPECT_EQ(0644u, c.modes[1].mode);
  EXPECT_EQ(-1, c.modes[1].uid);
  EXPECT_EQ(std::vector<std::string>({"world.json.tmp.1", "b"}), c.gone);
  ExpectRefused(path, {"--- mode f\n\n", "--- mode f\nrw\n", "--- mode f\n0600 12\n",
                       "--- mode f\n0600 1:2 x\n", "--- mode f\n0600 a:b\n",
                       "--- mode f\n0900\n"});
  std::remove(path.c_str());
}

// Given the sections that act between kq_cli's lines, each keeps its
// prompt number; one without a number from 1 is refused, and so is a
// removal of nothing or of a file outside the scratch folder.
TEST(ParseCaseFileTest, SessionSections) {
  std::string path = testing::TempDir() + "session.txt";
  std::ofstream(path) << "=== x\n--- meanwhile 2\nfail-drive 0 1\n\nset /clock 5\n"
                         "--- meanwhile 3\n--- hold world.json.lock\n4\n"
                         "--- remove 2\nworld.json\n\n log/kq_mgmt.log \n"
                         "=== y\n--- hold world.json.lock\n";
  std::vector<E2eCase> cases;
  std::string err;
  ASSERT_TRUE(ParseCaseFile(path, &cases, &err)) << err;
  ASSERT_EQ(2u, cases.size());
  ASSERT_EQ(2u, cases[0].meanwhile.size());
  EXPECT_EQ(2, cases[0].meanwhile[0].first);
  EXPECT_EQ(std::vector<std::string>({"fail-drive 0 1", "set /clock 5"}),
            cases[0].meanwhile[0].second);
  EXPECT_EQ(3, cases[0].meanwhile[1].first);
  EXPECT_EQ("world.json.lock", cases[0].hold);
  EXPECT_EQ(4, cases[0].hold_prompt);
  EXPECT_EQ(0, cases[1].hold_prompt);
  ASSERT_EQ(1u, cases[0].removals.size());
  EXPECT_EQ(2, cases[0].removals[0].first);
  EXPECT_EQ(std::vector<std::string>({"world.json", "log/kq_mgmt.log"}),
            cases[0].removals[0].second);
  EXPECT_TRUE(cases[1].removals.empty());
  ExpectRefused(path, {"--- meanwhile\n", "--- meanwhile 0\n", "--- meanwhile x\n",
                       "--- hold f\n0\n", "--- hold f\n2 3\n", "--- remove\nw\n",
                       "--- remove 0\nw\n", "--- remove 2\n\n", "--- remove 2\n/w\n",
                       "--- remove 2\nlog/../../w\n", "--- remove 2\n..\n"});
  std::remove(path.c_str());
}

// Given a case of both programs, we should get two with the same
// expectations; bytes to append keep their escapes and their count, a size
// and a limit their numbers.
TEST(ParseCaseFileTest, BothProgramsAppendAndSize) {
  std::string path = testing::TempDir() + "both.txt";
  std::ofstream(path) << "=== x\n--- program both\n--- append w\n\\0a\\x7f\\\\\n"
                         "--- append w 3\n{\\#},\\\n--- limit\naddress-space 150000\n"
                         "--- size w\n1099511627776\n--- status\n1\n=== y\n";
  std::vector<E2eCase> cases;
  std::string err;
  ASSERT_TRUE(ParseCaseFile(path, &cases, &err)) << err;
  ASSERT_EQ(3u, cases.size());
  EXPECT_EQ("x__kq_cli", cases[0].name);
  EXPECT_EQ("", cases[0].program);
  EXPECT_EQ("x__kq_sim", cases[1].name);
  EXPECT_EQ("kq_sim", cases[1].program);
  EXPECT_EQ("y", cases[2].name);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(1, cases[i].status);
    ASSERT_EQ(2u, cases[i].appends.size());
    EXPECT_EQ(std::string("\0a\x7f\\\n", 5), cases[i].appends[0].Bytes());
    EXPECT_EQ("{0},{1},{2},", cases[i].appends[1].Bytes());
    EXPECT_EQ(150000, cases[i].address_space_kib);
    ASSERT_EQ(1u, cases[i].sizes.size());
    EXPECT_EQ(1099511627776LL, cases[i].sizes[0].second);
  }
  ExpectRefused(path, {"--- append w\n\\n\n", "--- append w\n\\x4\n", "--- size w\n-1\n",
                       "--- size w\n\n", "--- size\n5\n", "--- append w 0\n{}\n",
                       "--- append w x\n{}\n", "--- limit\naddress-space\n",
                       "--- limit\nrss 5\n"});
  std::remove(path.c_str());
}

// Given kq_cli's output, the prompts are counted wherever a line starts
// with one, and no other line counts.
TEST(CountPromptsTest, PromptsAtLineStarts) {
  struct Row {
    const char* out;
    int prompts;
  } rows[] = {
      {"", 0},
      {"//kqhost> ", 1},
      {"//kqhost> /c0 show\n\nUnit  Type\n//kqhost> ", 2},
      {"//kqhost/c0> Setting ... Done.\n\n//kqhost/c0> ", 2},
      {"//kqhost> //kqhost> /c0 x\n//kqhost> ", 3},
      {"//kqhost   host line\n x //kqhost> \n//kqhost>\n", 0},
  };
  for (const Row& r : rows) EXPECT_EQ(r.prompts, CountPrompts(r.out)) << r.out;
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
