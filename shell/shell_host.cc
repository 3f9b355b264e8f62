#include <iostream>
#include <sstream>
#include <string>

#include "controllers/controller_mgr.h"
#include "core/command_words.h"
#include "core/kq_exception.h"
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

}  // namespace

int Shell::execute(std::istream& rest) {
  if (atEnd(rest)) throw KQ_Exception(kNoHostCommand);
  std::string verb;
  rest >> verb;
  ControllerMgr* registry = controllerMgr_;
  if (verb == "show") {
    show(registry, rest);
  } else if (verb == "flush") {
    flush(registry, rest);
  } else if (verb == "rescan") {
    rescan(registry, rest);
  } else if (verb == "commit") {
    commit(registry, rest);
  } else if (verb == "set") {
    registry->setCommand(rest);
    std::cout << std::endl;
  } else if (verb == "update") {
    update(registry, rest);
  } else if (verb == "help" || verb == "?") {
    getHelp()->help(rest, "focus");
  } else {
    throw KQ_Exception(kBadHostCommand);
  }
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
    if (word == "ver" || word == "version") {
      std::cout << "CLI Version = " << KQ_CLI_VERSION << "\n"
                << "API Version = " << get_api_version() << std::endl;
    } else if (word == "alarms") {
      std::string next;
      if (rest >> next) {
        registry->showAlarmsCommand(next);
      } else {
        registry->showAlarmsAll();
      }
    } else if (word == "diag") {
      registry->showDiagAll();
    } else if (word == "rebuild") {
      registry->showRebuildScheduleAll();
    } else if (word == "verify") {
      registry->showVerifyScheduleAll();
    } else if (word == "selftest") {
      registry->showSelftestScheduleAll();
    } else if (word == "help" || word == "?") {
      getHelp()->helpHost("show");
    } else {
      throw KQ_Exception(kBadHostCommand);
    }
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
