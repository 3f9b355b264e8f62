#include "shell/operation_log.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "library/os/platform.h"

namespace {

OperationLog* g_operation_log = nullptr;

// The local time as ctime() writes it, without its final newline.
std::string timeText() {
  const std::time_t now = std::time(nullptr);
  const char* text = std::ctime(&now);
  if (text == nullptr) return std::string();
  std::string result(text);
  if (!result.empty()) result.erase(result.size() - 1);
  return result;
}

}  // namespace

OperationLog::OperationLog(const std::string& name, const std::string& filePath,
                           bool enabled)
    : name(name), filePath(filePath), enabled(enabled) {}

OperationLog::~OperationLog() = default;

OperationLog* OperationLog::instance() { return g_operation_log; }

void OperationLog::setInstance(OperationLog* log) { g_operation_log = log; }

bool OperationLog::isEnabled() const { return enabled; }

const std::string& OperationLog::getFilePath() const { return filePath; }

int32_t OperationLog::writeLine(const std::string& message) {
  // Appending, created with the default rights as the C library's "a" does.
  const int fd = platform().Open(filePath.c_str(),
                                 O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC,
                                 0666);
  if (fd < 0) {
    std::fprintf(stderr, "Error: Could not open file %s\n",
                 platform().ShownPath(filePath).c_str());
    return 1;
  }
  // The message is only ever data of the fixed line format.
  const std::string line = timeText() + " " + name + " [" + message + "]\n";
  size_t written = 0;
  while (written < line.size()) {
    const ssize_t n =
        platform().Write(fd, line.data() + written, line.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  platform().Close(fd);
  return 0;
}
