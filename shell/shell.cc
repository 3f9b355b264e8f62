/*
 * Builds and tears down the Shell: settings from the environment, then Help, the operation log,
 * the host name and the prompt. Each step that can fail frees what the Shell owns before throwing.
 */
#include "shell/shell.h"

#include <strings.h>

#include <cstdlib>
#include <new>

#include "core/kq_exception.h"
#include "shell/help.h"
#include "shell/operation_log.h"

namespace {

constexpr int kNoObject = 21;

// On unless the variable holds exactly `offWord`, in any case.
bool settingOn(const char* variable, const char* offWord) {
  // An unset variable counts as on; KQ_CLI_LOG=off turns logging off, but KQ_CLI_LOG=0 does not.
  const char* value = std::getenv(variable);
  return value == nullptr || strcasecmp(value, offWord) != 0;
}

}  // namespace

Shell::Shell() {
  newOutputStyle_ = settingOn("KQ_CLI_STYLE", "OLD");
  newInputStyle_ = settingOn("KQ_CLI_INPUT_STYLE", "OLD");
  loggingOn_ = settingOn("KQ_CLI_LOG", "OFF");
  logPath_ = logFilePath();

  help_ = new (std::nothrow) Help();
  if (help_ == nullptr) throw KQ_Exception(kNoObject);

  OperationLog* log =
      new (std::nothrow) OperationLog("CLI", logPath_, loggingOn_);
  if (log == nullptr) {
    deleteHelp();
    throw KQ_Exception(kNoObject);
  }
  // The log outlives the Shell; only a Shell built again (tests) replaces it.
  delete OperationLog::instance();
  OperationLog::setInstance(log);

  try {
    resolveHostName();
  } catch (...) {
    // A constructor that throws never gets its destructor run, so Help must be freed here.
    deleteHelp();
    throw;
  }
  focus_ = "//" + hostName(true);
  prompt_ = focusPath() + "> ";
}

Shell::~Shell() {
  deleteHelp();
  if (instance() == this) setInstance(nullptr);
}

void Shell::deleteHelp() {
  delete help_;
  help_ = nullptr;
}
