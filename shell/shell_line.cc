#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "controllers/controller.h"
#include "controllers/controller_mgr.h"
#include "core/command_words.h"
#include "core/kq_exception.h"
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

  controllerMgr_ = new ControllerMgr();
  if (controllerMgr_ == nullptr) throw KQ_Exception(kNoObject);
  ControllerMgr* registry = controllerMgr_;

  if (first == "info") {
    infoOld(registry, line);
  } else if (first == "alarms") {
    registry->alarmsCommand(line);
  } else if (first == "maint") {
    maintOld(registry, line);
  } else if (first == "sched") {
    registry->schedCommand(line);
  } else if (first == "focus" || first == "cf") {
    setFocus(line);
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
  if (verb == "show") {
    show(registry, rest);
  } else if (verb == "set") {
    registry->setCommand(rest);
    std::cout << std::endl;
  } else if (verb == "update") {
    update(registry, rest);
    std::cout << std::endl;
  } else if (verb == "rescan") {
    registry->rescanCommand(rest);
    std::cout << std::endl;
  } else if (verb == "commit" || verb == "shutdown") {
    std::string name;
    if (helpAsked || !(rest >> name)) {
      commit(registry, rest);
    } else {
      registry->getController(name)->commit();
    }
  } else if (verb == "flush") {
    std::string name;
    if (helpAsked || !(rest >> name)) {
      flush(registry, rest);
    } else {
      registry->getController(name)->flush(rest);
    }
  } else if (verb == "remove" || verb == "export") {
    registry->getController(nextWord(rest))->removeCommand(rest);
  } else if (verb == "deleteunit") {
    registry->getController(nextWord(rest))->deleteUnitCommand(rest);
  } else if (verb == "createunit") {
    registry->getController(nextWord(rest))->createUnitOldStyle(rest);
  } else if (verb == "rebuild" || verb == "verify") {
    Controller* controller = registry->getController(nextWord(rest));
    LogicalDisk* unit = controller->getUnit(nextWord(rest));
    if (verb == "rebuild") {
      unit->rebuildFromArgs(rest);
    } else {
      unit->verifyFromArgs(rest);
    }
  } else if (verb == "mediascan") {
    registry->getController(nextWord(rest))->mediascanCommand(rest);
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
  if (word != "remove" && word != "export" && word != "deleteunit" &&
      word != "createunit" && word != "rebuild" && word != "flush" &&
      word != "verify" && word != "mediascan" && word != "commit" &&
      word != "shutdown") {
    throw KQ_Exception(kBadMaint);
  }
  Controller* controller = registry->getController(nextWord(rest));
  if (word == "remove" || word == "export") {
    controller->removeCommand(rest);
  } else if (word == "deleteunit") {
    controller->deleteUnitCommand(rest);
  } else if (word == "createunit") {
    controller->createUnitOldStyle(rest);
  } else if (word == "rebuild") {
    controller->getUnit(nextWord(rest))->rebuildFromArgs(rest);
  } else if (word == "verify") {
    controller->getUnit(nextWord(rest))->verifyFromArgs(rest);
  } else if (word == "flush") {
    controller->flush(rest);
  } else if (word == "mediascan") {
    controller->mediascanCommand(rest);
  } else {
    controller->commit();
  }
}
