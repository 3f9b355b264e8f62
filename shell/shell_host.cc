#include <iostream>
#include <sstream>
#include <string>

#include "controllers/controller_mgr.h"
#include "core/command_words.h"
#include "core/kq_exception.h"
#include "core/word_table.h"
#include "library/api/api_bbu.h"
#include "library/api/api_controller.h"
#include "library/api/api_events.h"
#include "library/api/api_limits.h"
#include "library/api/controller_list.h"
#include "library/api/object_id_codec.h"
#include "library/messages/last_error.h"
#include "shell/help.h"
#include "shell/program_version.h"
#include "shell/shell.h"

namespace {

constexpr int kBadHostCommand = 41;
constexpr int kNoHostCommand = 43;
constexpr int kBadRescan = 89;
constexpr int kBadFlush = 91;
constexpr int kBadUpdate = 92;
constexpr int kBadCommit = 93;

// The verbs of the host path.
struct HostVerb {
  const char* word;
  void (*run)(Shell& shell, ControllerMgr* registry, std::istream& rest);
};

void hostHelp(Shell&, ControllerMgr*, std::istream& rest) {
  Shell::getHelp()->help(rest, "focus");
}

const HostVerb kHostVerbs[] = {
    {"show", [](Shell& s, ControllerMgr* registry, std::istream& rest) { s.show(registry, rest); }},
    {"flush",
     [](Shell& s, ControllerMgr* registry, std::istream& rest) { s.flush(registry, rest); }},
    {"rescan",
     [](Shell& s, ControllerMgr* registry, std::istream& rest) { s.rescan(registry, rest); }},
    {"commit",
     [](Shell& s, ControllerMgr* registry, std::istream& rest) { s.commit(registry, rest); }},
    {"set",
     [](Shell&, ControllerMgr* registry, std::istream& rest) {
       registry->setCommand(rest);
       std::cout << std::endl;
     }},
    {"update",
     [](Shell& s, ControllerMgr* registry, std::istream& rest) { s.update(registry, rest); }},
    {"help", hostHelp},
    {"?", hostHelp},
};

// The words of the host path's show verb.
struct HostShowWord {
  const char* word;
  void (*run)(ControllerMgr* registry, std::istream& rest);
};

void showVersions(ControllerMgr*, std::istream&) {
  std::cout << "CLI Version = " << KQ_CLI_VERSION << "\n"
            << "API Version = " << get_api_version() << std::endl;
}

void showHostHelp(ControllerMgr*, std::istream&) { Shell::getHelp()->helpHost("show"); }

const HostShowWord kHostShowWords[] = {
    {"ver", showVersions},
    {"version", showVersions},
    {"alarms",
     [](ControllerMgr* registry, std::istream& rest) {
       std::string next;
       if (rest >> next) {
         registry->showAlarmsCommand(next);
       } else {
         registry->showAlarmsAll();
       }
     }},
    {"diag", [](ControllerMgr* registry, std::istream&) { registry->showDiagAll(); }},
    {"rebuild", [](ControllerMgr* registry, std::istream&) { registry->showRebuildScheduleAll(); }},
    {"verify", [](ControllerMgr* registry, std::istream&) { registry->showVerifyScheduleAll(); }},
    {"selftest",
     [](ControllerMgr* registry, std::istream&) { registry->showSelftestScheduleAll(); }},
    {"help", showHostHelp},
    {"?", showHostHelp},
};

}  // namespace

int Shell::execute(std::istream& rest) {
  if (atEnd(rest)) throw KQ_Exception(kNoHostCommand);
  std::string verb;
  rest >> verb;
  const HostVerb* row = rowNamed(kHostVerbs, verb);
  if (row == nullptr) throw KQ_Exception(kBadHostCommand);
  row->run(*this, controllerMgr_, rest);
  return 0;
}

void Shell::show(ControllerMgr* registry, std::istream& rest) {
  if (atEnd(rest)) {
    registry->showControllerList();
    registry->showEnclosureList();
    return;
  }
  std::string word;
  while (rest >> word) {
    const HostShowWord* row = rowNamed(kHostShowWords, word);
    if (row == nullptr) throw KQ_Exception(kBadHostCommand);
    row->run(registry, rest);
  }
}

void Shell::flush(ControllerMgr* registry, std::istream& rest) {
  if (atEnd(rest)) {
    registry->flushAll();
    return;
  }
  std::string word;
  rest >> word;
  if (word != "help" && word != "?") throw KQ_Exception(kBadFlush);
  getHelp()->helpHost("flush");
}

void Shell::commit(ControllerMgr* registry, std::istream& rest) {
  if (atEnd(rest)) {
    registry->commitAll();
    return;
  }
  std::string word;
  rest >> word;
  if (word != "help" && word != "?") throw KQ_Exception(kBadCommit);
  getHelp()->helpHost("commit");
}

void Shell::rescan(ControllerMgr* registry, std::istream& rest) {
  bool makeOsAware = true;
  std::string word;
  while (rest >> word) {
    if (word == "noscan") {
      makeOsAware = false;
    } else if (word == "help" || word == "?") {
      getHelp()->helpHost("rescan");
      return;
    } else {
      throw KQ_Exception(kBadRescan);
    }
  }
  registry->rescanAll(makeOsAware);
}

void Shell::update(ControllerMgr* registry, std::istream& rest) {
  if (atEnd(rest)) throw KQ_Exception(kBadUpdate);
  std::string word;
  rest >> word;
  if (word == "help" || word == "?") {
    getHelp()->helpHost("update");
    return;
  }
  if (word.find("fw=") == std::string::npos) throw KQ_Exception(kBadUpdate);
  registry->updateFirmwareAll(rest);
}
