// The command grammar of a controller path: verbs, their words and the
// operations they reach.
#include <iostream>
#include <sstream>
#include <vector>

#include "controllers/controller.h"
#include "core/command_words.h"
#include "core/kq_exception.h"
#include "shell/help.h"
#include "shell/shell.h"
#include "units/id_list_count.h"

namespace {

constexpr int kInvalidCommand = 31;
constexpr int kInvalidSyntax = 32;
constexpr int kInvalidValue = 33;
constexpr int kInvalidAddArgument = 57;

bool contains(const std::string& word, const char* key) {
  return word.find(key) != std::string::npos;
}

bool isHelp(const std::string& word) { return word == "help" || word == "?"; }

}  // namespace

int Controller::execute(std::istream& rest) {
  if (atEndAfterBlanks(rest)) throw KQ_Exception(kInvalidSyntax);
  std::string verb;
  if (!(rest >> verb)) throw KQ_Exception(kInvalidSyntax);
  if (isHelp(verb)) Shell::getHelp()->helpController("all");
  else if (verb == "set") setCommand(rest);
  else if (verb == "show") showCommand(rest);
  else if (verb == "get") getCommand(rest);
  else if (verb == "remove" || verb == "export") removeCommand(rest);
  else if (verb == "deleteunit") deleteUnitCommand(rest);
  else if (verb == "createunit") createUnitOldStyle(rest);
  else if (verb == "flush") flush(rest);
  else if (verb == "start") startCommand(rest);
  else if (verb == "stop") stopCommand(rest);
  else if (verb == "commit" || verb == "shutdown") commit();
  else if (verb == "rescan") rescanCommand(rest);
  else if (verb == "add") addCommand(rest);
  else if (verb == "del") delCommand(rest);
  else if (verb == "update") updateCommand(rest, true);
  else throw KQ_Exception(kInvalidCommand);
  return 0;
}

int Controller::setCommand(std::istream& rest) {
  if (atEndAfterBlanks(rest)) throw KQ_Exception(kInvalidSyntax);
  std::string word;
  while (rest >> word) {
    const std::string value = wordValue(word);
    if (contains(word, "exportjbod")) {
      setExportJbodCommand(word);
    } else if (contains(word, "ondegrade")) {
      setCacheOnDegrade(word);
    } else if (contains(word, "spinup")) {
      setSpinupCommand(word);
    } else if (contains(word, "stagger")) {
      setStaggerCommand(word);
    } else if (contains(word, "autocarve")) {
      setAutoCarveCommand(word);
    } else if (contains(word, "carvesize")) {
      setAutoCarveSize(word);
    } else if (contains(word, "autorebuild=")) {
      setAutoRebuild(word);
    } else if (contains(word, "rebuild=")) {
      setRebuildCommand(rest, value);
    } else if (contains(word, "verify=")) {
      setVerifyCommand(rest, value);
    } else if (contains(word, "selftest=")) {
      setSelftestCommand(rest, value);
    } else if (contains(word, "ignorefuawrite=")) {
      setIgnoreFuaWrite(rest, value);
    } else if (contains(word, "forcedrivecacheon=")) {
      setForceDriveCacheOn(rest, value);
    } else if (contains(word, "avmode")) {
      setAvMode(word);
    } else if (contains(word, "autodetect")) {
      setAutoDetectCommand(rest, value);
    } else if (contains(word, "lbareorder")) {
      setLbaReorder(value);
    } else if (contains(word, "pmstat")) {
      setPmstatCommand(rest, value);
    } else if (contains(word, "capturemode")) {
      setCaptureModeCommand(value);
    } else if (contains(word, "capture")) {
      setCaptureCommand(rest, value);
    } else if (isHelp(word)) {
      Shell::getHelp()->helpController("set");
    } else {
      throw KQ_Exception(kInvalidValue);
    }
  }
  return 0;
}

