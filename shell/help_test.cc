// The help command's dispatch: topic order, sub-topics, styles and refusals.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "shell/help.h"
#include "shell/help_test_support.h"

namespace {

std::string Out(const std::string& line) { return RunHelpLine(nullptr, line).out; }

size_t CountLines(const std::string& text) {
  size_t n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

TEST(HelpStyleTest, OnlyOldInAnyCaseSelectsTheOldStyle) {
  struct {
    const char* value;
    bool old;
  } cases[] = {
      {nullptr, false}, {"OLD", true},    {"old", true},  {"oLd", true},
      {"", false},      {"OLDER", false}, {"new", false}, {" OLD", false},
  };
  const std::string oldLine = "  This command quits the CLI\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value != nullptr ? c.value : "(unset)");
    std::string out = RunHelp(c.value, [](const Help& h) { h.printQuit(); }).out;
    EXPECT_EQ(out.find(oldLine) != std::string::npos, c.old);
  }
}

TEST(HelpCommandTest, OverviewListsFocusOnlyInItsFocusVariant) {
  std::string all = RunHelpLine(nullptr, "", "all").out;
  std::string focus = RunHelpLine(nullptr, "", "focus").out;
  EXPECT_EQ(CountLines(all), 26u);
  EXPECT_EQ(CountLines(focus), 27u);
  EXPECT_EQ(all.find("focus     "), std::string::npos);
  EXPECT_NE(focus.find("---\nfocus     Changes from one object to another."), std::string::npos);
  // Blanks alone after help are no topic.
  EXPECT_EQ(RunHelpLine(nullptr, "   ", "all").out, all);
}

TEST(HelpCommandTest, WordsFollowEachOtherAsTopicsAndSubTopics) {
  struct {
    const char* line;
    std::string expected;
  } cases[] = {
      {"info alarms", Out("info") + Out("alarms")},
      {"info /cx show", Out("info") + Out("/cx show")},
      {"/cx show set", Out("/cx show") + Out("/cx set")},
      {"/cx remove export", Out("/cx remove") + Out("/cx remove")},
      {"show alarms", Out("show") + Out("alarms")},
      {"quit q exit focus", Out("quit") + Out("quit") + Out("quit") + Out("focus")},
      {"/cx ", Out("/cx all")},
      {"/cx/phyx show set", Out("/cx/phyx show") + Out("/cx/phyx set")},
      {"/ex/phyx", Out("/cx/phyx")},
      {"/cx/ux start stop", Out("/cx/ux start") + Out("/cx/ux stop")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    HelpRun run = RunHelpLine(nullptr, c.line);
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(run.out, c.expected);
  }
}

TEST(HelpCommandTest, ErrorListsTheWholeCatalogueThenGoesOn) {
  HelpRun run = RunHelpLine(nullptr, "error info");
  EXPECT_EQ(run.error, "");
  std::string info = Out("info");
  ASSERT_GT(run.out.size(), info.size());
  std::string list = run.out.substr(0, run.out.size() - info.size());
  EXPECT_EQ(run.out.substr(list.size()), info);
  // Two messages hold a line break of their own.
  EXPECT_EQ(CountLines(list), 142u + 2u);
  EXPECT_EQ(list.rfind("Error: (CLI:001) Only root/administrator can run this program.\n", 0), 0u);
  EXPECT_NE(list.find("Error: (CLI:013) Invalid argument to the help command.\n"), std::string::npos);
  EXPECT_NE(list.find("Error: (CLI:142) "), std::string::npos);
}

TEST(HelpCommandTest, WordsThatAreNoTopicAreRefusedBeforePrinting) {
  const char* refused[] = {
      "/c0",          "help",      "?",         "Info",     "INFO",       "all",
      "/cx/ex/pwsx",  "/ex/pwrsx", "/cx/ex/almx", "/ex/edrx", "/CX",       "/c0/u1",
      "cx",           "infos",     "/cx/",      "set/",     "shutdown",   "del",
      "/cx/ex/phyx",  "/ex/bbu",   "/ex/ux",    "export",
  };
  for (const char* word : refused) {
    SCOPED_TRACE(word);
    HelpRun run = RunHelpLine(nullptr, word);
    EXPECT_EQ(run.error, kHelpError);
    EXPECT_EQ(run.out, "");
  }
}

TEST(HelpCommandTest, AFailingWordKeepsWhatEarlierWordsPrinted) {
  struct {
    const char* line;
    std::string printed;
  } cases[] = {
      // After a path every word is its sub-topic: info is none of /cx's.
      {"/cx show info", Out("/cx show")},
      {"maint createunit", Out("maint")},
      {"info /c0", Out("info")},
      {"/cx/ux flush", ""},
      {"/ex/fanx set", ""},
      {"/cx/ex/slotx identify", ""},
      {"/ex/slotx identify", ""},
      {"/cx/bbu installBat", ""},
      {"/cx/px pmstat", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    HelpRun run = RunHelpLine(nullptr, c.line);
    EXPECT_EQ(run.error, kHelpError);
    EXPECT_EQ(run.out, c.printed);
  }
}

TEST(HelpPageTest, PagesRefuseWordsTheyDoNotList) {
  struct {
    const char* name;
    std::function<void(const Help&)> call;
  } cases[] = {
      {"controller Show", [](const Help& h) { h.helpController("Show"); }},
      {"controller help", [](const Help& h) { h.helpController("help"); }},
      {"controller show show", [](const Help& h) { h.helpControllerShow("show"); }},
      {"unit flush", [](const Help& h) { h.helpUnit("flush"); }},
      {"unit pause rebuild", [](const Help& h) { h.helpUnitPause("rebuild"); }},
      {"unit resume rebuild", [](const Help& h) { h.helpUnitResume("rebuild"); }},
      {"unit stop rebuild", [](const Help& h) { h.helpUnitStop("rebuild"); }},
      {"unit start all", [](const Help& h) { h.helpUnitStart("pause"); }},
      {"bbu installBat", [](const Help& h) { h.helpBbu("installBat"); }},
      {"port show show", [](const Help& h) { h.helpPortShow("show"); }},
      {"port set identify", [](const Help& h) { h.helpPortSet("identify"); }},
      {"port pmstat", [](const Help& h) { h.helpPort("pmstat"); }},
      {"phy link", [](const Help& h) { h.helpPhy("link"); }},
      {"host all", [](const Help& h) { h.helpHost("all"); }},
      {"host alarms", [](const Help& h) { h.helpHost("alarms"); }},
      {"maint createunit", [](const Help& h) { h.helpMaint("createunit"); }},
      {"host enclosure set", [](const Help& h) { h.helpHostEnclosure("set"); }},
      {"enclosure set", [](const Help& h) { h.helpControllerEnclosure("set"); }},
      {"host fan set", [](const Help& h) { h.helpHostEnclosureFan("set"); }},
      {"host temp set", [](const Help& h) { h.helpHostEnclosureTempSensor("set"); }},
      {"slot identify", [](const Help& h) { h.helpControllerEnclosureSlot("identify"); }},
      {"host slot identify", [](const Help& h) { h.helpHostEnclosureSlot("identify"); }},
      {"fan speed", [](const Help& h) { h.helpControllerEnclosureFan("speed"); }},
      {"temp identify", [](const Help& h) { h.helpControllerEnclosureTempSensor("identify"); }},
      {"power supply lock", [](const Help& h) { h.helpControllerEnclosurePowerSupply("lock"); }},
      {"alarm lock", [](const Help& h) { h.helpAlarm("lock"); }},
      {"door set", [](const Help& h) { h.helpDoor("set"); }},
      {"door empty", [](const Help& h) { h.helpDoor(""); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HelpRun run = RunHelp(nullptr, c.call);
    EXPECT_EQ(run.error, kHelpError);
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
