/*
 * Supplies whole-file reading and writing on top of the virtual system calls, so both work on
 * whichever platform is in use. It also picks that platform: a test's replacement comes first,
 * then the installed one, and otherwise a LinuxPlatform made on demand.
 */
#include "library/os/platform.h"

#include <fcntl.h>

#include <cerrno>

#include "library/os/linux_platform.h"


int Platform::Fstat(int, struct stat*) {
  errno = ENOSYS;
  return -1;
}

int Platform::ReadFile(const char* path, std::string* content) {
  int fd = Open(path, O_RDONLY);
  if (fd < 0) return -1;
  content->clear();
  char chunk[4096];
  for (;;) {
    ssize_t n = Read(fd, chunk, sizeof chunk);
    if (n < 0) {
      // Close may overwrite errno, so the reason for the failed read is kept across it.
      int saved = errno;
      Close(fd);
      errno = saved;
      return -1;
    }
    if (n == 0) break;
    content->append(chunk, static_cast<size_t>(n));
  }
  Close(fd);
  return 0;
}

int Platform::WriteFile(const char* path, const std::string& text,
                        bool append) {
  int flags = O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC);
  int fd = Open(path, flags, 0644);
  if (fd < 0) return -1;
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = Write(fd, text.data() + done, text.size() - done);
    // A short write continues from done; a write of 0 bytes sets no errno and could repeat
    // forever, so it fails as EIO.
    if (n <= 0) {
      int saved = n < 0 ? errno : EIO;
      Close(fd);
      errno = saved;
      return -1;
    }
    done += static_cast<size_t>(n);
  }
  // An error that shows only on closing still fails the write.
  return Close(fd);
}

namespace {
// Plain pointers, zero before any initialiser runs, so that the library's
// static initialisers may reach the platform in any order.
Platform* test_platform = nullptr;
Platform* process_platform = nullptr;
unsigned generation = 0;
}  // namespace

void install_platform(Platform* chosen) { process_platform = chosen; }

void set_platform_for_testing(Platform* replacement) {
  test_platform = replacement;
  ++generation;
}

unsigned platform_generation() { return generation; }

Platform& platform() {
  if (test_platform != nullptr) return *test_platform;
  // Never deleted: it outlives every object built after it.
  if (process_platform == nullptr) process_platform = new LinuxPlatform;
  return *process_platform;
}
