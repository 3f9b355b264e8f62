#include <sstream>
#include <string>

#include "core/kq_exception.h"
#include "shell/help.h"
#include "shell/shell.h"

namespace {

constexpr int kBadShellCommand = 41;

}  // namespace

int Shell::executeLine(std::istringstream& line) {
  std::string first;
  line >> first;
  if (first == "help" || first == "?") {
    help_->help(line, interactive_ ? "focus" : "all");
    return 1;
  }
  if (first.empty() || first == "#") return 1;
  if (first == "quit" || first == "exit" || first == "q") return 0;
  // Paths, host verbs and the old-syntax keywords are not served yet.
  throw KQ_Exception(kBadShellCommand);
}
