#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "controllers/controller.h"
#include "controllers/controller_mgr.h"
#include "core/command_words.h"
#include "core/kq_exception.h"
#include "core/word_table.h"
#include "library/os/platform.h"
#include "library/os/read_cache.h"
#include "shell/help.h"
#include "shell/shell.h"
#include "units/logical_disk.h"

namespace {

constexpr int kNoObject = 21;
constexpr int kBadInfo = 12;
constexpr int kBadMaint = 16;
constexpr int kBadShellCommand = 41;

// A line reads the firmware afresh: the read cache lives from its start
// to its end, and the line's registry is cleared however the line ends.
class LineGuard {
 public:
  explicit LineGuard(ControllerMgr*& slot) : slot_(slot) {
    read_cache().Start();
  }
  ~LineGuard() {
    delete slot_;
    slot_ = nullptr;
    read_cache().Stop();
  }
  LineGuard(const LineGuard&) = delete;
  LineGuard& operator=(const LineGuard&) = delete;

 private:
  ControllerMgr*& slot_;
};

// The old-syntax keywords, read in both input styles.
struct Keyword {
  const char* word;
  void (*run)(Shell& shell, ControllerMgr* registry, std::istream& rest);
};

void focusKeyword(Shell& shell, ControllerMgr*, std::istream& rest) { shell.setFocus(rest); }

const Keyword kKeywords[] = {
    {"info", [](Shell& shell, ControllerMgr* registry, std::istream& rest) {
       shell.infoOld(registry, rest);
     }},
    {"alarms", [](Shell&, ControllerMgr* registry, std::istream& rest) {
       registry->alarmsCommand(rest);
     }},
    {"maint", [](Shell& shell, ControllerMgr* registry, std::istream& rest) {
       shell.maintOld(registry, rest);
     }},
    {"sched", [](Shell&, ControllerMgr* registry, std::istream& rest) {
       registry->schedCommand(rest);
     }},
    {"focus", focusKeyword},
    {"cf", focusKeyword},
};

// The old-syntax verbs that name a controller first: the plain verbs of the
// old input style and "maint" share them.
struct ControllerVerb {
  const char* word;
  void (*run)(Controller& controller, std::istream& rest);
};

void removeVerb(Controller& c, std::istream& rest) { c.removeCommand(rest); }
void commitVerb(Controller& c, std::istream&) { c.commit(); }

const ControllerVerb kControllerVerbs[] = {
    {"remove", removeVerb},
    {"export", removeVerb},
    {"deleteunit", [](Controller& c, std::istream& rest) { c.deleteUnitCommand(rest); }},
    {"createunit", [](Controller& c, std::istream& rest) { c.createUnitOldStyle(rest); }},
    {"rebuild",
     [](Controller& c, std::istream& rest) { c.getUnit(nextWord(rest))->rebuildFromArgs(rest); }},
    {"flush", [](Controller& c, std::istream& rest) { c.flush(rest); }},
    {"verify",
     [](Controller& c, std::istream& rest) { c.getUnit(nextWord(rest))->verifyFromArgs(rest); }},
    {"mediascan", [](Controller& c, std::istream& rest) { c.mediascanCommand(rest); }},
    {"commit", commitVerb},
    {"shutdown", commitVerb},
};

// The host verbs of the old input style. `helpAsked`: the whole line holds
// "help" or "?".
struct HostVerb {
  const char* word;
  void (*run)(Shell& shell, ControllerMgr* registry, bool helpAsked, std::istream& rest);
};

// Commit and flush reach every controller, or the one named after them
// unless the line asks for help.
void allOrNamed(Shell& shell, ControllerMgr* registry, bool helpAsked, std::istream& rest,
                void (Shell::*all)(ControllerMgr*, std::istream&), const char* verb) {
  std::string name;
  if (helpAsked || !(rest >> name)) {
    (shell.*all)(registry, rest);
  } else {
    rowNamed(kControllerVerbs, verb)->run(*registry->getController(name), rest);
  }
}

void commitHost(Shell& shell, ControllerMgr* registry, bool helpAsked, std::istream& rest) {
  allOrNamed(shell, registry, helpAsked, rest, &Shell::commit, "commit");
}

const HostVerb kHostVerbs[] = {
    {"show", [](Shell& shell, ControllerMgr* registry, bool, std::istream& rest) {
       shell.show(registry, rest);
     }},
    {"set", [](Shell&, ControllerMgr* registry, bool, std::istream& rest) {
       registry->setCommand(rest);
       std::cout << std::endl;
     }},
    {"update", [](Shell& shell, ControllerMgr* registry, bool, std::istream& rest) {
       shell.update(registry, rest);
       std::cout << std::endl;
     }},
    {"rescan", [](Shell&, ControllerMgr* registry, bool, std::istream& rest) {
       registry->rescanCommand(rest);
       std::cout << std::endl;
     }},
    {"commit", commitHost},
    {"shutdown", commitHost},
    {"flush", [](Shell& shell, ControllerMgr* registry, bool helpAsked, std::istream& rest) {
       allOrNamed(shell, registry, helpAsked, rest, &Shell::flush, "flush");
     }},
};

}  // namespace

