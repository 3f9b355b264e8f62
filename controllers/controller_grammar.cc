// The command grammar of a controller path: verbs, their words and the
// operations they reach.
#include <iostream>
#include <sstream>
#include <vector>

#include "controllers/controller.h"
#include "controllers/controller_words.h"
#include "core/command_words.h"
#include "core/kq_exception.h"
#include "core/word_table.h"
#include "shell/help.h"
#include "shell/shell.h"
#include "units/id_list_count.h"

namespace {

constexpr int kInvalidCommand = 31;
constexpr int kInvalidSyntax = 32;
constexpr int kInvalidValue = 33;
constexpr int kInvalidAddArgument = 57;

// Finds the key anywhere in the word, not just at its start, and tells upper from lower case.
bool contains(const std::string& word, const char* key) {
  return word.find(key) != std::string::npos;
}

bool isHelp(const std::string& word) { return word == "help" || word == "?"; }

using Rest = std::istream;
using Word = std::string;

struct ControllerVerb {
  const char* word;
  // A plain function pointer, so the lambdas in the table must not capture anything; all they need
  // comes in as arguments.
  void (*run)(Controller& controller, Rest& rest);
};

void helpAll(Controller&, Rest&) { Shell::getHelp()->helpController("all"); }
// Shared by "remove" and "export". The verb has already been read from the stream, so
// removeCommand does not learn which of the two was typed.
void removeVerb(Controller& c, Rest& rest) { c.removeCommand(rest); }
// Shared by "commit" and "shutdown"; words after the verb are not looked at.
void commitVerb(Controller& c, Rest&) { c.commit(); }

// execute() looks the verb up here and runs its row. A new verb needs a row and a Controller
// method that reads the remaining words.
const ControllerVerb kVerbs[] = {
    {"help", helpAll},
    {"?", helpAll},
    {"set", [](Controller& c, Rest& rest) { c.setCommand(rest); }},
    {"show", [](Controller& c, Rest& rest) { c.showCommand(rest); }},
    {"get", [](Controller& c, Rest& rest) { c.getCommand(rest); }},
    {"remove", removeVerb},
    {"export", removeVerb},
    {"deleteunit", [](Controller& c, Rest& rest) { c.deleteUnitCommand(rest); }},
    {"createunit", [](Controller& c, Rest& rest) { c.createUnitOldStyle(rest); }},
    {"flush", [](Controller& c, Rest& rest) { c.flush(rest); }},
    {"start", [](Controller& c, Rest& rest) { c.startCommand(rest); }},
    {"stop", [](Controller& c, Rest& rest) { c.stopCommand(rest); }},
    {"commit", commitVerb},
    {"shutdown", commitVerb},
    {"rescan", [](Controller& c, Rest& rest) { c.rescanCommand(rest); }},
    {"add", [](Controller& c, Rest& rest) { c.addCommand(rest); }},
    {"del", [](Controller& c, Rest& rest) { c.delCommand(rest); }},
    {"update", [](Controller& c, Rest& rest) { c.updateCommand(rest, true); }},
};

// "autorebuild=" before "rebuild=" and "capturemode" before "capture": the
// longer key must win.
const ControllerSetKey kSetKeys[] = {
    {"exportjbod", [](Controller& c, Rest&, const Word& w) { c.setExportJbodCommand(w); }},
    {"ondegrade", [](Controller& c, Rest&, const Word& w) { c.setCacheOnDegrade(w); }},
    {"spinup", [](Controller& c, Rest&, const Word& w) { c.setSpinupCommand(w); }},
    {"stagger", [](Controller& c, Rest&, const Word& w) { c.setStaggerCommand(w); }},
    {"autocarve", [](Controller& c, Rest&, const Word& w) { c.setAutoCarveCommand(w); }},
    {"carvesize", [](Controller& c, Rest&, const Word& w) { c.setAutoCarveSize(w); }},
    {"autorebuild=", [](Controller& c, Rest&, const Word& w) { c.setAutoRebuild(w); }},
    {"rebuild=",
     [](Controller& c, Rest& rest, const Word& w) { c.setRebuildCommand(rest, wordValue(w)); }},
    {"verify=",
     [](Controller& c, Rest& rest, const Word& w) { c.setVerifyCommand(rest, wordValue(w)); }},
    {"selftest=",
     [](Controller& c, Rest& rest, const Word& w) { c.setSelftestCommand(rest, wordValue(w)); }},
    {"ignorefuawrite=",
     [](Controller& c, Rest& rest, const Word& w) { c.setIgnoreFuaWrite(rest, wordValue(w)); }},
    {"forcedrivecacheon=",
     [](Controller& c, Rest& rest, const Word& w) { c.setForceDriveCacheOn(rest, wordValue(w)); }},
    {"avmode", [](Controller& c, Rest&, const Word& w) { c.setAvMode(w); }},
    {"autodetect",
     [](Controller& c, Rest& rest, const Word& w) { c.setAutoDetectCommand(rest, wordValue(w)); }},
    {"lbareorder", [](Controller& c, Rest&, const Word& w) { c.setLbaReorder(wordValue(w)); }},
    {"pmstat",
     [](Controller& c, Rest& rest, const Word& w) { c.setPmstatCommand(rest, wordValue(w)); }},
    {"capturemode",
     [](Controller& c, Rest&, const Word& w) { c.setCaptureModeCommand(wordValue(w)); }},
    {"capture",
     [](Controller& c, Rest& rest, const Word& w) { c.setCaptureCommand(rest, wordValue(w)); }},
};

// Links the text searched for in an add or del word to the task name that addScheduleSlot and
// removeScheduleSlot receive.
struct ScheduleKey {
  const char* word;
  const char* task;
};

const ScheduleKey kScheduleKeys[] = {
    {"rebuild=", "rebuild"},
    {"verify=", "verify"},
    {"selftest=", "selftest"},
};

// The show command's own words; every other word is an attribute. The
// page length runs through the whole line.
struct ShowWord {
  const char* word;
  // A row may read further words from rest, and may change pageLength, which is passed by
  // reference and so holds for later words of the same line.
  void (*run)(Controller& c, Rest& rest, const std::string& line, int& pageLength);
};

// Takes one word beyond its own: "pause lines=20" pages by 20, while a bare "pause" keeps the
// length in force, 12 at the start of the line.
void pagedPorts(Controller& c, Rest& rest, const std::string&, int& pageLength) {
  std::string argument;
  if (rest >> argument && contains(argument, "lines=")) {
    pageLength = leadingNumber(wordValue(argument), 0);
  }
  c.showPortTablePaged(pageLength);
}

// Prints the performance monitor settings. A wrong type is reported on stdout and returns without
// a throw, so showCommand goes on with the next word.
void showPmstat(Controller& c, Rest& rest, const std::string& line, int&) {
  // "none" stands for no type given: it passes the check below and reaches showPmstatCommand when
  // the line holds no "type=".
  std::string type = "none";
  std::string argument;
  rest >> argument;
  if (contains(line, "type=")) type = wordValue(argument);
  if (type != "inst" && type != "ra" && type != "none") {
    std::cout << "Invalid type or incorrect type syntax!" << std::endl;
    return;
  }
  std::cout << "/" << c.getName() << " Performance Monitor Configurations..." << std::endl;
  c.showPmstatCommand(type);
}

void showCapture(Controller& c, Rest&, const std::string&, int&) {
  c.showCaptureSettings();
}

// Has to read one word ahead to tell "alarms reverse" from plain "alarms".
void showAlarmWords(Controller& c, Rest& rest, const std::string&, int&) {
  std::string next;
  if (!(rest >> next)) {
    c.showAttribute("alarms");
  } else if (next == "reverse") {
    c.showAttribute("alarmsR");
  } else {
    c.showAttribute("alarms");
    // The word read ahead is gone from the stream, so it has to be shown here: "alarms model"
    // prints the alarms and then the model.
    c.showAttribute(next);
  }
}

// Paged only on a line that holds "pause"; the pause word follows.
void showDriveStatus(Controller& c, Rest& rest, const std::string& line, int& pageLength) {
  if (!contains(line, "pause")) {
    c.showAttribute("drivestatus");
    return;
  }
  std::string pauseWord;
  // Takes the pause word off the stream so that the next read finds "lines=": "drivestatus pause
  // lines=20" pages by 20.
  rest >> pauseWord;
  if (contains(line, "lines=")) {
    std::string argument;
    if (rest >> argument && contains(argument, "lines=")) {
      pageLength = leadingNumber(wordValue(argument), 0);
    }
  }
  c.showPortTablePagedBody(pageLength);
}

// showCommand tries this table first and passes a word without a row to showAttribute. Two words
// may share one function, as "pause" and "p" do.
const ShowWord kShowWords[] = {
    {"pause", pagedPorts},
    {"p", pagedPorts},
    {"pmstat", showPmstat},
    {"capture", showCapture},
    {"capturemode", showCapture},
    {"alarms", showAlarmWords},
    {"drivestatus", showDriveStatus},
};

}  // namespace

