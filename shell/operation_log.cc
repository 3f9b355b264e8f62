#include "shell/operation_log.h"

#include <fcntl.h>
#include <sys/stat.h>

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
  // Appending, created with the default rights as the C library's "a" does;
  // never waiting on a FIFO nor following a link at the file's place, and
  // writing to nothing but a plain file.
  const int fd = platform().Open(
      filePath.c_str(),
      O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY, 0666);
  struct stat st;
  bool written = fd >= 0 && platform().Fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (written) {
    // The message is only ever data of the fixed line format.
    const std::string line = timeText() + " " + name + " [" + message + "]\n";
    size_t done = 0;
    while (done < line.size()) {
      const ssize_t n = platform().Write(fd, line.data() + done, line.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    written = done == line.size();
  }
  // A line that did not reach the file is reported as a file that did not open.
  if (fd >= 0 && platform().Close(fd) != 0) written = false;
  if (!written) {
    std::fprintf(stderr, "Error: Could not open file %s\n",
                 platform().ShownPath(filePath).c_str());
    return 1;
  }
  return 0;
}