int Shell::executeLine(std::istringstream& line) {
  LineGuard guard(controllerMgr_);
  std::string first = nextWord(line);
  if (first == "help" || first == "?") {
    getHelp()->help(line, isInteractive() ? "focus" : "all");
    return 1;
  }
  if (first.empty() || first == "#") return 1;
  if (first == "quit" || first == "exit" || first == "q") return 0;

  // What the line works on is held from here to its end; between lines
  // another program may have changed it.
  std::string busy;
  if (platform().BeginCommandLine(&busy) != 0) throw KQ_Exception(busy);
  controllerMgr_ = new ControllerMgr();
  if (controllerMgr_ == nullptr) throw KQ_Exception(kNoObject);
  ControllerMgr* registry = controllerMgr_;

  if (const Keyword* keyword = rowNamed(kKeywords, first)) {
    keyword->run(*this, registry, line);
  } else {
    std::string text = line.str();
    applyFocus(text);
    std::istringstream completed(text);
    std::string word = nextWord(completed);
    if (word.compare(0, 1, "/") == 0) {
      resolvePath(registry, word)->execute(completed);
    } else {
      runPlainVerb(registry, word, text, completed);
    }
  }
  std::cout << std::endl;
  return 1;
}

void Shell::runPlainVerb(ControllerMgr* registry, const std::string& verb,
                         const std::string& text, std::istream& rest) {
  const bool helpAsked = text.find("help") != std::string::npos ||
                         text.find('?') != std::string::npos;
  if (const HostVerb* host = rowNamed(kHostVerbs, verb)) {
    host->run(*this, registry, helpAsked, rest);
  } else if (const ControllerVerb* named = rowNamed(kControllerVerbs, verb)) {
    named->run(*registry->getController(nextWord(rest)), rest);
  } else {
    throw KQ_Exception(kBadShellCommand);
  }
}

void Shell::infoOld(ControllerMgr* registry, std::istream& rest) {
  if (atEnd(rest)) {
    registry->showControllerList();
    return;
  }
  std::string word = nextWord(rest);
  if (word[0] == 'c') {
    registry->getController(word)->infoCommand(rest);
  } else if (word == "?" || word == "help") {
    getHelp()->printInfo();
  } else {
    throw KQ_Exception(kBadInfo);
  }
}

void Shell::maintOld(ControllerMgr* registry, std::istream& rest) {
  const std::string word = nextWord(rest);
  if (word == "rescan") {
    registry->rescanCommand(rest);
    std::cout << std::endl;
    return;
  }
  if (word == "?" || word == "help") {
    getHelp()->helpMaint("maint");
    return;
  }
  // Unlike the plain verbs, flush and commit want a controller name here.
  const ControllerVerb* named = rowNamed(kControllerVerbs, word);
  if (named == nullptr) throw KQ_Exception(kBadMaint);
  named->run(*registry->getController(nextWord(rest)), rest);
}
