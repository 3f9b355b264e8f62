// The unit command language: the verb parsers after /cN/uM and the action
// lines of the set sub-commands.
#include <iostream>
#include <sstream>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "core/word_table.h"
#include "shell/help.h"
#include "shell/shell.h"
#include "units/logical_disk.h"

namespace {

// Message numbers for refused words. A verb's number covers a missing or repeated sub-verb as well
// as words left over after it; within set, some keys have a number of their own for a bad value or
// option.
constexpr int kInvalidFlush = 67;
constexpr int kInvalidStart = 68;
constexpr int kInvalidStop = 71;
constexpr int kInvalidPause = 74;
constexpr int kInvalidResume = 76;
constexpr int kInvalidDel = 78;
constexpr int kInvalidExport = 79;
constexpr int kInvalidSet = 80;
constexpr int kInvalidSetCache = 81;
constexpr int kInvalidSetAutoVerify = 82;
constexpr int kInvalidSetIgnoreEcc = 83;
constexpr int kInvalidSetQueuing = 106;
constexpr int kInvalidSetDurasafe = 108;

using HelpPage = void (Help::*)(const std::string&) const;

bool IsHelp(const std::string& word) { return word == "help" || word == "?"; }

// The match is exact and in lower case: "ON" is refused, and so is the empty value of a bare
// "cache=".
bool OnOff(const std::string& value) { return value == "on" || value == "off"; }

// A substring test, so the key counts wherever it stands in the word.
bool HasKey(const std::string& word, const char* key) {
  return word.find(key) != std::string::npos;
}

// Splits at the first '=' only: "name=a=b" gives "a=b". A word without '=' gives an empty string.
std::string ValueOf(const std::string& word) {
  const size_t eq = word.find('=');
  return eq == std::string::npos ? std::string() : word.substr(eq + 1);
}

// The option word right after cache= or durasafe=: "confirm" when the line
// ends there, else q or quiet.
std::string OptionWord(std::istream& rest, int message) {
  std::string next;
  // The word read here is gone from the stream, so the loop in setCommand() does not see it. In
  // "cache=on autoverify=on" the second word is taken as the option and refused with message 81;
  // "cache=on q autoverify=on" goes through.
  if (!(rest >> next)) return "confirm";
  if (next != "q" && next != "quiet") throw KQ_Exception(message);
  return next;
}

// The shared pattern of start, stop, pause and resume: the sub-verb once,
// anywhere; help anywhere prints the verb's page. False when help ran.
bool CollectWords(std::istream& rest, const std::vector<std::string>& subVerbs, int message,
                  HelpPage page, std::string* subVerb, std::vector<std::string>* words) {
  // Order is free: "disk=3 rebuild ignoreecc" gives the sub-verb "rebuild" and the words "disk=3"
  // and "ignoreecc". The words are not judged here; the sub-verb's own parser does that.
  std::string word;
  bool any = false;
  while (rest >> word) {
    any = true;
    // Words are taken left to right, so help wins over anything after it, but not over a repeated
    // sub-verb that has already thrown.
    if (IsHelp(word)) {
      (Shell::getHelp()->*page)("all");
      return false;
    }
    bool isSubVerb = false;
    for (const std::string& candidate : subVerbs) isSubVerb = isSubVerb || word == candidate;
    if (isSubVerb) {
      // An empty *subVerb doubles as the "not seen yet" mark, so callers must pass in an empty
      // string.
      if (!subVerb->empty()) throw KQ_Exception(message);
      *subVerb = word;
    } else {
      words->push_back(word);
    }
  }
  if (!any || subVerb->empty()) throw KQ_Exception(message);
  return true;
}

// Prints the action line, runs the operation and ends the line.
template <class Operation>
void ActionLine(const std::string& line, Operation operation) {
  // Flushed because the line has no newline yet; the text should be visible while the operation
  // runs.
  std::cout << line << std::flush;
  try {
    operation();
  } catch (const KQ_Exception&) {
    std::cout << "Failed." << std::endl;
    // Rethrown so that the caller still gets the message; this function only closes the line.
    throw;
  }
  std::cout << "Done." << std::endl;
}

}  // namespace

int LogicalDisk::startCommand(std::istream& rest) {
  std::string subVerb;
  std::vector<std::string> words;
  if (!CollectWords(rest, {"rebuild", "verify"}, kInvalidStart, &Help::helpUnitStart, &subVerb,
                    &words)) {
    return 0;
  }
  // CollectWords() lets through only the two sub-verbs listed above, so whatever is not "rebuild"
  // is "verify".
  return subVerb == "rebuild" ? startRebuildCommand(words) : startVerifyCommand(words);
}

int LogicalDisk::stopCommand(std::istream& rest) {
  std::string subVerb;
  std::vector<std::string> words;
  if (!CollectWords(rest, {"verify"}, kInvalidStop, &Help::helpUnitStop, &subVerb, &words)) {
    return 0;
  }
  // With a single sub-verb in the list there is nothing to choose; subVerb only proves that the
  // word was there.
  return stopVerifyCommand(words);
}

