#include <istream>

#include "core/kq_exception.h"
#include "shell/shell.h"

namespace {

constexpr int kBadShellCommand = 41;

}  // namespace

int Shell::execute(std::istream&) {
  // The host verbs are not served yet.
  throw KQ_Exception(kBadShellCommand);
}