// Finds the row whose key is contained in the word, or null if there is none; setCommand turns
// null into a help check or an error.
const ControllerSetKey* controllerSetKey(const std::string& word) {
  return rowContainedIn(kSetKeys, word);
}

// "verify=2" gives "verify"; a word without a schedule key gives null, which add and del use to
// tell schedule words from the rest. The text returned is a literal and need not be freed.
const char* scheduleTaskOf(const std::string& word) {
  const ScheduleKey* key = rowContainedIn(kScheduleKeys, word);
  return key != nullptr ? key->task : nullptr;
}

// Entry point for the words after a controller path. The first word picks the row, and the row's
// method reads the rest. Errors travel as exceptions, so a normal return is 0.
int Controller::execute(std::istream& rest) {
  if (atEndAfterBlanks(rest)) throw KQ_Exception(kInvalidSyntax);
  std::string verb;
  if (!(rest >> verb)) throw KQ_Exception(kInvalidSyntax);
  // A missing verb throws 32 and an unknown one 31, both before any operation has started.
  const ControllerVerb* row = rowNamed(kVerbs, verb);
  if (row == nullptr) throw KQ_Exception(kInvalidCommand);
  row->run(*this, rest);
  return 0;
}

// Handles several settings on one line, each carried out as soon as it is read. If a later word is
// unknown and throws 33, the settings before it stay in force.
int Controller::setCommand(std::istream& rest) {
  if (atEndAfterBlanks(rest)) throw KQ_Exception(kInvalidSyntax);
  std::string word;
  while (rest >> word) {
    if (const ControllerSetKey* key = controllerSetKey(word)) {
      // The handler gets the stream as well as the word, as some settings take further words; the
      // loop goes on with whatever the handler leaves.
      key->run(*this, rest, word);
    } else if (isHelp(word)) {
      Shell::getHelp()->helpController("set");
    } else {
      throw KQ_Exception(kInvalidValue);
    }
  }
  return 0;
}