std::vector<std::string> Controller::showAllWords(int code) {
  std::vector<std::string> words = {"driver", "model",  "memory", "firmware", "bios",
                                    "monitor", "serial", "pcb",    "pchip",    "achip"};
  if (code > 3 && code <= 7) {
    words.insert(words.end(), {"numports", "numdrives", "numunits"});
  } else if (code > 7) {
    words.insert(words.end(), {"ctlrphys", "connectioncnt", "drvcnt", "unitcnt",
                               "activedrvcnt", "activeunitcnt", "maxdrivesperunit"});
  }
  words.push_back("allunitstatus");
  if (code > 3 && code <= 7) words.push_back("exportjbod");
  if (code > 3) words.insert(words.end(), {"spinup", "stagger"});
  if (code == 4) words.push_back("ondegrade");
  if (code > 5) {
    words.insert(words.end(), {"autocarve", "carvesize", "autorebuild", "ctlbus"});
  }
  words.insert(words.end(), {"unitstatus", "drivestatus"});
  if (code > 3) words.push_back("bbustatus");
  return words;
}

int Controller::showCommand(std::istream& rest) {
  if (atEndAfterBlanks(rest)) {
    show();
    return 0;
  }
  const std::string line = commandLineText(rest);
  if (contains(line, "all") && !contains(line, "allunitstatus")) {
    for (const std::string& word : showAllWords(architecture_)) showAttribute(word);
    return 0;
  }
  int pageLength = 12;
  std::string word;
  while (rest >> word) {
    if (word == "pause" || word == "p") {
      std::string argument;
      if (rest >> argument && contains(argument, "lines=")) {
        pageLength = leadingNumber(wordValue(argument), 0);
      }
      showPortTablePaged(pageLength);
    } else if (word == "pmstat") {
      std::string type = "none";
      std::string argument;
      rest >> argument;
      if (contains(line, "type=")) type = wordValue(argument);
      if (type != "inst" && type != "ra" && type != "none") {
        std::cout << "Invalid type or incorrect type syntax!" << std::endl;
        continue;
      }
      std::cout << "/" << name_ << " Performance Monitor Configurations..." << std::endl;
      showPmstatCommand(type);
    } else if (word == "capture" || word == "capturemode") {
      showCaptureSettings();
    } else if (word == "alarms") {
      std::string next;
      if (!(rest >> next)) {
        showAttribute("alarms");
      } else if (next == "reverse") {
        showAttribute("alarmsR");
      } else {
        showAttribute("alarms");
        showAttribute(next);
      }
    } else if (word == "drivestatus" && contains(line, "pause")) {
      std::string pauseWord;
      rest >> pauseWord;
      if (contains(line, "lines=")) {
        std::string argument;
        if (rest >> argument && contains(argument, "lines=")) {
          pageLength = leadingNumber(wordValue(argument), 0);
        }
      }
      showPortTablePagedBody(pageLength);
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
    if (!contains(word, "capture")) throw KQ_Exception(kInvalidValue);
    saveEventCapture();
  }
  return 0;
}

int Controller::addCommand(std::istream& rest) {
  if (atEndAfterBlanks(rest)) throw KQ_Exception(kInvalidSyntax);
  std::string word;
  while (rest >> word) {
    if (contains(word, "rebuild=")) {
      addScheduleSlot(wordValue(word), "rebuild", true);
    } else if (contains(word, "verify=")) {
      addScheduleSlot(wordValue(word), "verify", true);
    } else if (contains(word, "selftest=")) {
      addScheduleSlot(wordValue(word), "selftest", true);
    } else if (isHelp(word)) {
      Shell::getHelp()->helpController("add");
    } else {
      // Unit creation takes this word and every word after it.
      std::string raidType;
      std::ostringstream words;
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
    const char* task = contains(word, "rebuild=")    ? "rebuild"
                       : contains(word, "verify=")   ? "verify"
                       : contains(word, "selftest=") ? "selftest"
                                                     : nullptr;
    if (task != nullptr) {
      removeScheduleSlot(leadingNumber(wordValue(word), -1), task);
    } else if (isHelp(word)) {
      Shell::getHelp()->helpController("del");
    } else {
      throw KQ_Exception(kInvalidValue);
    }
  }
  return 0;
}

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
  if (!file.empty()) updateFirmware(file, force, showWarning);
  return 0;
}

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
