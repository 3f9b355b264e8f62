#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/kq_exception.h"
#include "devices/element_support.h"

namespace {

constexpr int kRefusal = 120;

// The message number of a numbered error, 0 for none.
int MessageOf(KQ_Exception& e) {
  const std::string text = e.getMessage();
  const size_t at = text.find("(CLI:");
  return at == std::string::npos ? -1 : std::stoi(text.substr(at + 5, 3));
}

struct Case {
  const char* words;
  bool helpEnds;
  const char* trace;  // what ran, in order
  int message;        // 0 when every word was taken
};

}  // namespace

// Help ends the words only for the kinds that stop there; what ran before a
// refused word stays run.
TEST(ElementShowWords, RunActionsInOrderAndRefuseOthers) {
  const Case cases[] = {
      {"", false, "T", 0},
      {"  ", true, "T", 0},
      {"identify", false, "I", 0},
      {"identify identify", true, "II", 0},
      {"help identify", false, "HI", 0},
      {"help identify", true, "H", 0},
      {"? bogus", false, "H", kRefusal},
      {"? bogus", true, "H", 0},
      {"identify bogus help", true, "I", kRefusal},
      {"identity", true, "", kRefusal},
  };
  for (const Case& c : cases) {
    std::string trace;
    std::istringstream rest(c.words);
    int message = 0;
    try {
      element::showWords(rest, {kRefusal, [&] { trace += "H"; }, c.helpEnds},
                         [&] { trace += "T"; }, [&] { trace += "I"; });
    } catch (KQ_Exception& e) {
      message = MessageOf(e);
    }
    EXPECT_EQ(trace, c.trace) << c.words;
    EXPECT_EQ(message, c.message) << c.words;
  }
}

// A kind that takes no identify word refuses it like any other word.
TEST(ElementShowWords, IdentifyWithoutAnActionIsRefused) {
  std::istringstream rest("identify");
  EXPECT_THROW(element::showWords(rest, {kRefusal, [] {}, true}, [] {}, nullptr), KQ_Exception);
}

// A set word matches the first setting whose key it holds, anywhere in the
// word, and the setting gets the text after the word's first "=".
TEST(ElementSetWords, MatchFirstKeyHeldAndPassTheValue) {
  const Case cases[] = {
      {"", true, "", 0},
      {"identify=on", true, "i(on)", 0},
      {"xidentify=off speed=3", true, "i(off)s(3)", 0},
      {"speed=identify=on", true, "i(identify=on)", 0},
      {"identify=", true, "i()", 0},
      {"help speed=1", true, "H", 0},
      {"help speed=1", false, "Hs(1)", 0},
      {"speed=2 speed", true, "s(2)", kRefusal},
      {"identify", true, "", kRefusal},
  };
  for (const Case& c : cases) {
    std::string trace;
    std::istringstream rest(c.words);
    int message = 0;
    try {
      element::setWords(rest, {kRefusal, [&] { trace += "H"; }, c.helpEnds},
                        {{"identify=", [&](const std::string& v) { trace += "i(" + v + ")"; }},
                         {"speed=", [&](const std::string& v) { trace += "s(" + v + ")"; }}});
    } catch (KQ_Exception& e) {
      message = MessageOf(e);
    }
    EXPECT_EQ(trace, c.trace) << c.words;
    EXPECT_EQ(message, c.message) << c.words;
  }
}

// Without settings only help is taken (the host-level kinds' set).
TEST(ElementSetWords, NoSettingsTakeOnlyHelp) {
  std::string trace;
  std::istringstream help("? identify=on");
  element::setWords(help, {kRefusal, [&] { trace += "H"; }, true}, {});
  EXPECT_EQ(trace, "H");
  std::istringstream other("identify=on");
  EXPECT_THROW(element::setWords(other, {kRefusal, [] {}, true}, {}), KQ_Exception);
}