// Builds the attribute list of "show all" from the family's features. The order of the words is
// the order of the output. A family with controllerPolicies alone gets 19 words: ten fixed, three
// counts, allunitstatus, exportjbod, spinup, stagger, unitstatus and drivestatus.
std::vector<std::string> Controller::showAllWords(int code) {
  const FamilyTraits& family = FamilyTraits::of(code);
  const bool policies = family.has(FamilyFeature::controllerPolicies);
  // The capacity counters stand in for the port, drive and unit counts.
  const bool counters = family.has(FamilyFeature::capacityCounters);
  std::vector<std::string> words = {"driver", "model",  "memory", "firmware", "bios",
                                    "monitor", "serial", "pcb",    "pchip",    "achip"};
  // Counters are tested first, so a family with both features gets the seven counter words and not
  // the three plain counts; one with neither gets no counts.
  if (counters) {
    words.insert(words.end(), {"ctlrphys", "connectioncnt", "drvcnt", "unitcnt",
                               "activedrvcnt", "activeunitcnt", "maxdrivesperunit"});
  } else if (policies) {
    words.insert(words.end(), {"numports", "numdrives", "numunits"});
  }
  words.push_back("allunitstatus");
  if (policies && !counters) words.push_back("exportjbod");
  if (policies) words.insert(words.end(), {"spinup", "stagger"});
  if (family.has(FamilyFeature::cacheOnDegrade)) words.push_back("ondegrade");
  if (family.has(FamilyFeature::autoRebuildPolicy)) {
    words.insert(words.end(), {"autocarve", "carvesize", "autorebuild", "ctlbus"});
  }
  words.insert(words.end(), {"unitstatus", "drivestatus"});
  if (family.has(FamilyFeature::batteryBackup)) words.push_back("bbustatus");
  return words;
}

int Controller::showCommand(std::istream& rest) {
  // A bare "show" prints the summary; unlike the other verbs it is not an error without words.
  if (atEndAfterBlanks(rest)) {
    show();
    return 0;
  }
  // Taken before the loop reads words away, because some handlers search the whole line for
  // "pause", "type=" or "lines=".
  const std::string line = commandLineText(rest);
  // "allunitstatus" holds "all" too and must not set off the full list. When the list is printed,
  // the other words of the line are ignored.
  if (contains(line, "all") && !contains(line, "allunitstatus")) {
    for (const std::string& word : showAllWords(architecture_)) showAttribute(word);
    return 0;
  }
  // Declared outside the loop so that a length set by one word lasts to the end of the line.
  int pageLength = 12;
  std::string word;
  while (rest >> word) {
    if (const ShowWord* row = rowNamed(kShowWords, word)) {
      row->run(*this, rest, line, pageLength);
    } else {
      showAttribute(word);
    }
  }
  return 0;
}

