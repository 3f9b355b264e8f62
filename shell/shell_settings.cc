/*
 * Gives access to the current shell and its settings, and answers a few questions about the host
 * system. The static readers go through g_shell and fall back to fixed answers while no shell is
 * set.
 */
#include <sys/utsname.h>
#include <unistd.h>

#include <cstring>

#include "core/kq_exception.h"
#include "library/os/platform.h"
#include "shell/shell.h"

namespace {

constexpr int kNotRoot = 1;

// Not owned: setInstance neither deletes the former shell nor keeps the new one alive.
Shell* g_shell = nullptr;

}  // namespace

Shell* Shell::instance() { return g_shell; }

void Shell::setInstance(Shell* shell) { g_shell = shell; }

Help* Shell::getHelp() { return g_shell ? g_shell->help_ : nullptr; }

bool Shell::isNewOutputStyle() {
  return g_shell ? g_shell->newOutputStyle_ : true;
}

bool Shell::isNewInputStyle() {
  return g_shell ? g_shell->newInputStyle_ : true;
}

bool Shell::isInteractive() { return g_shell ? g_shell->interactive_ : false; }

bool Shell::setInteractive(bool interactive) {
  interactive_ = interactive;
  return interactive_;
}

bool Shell::isLoggingOn() const { return loggingOn_; }

std::string Shell::logFilePath() { return std::string("/var/log/") + "kq_mgmt.log"; }

std::string Shell::osVersionText() {
  struct utsname name;
  std::memset(&name, 0, sizeof name);
  // A failed call still yields text, with the blank at its end.
  if (platform().Uname(&name) != 0) return "Linux ";
  // The field may fill its array without a terminator.
  return "Linux " + std::string(name.release,
                                strnlen(name.release, sizeof name.release));
}

// Tests the real user id, not the effective one; it returns true or throws, never false.
bool Shell::requireRoot() {
  if (getuid() != 0) throw KQ_Exception(kNotRoot);
  return true;
}