int LogicalDisk::pauseCommand(std::istream& rest) {
  std::string subVerb;
  std::vector<std::string> words;
  if (!CollectWords(rest, {"rebuild"}, kInvalidPause, &Help::helpUnitPause, &subVerb, &words)) {
    return 0;
  }
  return pauseRebuildCommand(words);
}

int LogicalDisk::resumeCommand(std::istream& rest) {
  std::string subVerb;
  std::vector<std::string> words;
  if (!CollectWords(rest, {"rebuild"}, kInvalidResume, &Help::helpUnitResume, &subVerb,
                    &words)) {
    return 0;
  }
  return resumeRebuildCommand(words);
}

int LogicalDisk::startRebuildCommand(const std::vector<std::string>& words) {
  if (words.empty()) throw KQ_Exception(kInvalidStart);
  // The unit's stored policy is the starting value, read fresh from the library where
  // getIgnoreEcc() allows it. The family test must stay on the left, since getIgnoreEcc() throws
  // on a family without unit policies. The word "ignoreecc" below can only switch the flag on.
  bool ignoreEcc = owner_->family().has(FamilyFeature::unitPolicies) && getIgnoreEcc(false);
  for (const std::string& word : words) {
    if (HasKey(word, "disk=")) {
      // The value is rewritten as a port word: "disk=3" is passed on as "p3".
      parsePortList("p" + ValueOf(word));
    } else if (word == "ignoreecc") {
      ignoreEcc = true;
    } else {
      throw KQ_Exception(kInvalidStart);
    }
  }
  return startRebuild(ignoreEcc);
}

int LogicalDisk::startVerifyCommand(const std::vector<std::string>& words) {
  // CollectWords() has already removed the sub-verb, so any word left here is an extra one, and
  // verify takes none.
  if (!words.empty()) throw KQ_Exception(kInvalidStart);
  return startVerify();
}

int LogicalDisk::stopVerifyCommand(const std::vector<std::string>& words) {
  if (!words.empty()) throw KQ_Exception(kInvalidStop);
  return stopVerify();
}

int LogicalDisk::pauseRebuildCommand(const std::vector<std::string>& words) {
  if (!words.empty()) throw KQ_Exception(kInvalidPause);
  return pauseRebuild();
}

int LogicalDisk::resumeRebuildCommand(const std::vector<std::string>& words) {
  if (!words.empty()) throw KQ_Exception(kInvalidResume);
  return resumeRebuild();
}

int LogicalDisk::setCommand(std::istream& rest) {
  // Inside the member, so that the rows reach the setters. A key is found
  // anywhere in a word, so a word holding two reaches the one tested first.
  struct SetKey {
    const char* word;
    bool everyFamily;  // false: refused by the oldest family
    void (*run)(LogicalDisk& unit, std::istream& rest, const std::string& value);
  };
  using Rest = std::istream;
  using Value = std::string;
  // Row order matters for a word that holds two keys. The cache= and durasafe= rows also read the
  // next word from the stream through OptionWord(); the other rows use only their own value.
  static const SetKey kSetKeys[] = {
      {"cache=", true,
       [](LogicalDisk& u, Rest& rest, const Value& v) {
         u.setCacheCommand(v, OptionWord(rest, kInvalidSetCache));
       }},
      {"autoverify=", false,
       [](LogicalDisk& u, Rest&, const Value& v) { u.setAutoVerifyCommand(v); }},
      {"ignoreecc=", false,
       [](LogicalDisk& u, Rest&, const Value& v) { u.setIgnoreEccCommand(v); }},
      {"name=", false, [](LogicalDisk& u, Rest&, const Value& v) { u.setName(v); }},
      {"qpolicy=", false,
       [](LogicalDisk& u, Rest&, const Value& v) { u.setQueuePolicyCommand(v); }},
      {"durasafe=", false,
       [](LogicalDisk& u, Rest& rest, const Value& v) {
         u.setDurasafeCommand(v, OptionWord(rest, kInvalidSetDurasafe));
       }},
      {"identify=", false,
       [](LogicalDisk& u, Rest&, const Value& v) { u.setIdentifyCommand(v); }},
  };
  std::string word;
  if (!(rest >> word)) throw KQ_Exception(kInvalidSet);
  // Without unit policies only the cache= row remains usable.
  const bool r100 = !owner_->family().has(FamilyFeature::unitPolicies);
  // Each word takes effect before the next is read. In "autoverify=on bogus" the policy is set
  // first and then message 80 is thrown; nothing is rolled back.
  do {
    const SetKey* key = rowContainedIn(kSetKeys, word);
    // A key that this family lacks falls through to the same message as an unknown word.
    if (key != nullptr && (key->everyFamily || !r100)) {
      key->run(*this, rest, ValueOf(word));
    } else if (IsHelp(word)) {
      Shell::getHelp()->printUnitSet();
      return 0;
    } else {
      throw KQ_Exception(kInvalidSet);
    }
  } while (rest >> word);
  return 0;
}

