#include <cerrno>
#include <cstring>
#include <string>

#include "core/kq_exception.h"
#include "library/os/platform.h"
#include "shell/shell.h"

namespace {

constexpr size_t kHostNameSize = 256;

}  // namespace

void Shell::resolveHostName() {
  char name[kHostNameSize];
  std::memset(name, 0, sizeof name);
  if (platform().GetHostName(name, sizeof name) != 0) {
    throw KQ_Exception(std::strerror(errno));
  }
  // A name cut at the buffer's end carries no terminator of its own.
  name[kHostNameSize - 1] = '\0';
  hostName_ = name;
  if (hostName_.empty()) {
    hostName_ = "localhost";
    return;
  }
  const std::string shortName = hostName_.substr(0, hostName_.find('.'));
  if (shortName.find_first_of(" \t") != std::string::npos) {
    hostName_ = "localhost";
  }
}

std::string Shell::hostName(bool shortForm) const {
  if (!shortForm) return hostName_;
  return hostName_.substr(0, hostName_.find('.'));
}

std::string Shell::focusPath() const { return focus_; }

std::string Shell::promptText() const { return focus_ + "> "; }
