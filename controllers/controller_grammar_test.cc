/*
 * Pins which key a set word resolves to and which task a schedule word names. Both tests walk a
 * table of words and expected answers through a helper that turns a null lookup into "(none)", so
 * hits and misses compare as plain strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "controllers/controller_words.h"

namespace {

// The null test comes first because a miss has no key object to read the word from.
std::string keyOf(const std::string& word) {
  const ControllerSetKey* key = controllerSetKey(word);
  return key != nullptr ? key->word : "(none)";
}

std::string taskOf(const std::string& word) {
  const char* task = scheduleTaskOf(word);
  return task != nullptr ? task : "(none)";
}

// A key is found anywhere in the word, so a word holding two keys reaches
// the one tested first.
TEST(ControllerSetKeys, TheFirstKeyTheWordHoldsDecides) {
  // Rows with overlapping keys fix the order of the tests: "autocarvesize=100" holds both
  // "autocarve" and "carvesize" and must reach "autocarve", and "capturemode" must be tried before
  // "capture". "Spinup=4" shows that case counts.
  const struct {
    const char* word;
    const char* key;
  } cases[] = {
      {"exportjbod=on", "exportjbod"},
      {"ondegrade=follow", "ondegrade"},
      {"spinup=4", "spinup"},
      {"stagger=2", "stagger"},
      {"autocarve=on", "autocarve"},
      {"autocarvesize=100", "autocarve"},
      {"carvesize=100", "carvesize"},
      {"autorebuild=on", "autorebuild="},
      {"rebuild=3", "rebuild="},
      {"verify=enable", "verify="},
      {"autoverify=on", "verify="},
      {"selftest=enable", "selftest="},
      {"ignorefuawrite=on", "ignorefuawrite="},
      {"forcedrivecacheon=off", "forcedrivecacheon="},
      {"avmode=on", "avmode"},
      {"autodetect=on", "autodetect"},
      {"lbareorder=off", "lbareorder"},
      {"pmstat=on", "pmstat"},
      {"capturemode=full", "capturemode"},
      {"capture=enable", "capture"},
      // Keys with "=" want it; help is no key.
      {"rebuild", "(none)"},
      {"selftest", "(none)"},
      {"help", "(none)"},
      {"?", "(none)"},
      {"helpme", "(none)"},
      {"Spinup=4", "(none)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keyOf(c.word), c.key) << c.word;
  }
}

// "verify=rebuild=1" holds two tasks and names rebuild, so the order of testing decides, not the
// position in the word.
TEST(ControllerScheduleKeys, AddAndDelWordsNameTheirTask) {
  const struct {
    const char* word;
    const char* task;
  } cases[] = {
      {"rebuild=1", "rebuild"},
      {"verify=2", "verify"},
      {"selftest=3", "selftest"},
      {"verify=rebuild=1", "rebuild"},
      {"rebuild", "(none)"},
      {"help", "(none)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(taskOf(c.word), c.task) << c.word;
  }
}

}  // namespace
