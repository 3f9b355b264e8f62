// Test helper: the real C library, but with a machine, host name and kernel
// release of the test's choosing, and paths that the test can redirect.
#ifndef KQ_SHELL_FAKE_HOST_PLATFORM_H_
#define KQ_SHELL_FAKE_HOST_PLATFORM_H_

#include <cerrno>
#include <cstring>
#include <map>
#include <string>

#include "library/os/linux_platform.h"

/// A LinuxPlatform with a chosen machine identity and redirected paths.
class FakeHostPlatform : public LinuxPlatform {
 public:
  std::string machine = "i686";
  std::string release = "2.6.9";
  std::string host = "myhost";
  bool unameFails = false;
  int hostNameErrno = 0;
  /// Opens of a key path go to the mapped path instead.
  std::map<std::string, std::string> redirects;
  std::vector<std::string> opened;

  int Open(const char* path, int flags, mode_t mode) override {
    opened.push_back(path);
    auto found = redirects.find(path);
    return LinuxPlatform::Open(
        found == redirects.end() ? path : found->second.c_str(), flags, mode);
  }
  int Uname(struct utsname* name) override {
    if (unameFails) {
      errno = EFAULT;
      return -1;
    }
    std::memset(name, 0, sizeof *name);
    std::strncpy(name->machine, machine.c_str(), sizeof name->machine - 1);
    std::strncpy(name->release, release.c_str(), sizeof name->release - 1);
    return 0;
  }
  int GetHostName(char* name, size_t len) override {
    if (hostNameErrno != 0) {
      errno = hostNameErrno;
      return -1;
    }
    std::strncpy(name, host.c_str(), len);
    return 0;
  }
};

#endif  // KQ_SHELL_FAKE_HOST_PLATFORM_H_