int Controller::getCommand(std::istream& rest) {
  if (atEndAfterBlanks(rest)) throw KQ_Exception(kInvalidSyntax);
  std::string word;
  while (rest >> word) {
    // Each word that holds "capture" saves once, so naming it twice saves twice; any other word
    // throws 33.
    if (!contains(word, "capture")) throw KQ_Exception(kInvalidValue);
    saveEventCapture();
  }
  return 0;
}

// Adds schedule slots word by word until a word is neither a schedule key nor help; from there on
// the line describes a new unit. Slots added before that point stay, even if the unit creation
// then throws.
int Controller::addCommand(std::istream& rest) {
  if (atEndAfterBlanks(rest)) throw KQ_Exception(kInvalidSyntax);
  std::string word;
  while (rest >> word) {
    if (const char* task = scheduleTaskOf(word)) {
      addScheduleSlot(wordValue(word), task, true);
    } else if (isHelp(word)) {
      Shell::getHelp()->helpController("add");
    } else {
      // Unit creation takes this word and every word after it.
      std::string raidType;
      std::ostringstream words;
      // A do loop, because the word that led here has been read already and must be handled before
      // the next read. "type=raid5 a b" gives the type "raid5" and the arguments " a b"; the type
      // may stand at any place among them.
      do {
        if (contains(word, "type=")) {
          raidType = wordValue(word);
        } else if (isHelp(word)) {
          Shell::getHelp()->helpController("add");
          return 0;
        } else {
          words << " " << word;
        }
      } while (rest >> word);
      // Checked after the whole line has been read, since "type=" may come last. Without a type,
      // 57 is thrown and no unit is created.
      if (raidType.empty()) throw KQ_Exception(kInvalidAddArgument);
      std::istringstream args(words.str());
      createUnit(args, raidType, "new");
      return 0;
    }
  }
  return 0;
}

int Controller::delCommand(std::istream& rest) {
  if (atEndAfterBlanks(rest)) throw KQ_Exception(kInvalidSyntax);
  std::string word;
  while (rest >> word) {
    if (const char* task = scheduleTaskOf(word)) {
      unsigned long slot = 0;
      // A slot that is no whole number, or none of the seven, is refused there.
      const bool whole = wholeNumber(wordValue(word), &slot) && slot <= 7;
      removeScheduleSlot(whole ? static_cast<int>(slot) : -1, task);
    } else if (isHelp(word)) {
      Shell::getHelp()->helpController("del");
    } else {
      throw KQ_Exception(kInvalidValue);
    }
  }
  return 0;
}

// Collects the file name and the force flag first and acts after the loop, so an unknown word or a
// help word anywhere on the line stops the command before the firmware is touched.
int Controller::updateCommand(std::istream& rest, bool showWarning) {
  if (atEndAfterBlanks(rest)) throw KQ_Exception(kInvalidSyntax);
  std::string file;
  bool force = false;
  std::string word;
  while (rest >> word) {
    if (contains(word, "fw=")) {
      file = wordValue(word);
    } else if (word == "force") {
      force = true;
    } else if (isHelp(word)) {
      Shell::getHelp()->helpController("update");
      return 0;
    } else {
      throw KQ_Exception(kInvalidValue);
    }
  }
  // A line with "force" but no file name does nothing and still returns 0.
  if (!file.empty()) updateFirmware(file, force, showWarning);
  return 0;
}

// Without words it calls rescan(true); each word holding "noscan" calls rescan(false). An unknown
// word throws 32 here, where set and update throw 33.
int Controller::rescanCommand(std::istream& rest) {
  if (atEndAfterBlanks(rest)) {
    rescan(true);
    return 0;
  }
  std::string word;
  while (rest >> word) {
    if (contains(word, "noscan")) {
      rescan(false);
    } else if (isHelp(word)) {
      Shell::getHelp()->helpController("rescan");
    } else {
      throw KQ_Exception(kInvalidSyntax);
    }
  }
  return 0;
}

int Controller::startCommand(std::istream& rest) { return mediascanWords(rest, "start"); }

int Controller::stopCommand(std::istream& rest) { return mediascanWords(rest, "stop"); }

// Shared body of start and stop. The action does two jobs: it is the argument of mediascan() and
// the help topic, so it has to be a word that both know.
int Controller::mediascanWords(std::istream& rest, const std::string& action) {
  if (atEndAfterBlanks(rest)) throw KQ_Exception(kInvalidSyntax);
  std::string word;
  while (rest >> word) {
    if (contains(word, "mediascan")) {
      mediascan(action);
    } else if (isHelp(word)) {
      Shell::getHelp()->helpController(action);
    } else {
      throw KQ_Exception(kInvalidValue);
    }
  }
  return 0;
}
