// The /cN/bbu verbs and the three commands that change the unit.
#include <iostream>
#include <string>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "core/library_failure.h"
#include "devices/bbu.h"
#include "library/api/api_bbu.h"
#include "shell/help.h"
#include "shell/operation_log.h"
#include "shell/shell.h"

namespace {

constexpr int kBadCommand = 51;
constexpr int kBadSyntax = 52;
constexpr int kDetectionOff = 58;
constexpr int kNotPresent = 59;

// A failed request ends its action line before the error travels on.
void finishOrThrow(int32_t result) {
  if (result == 0) return;
  std::cout << "Failed." << std::endl;
  throwLastLibraryError();
}

}  // namespace

int BBU::execute(std::istream& rest) {
  std::string verb;
  if (!(rest >> verb)) throw KQ_Exception(kBadSyntax);
  if (verb == "enable") return enable(rest);
  if (verb == "disable") return disable(rest);
  if (verb == "?" || verb == "help") {
    Shell::getHelp()->helpBbu("all");
    return 0;
  }
  if (verb == "show") {
    requireUsableUnit();
    show(rest);
    return 0;
  }
  if (verb == "test") {
    requireUsableUnit();
    return test(rest);
  }
  throw KQ_Exception(kBadCommand);
}

void BBU::requireUsableUnit() {
  const std::string state = onlineStateText();
  if (state == "Off") throw KQ_Exception(kDetectionOff);
  if (state == "-") throw KQ_Exception(kNotPresent);
  if (!isPresent(true)) throw KQ_Exception(kNotPresent);
}

void BBU::readOptions(std::istream& rest, const char* verb, bool acceptQ, bool acceptQuiet,
                      bool* quiet) {
  std::string word;
  while (rest >> word) {
    if (word == "?" || word == "help") {
      Shell::getHelp()->helpBbu(verb);
    } else if ((acceptQ && word == "q") || (acceptQuiet && word == "quiet")) {
      *quiet = true;
    } else {
      throw KQ_Exception(kBadSyntax);
    }
  }
}

bool BBU::confirm(const std::string& warning, const std::string& refusal) {
  std::string answer = "any";
  while (answer != "y" && answer != "yes" && answer != "n" && answer != "no") {
    std::cout << warning;
    std::cout << "Do you want to continue ? Y|N [N]: " << std::flush;
    answer = Shell::readTypedLine();
    if (answer.empty()) answer = "n";
    toLowerCase(answer);
    if (answer == "n" || answer == "no") {
      std::cout << refusal << std::endl;
      return false;
    }
  }
  return true;
}

int BBU::test(std::istream& rest) {
  bool quiet = false;
  readOptions(rest, "test", true, true, &quiet);
  const std::string name = controller_->getName();
  if (!quiet) {
    const std::string warning =
        "Depending on the Durasafe setting, performing the battery capacity test may\n"
        "disable the write cache on the controller /" + name + " for up to 24 hours.  \n";
    if (!confirm(warning, "The battery capacity test command on the controller /" + name +
                              " is not issued.")) {
      return 0;
    }
  }
  std::cout << "Sending battery capacity test message to /" << name << "/bbu ... " << std::flush;
  const KQ_ObjectId id = controller_->getHandle();
  OperationLog* log = OperationLog::instance();
  finishOrThrow(log != nullptr ? log->startBbuBatteryTest(id.lo(), id.hi())
                               : start_bbu_battery_test(id.lo(), id.hi()));
  std::cout << "Done." << std::endl
            << "The write cache will be resumed when the test is completed" << std::endl
            << "with no error." << std::endl;
  return 0;
}

int BBU::disable(std::istream& rest) {
  bool quiet = false;
  readOptions(rest, "disable", false, true, &quiet);
  const std::string name = controller_->getName();
  if (!quiet) {
    const std::string warning = "Disabling BBU will leave write cache on the controller /" + name +
                                " unprotected\nagainst power failure.  \n";
    if (!confirm(warning, "The BBU is not disabled on controller /" + name + ".")) return 0;
  }
  std::cout << "Sending disable BBU message to /" << name << "/bbu ... " << std::flush;
  const KQ_ObjectId id = controller_->getHandle();
  OperationLog* log = OperationLog::instance();
  finishOrThrow(log != nullptr ? log->disableBbu(id.lo(), id.hi())
                               : disable_bbu(id.lo(), id.hi()));
  std::cout << "done." << std::endl
            << "It is recommended to disable all unit write cache on controller /" << name << "."
            << std::endl;
  return 0;
}

int BBU::enable(std::istream& rest) {
  bool quiet = false;
  // Enabling asks nothing, so it has no quiet word.
  readOptions(rest, "enable", false, false, &quiet);
  const std::string name = controller_->getName();
  std::cout << "Sending enable BBU message to /" << name << "/bbu ... " << std::flush;
  const KQ_ObjectId id = controller_->getHandle();
  OperationLog* log = OperationLog::instance();
  finishOrThrow(log != nullptr ? log->enableBbu(id.lo(), id.hi()) : enable_bbu(id.lo(), id.hi()));
  std::cout << "done." << std::endl;
  return 0;
}

void BBU::toLowerCase(std::string& text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}