// Does not go through ActionLine(): only "Failed." is printed here, and the option ("confirm", "q"
// or "quiet") is left to setWriteCache().
int LogicalDisk::setCacheCommand(const std::string& value, const std::string& option) {
  if (!OnOff(value)) throw KQ_Exception(kInvalidSetCache);
  try {
    setWriteCache(value == "on", option);
  } catch (const KQ_Exception&) {
    std::cout << "Failed." << std::endl;
    throw;
  }
  return 0;
}

int LogicalDisk::setAutoVerifyCommand(const std::string& value) {
  // Checked before ActionLine(), so a bad value throws without leaving a half-printed line.
  if (!OnOff(value)) throw KQ_Exception(kInvalidSetAutoVerify);
  ActionLine("Setting Auto-Verify Policy on " + path() + " to [" + value + "] ... ",
             [&] { setAutoVerify(value == "on"); });
  return 0;
}

int LogicalDisk::setIgnoreEccCommand(const std::string& value) {
  if (!OnOff(value)) throw KQ_Exception(kInvalidSetIgnoreEcc);
  ActionLine("Setting Ignore ECC Policy on " + path() + " to [" + value + "] ... ",
             [&] { setIgnoreEcc(value == "on"); });
  return 0;
}

// The value is not checked before the action line starts, and "name=" passes on an empty string. A
// KQ_Exception from setNameChecked() therefore shows as "Failed." on that line.
int LogicalDisk::setName(const std::string& value) {
  ActionLine("Naming unit " + path() + " to [" + value + "] ... ",
             [&] { setNameChecked(value); });
  return 0;
}

int LogicalDisk::setQueuePolicyCommand(const std::string& value) {
  if (!OnOff(value)) throw KQ_Exception(kInvalidSetQueuing);
  // Unlike the two policies above, the setter takes the word itself, "on" or "off", not a bool.
  ActionLine("Setting Command Queuing Policy for unit " + path() + " to [" + value + "] ... ",
             [&] { setQueuePolicy(value); });
  return 0;
}

int LogicalDisk::setDurasafeCommand(const std::string& value, const std::string& option) {
  // Long and short spellings are both taken and reach setDurasafe() as typed, so that method has
  // to know all five.
  if (value != "protect" && value != "balance" && value != "perform" &&
      value != "protection" && value != "performance") {
    throw KQ_Exception(kInvalidSetDurasafe);
  }
  // Only the performance policy asks first. OptionWord() gives "confirm" at the end of the line,
  // which leads to the question; q or quiet skips it.
  if ((value == "perform" || value == "performance") && option != "q" && option != "quiet") {
    std::ostringstream warning;
    warning << "Warning: Unit " << path() << " durasafe policy is set to Performance"
            << " which may cause data loss in the event of power failure.";
    // A declined question is no error: nothing is set and no action line is printed.
    if (!Shell::confirm(warning)) return 0;
  }
  ActionLine("Setting Command Durasafe Policy for unit " + path() + " to [" + value + "] ... ",
             [&] { setDurasafe(value); });
  return 0;
}

// The value goes to setIdentify() unchecked, after the action line has been started.
int LogicalDisk::setIdentifyCommand(const std::string& value) {
  ActionLine("Sending Identify request for unit " + path() + " to [" + value + "] ... ",
             [&] { setIdentify(value); });
  return 0;
}

namespace {

// The words of export, remove and del: noscan, quiet or q, or help. False
// when help ran.
bool RemovalWords(std::istream& rest, int message, void (Help::*page)() const, bool* notify,
                  bool* quiet) {
  *notify = true;
  *quiet = false;
  std::string word;
  // An empty rest is valid here, unlike in CollectWords(): it leaves notify on and quiet off.
  // "noscan q" turns notify off and quiet on, in either order.
  while (rest >> word) {
    if (word == "noscan") {
      *notify = false;
    } else if (word == "quiet" || word == "q") {
      *quiet = true;
    } else if (IsHelp(word)) {
      (Shell::getHelp()->*page)();
      return false;
    } else {
      throw KQ_Exception(message);
    }
  }
  return true;
}

}  // namespace

int LogicalDisk::exportCommand(std::istream& rest) {
  bool notify, quiet;
  // All words are read before the unit is touched, so a wrong word or help at the end of the line
  // still prevents the removal. Both flags are set inside RemovalWords() before its first read, so
  // they need no initial value.
  if (RemovalWords(rest, kInvalidExport, &Help::printUnitRemove, &notify, &quiet)) {
    owner_->removeUnit(name_, notify, quiet);
  }
  return 0;
}

int LogicalDisk::deleteCommand(std::istream& rest) {
  bool notify, quiet;
  if (RemovalWords(rest, kInvalidDel, &Help::printUnitDel, &notify, &quiet)) {
    // The same words as export, but the owner's deleteUnit() is called and a bad word gives
    // message 78 instead of 79.
    owner_->deleteUnit(name_, notify, quiet);
  }
  return 0;
}

int LogicalDisk::flushCommand(std::istream& rest) {
  std::string word;
  // Only a line with no further word flushes. Otherwise the first word decides between help and
  // message 67, and later words are not read.
  if (!(rest >> word)) return flushWriteCache();
  if (IsHelp(word)) {
    Shell::getHelp()->printUnitFlush();
    return 0;
  }
  throw KQ_Exception(kInvalidFlush);
}
