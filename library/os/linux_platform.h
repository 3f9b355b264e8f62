// The C library behind the platform seam.
#ifndef KQ_LIBRARY_OS_LINUX_PLATFORM_H_
#define KQ_LIBRARY_OS_LINUX_PLATFORM_H_

#include "library/os/platform.h"

/// Passes every call straight to the C library.
class LinuxPlatform : public Platform {
 public:
  // The mode matters just when the flags can create a file.
  int Open(const char* path, int flags, mode_t mode) override;
  int Close(int fd) override;
  // May return fewer bytes than asked, and 0 at the end of a file, so callers that need an exact
  // length must loop.
  ssize_t Read(int fd, void* buf, size_t len) override;
  ssize_t Write(int fd, const void* buf, size_t len) override;
  int Ioctl(int fd, unsigned long request, void* arg) override;
  int Stat(const char* path, struct stat* st) override;
  int Fstat(int fd, struct stat* st) override;
  int Mknod(const char* path, mode_t mode, dev_t dev) override;
  int Unlink(const char* path) override;
  // Replaces the contents of the vector; returns 0, or -1 when the directory cannot be opened.
  int ListDir(const char* path, std::vector<std::string>* names) override;
  int Usleep(unsigned int usec) override;
  int Uname(struct utsname* name) override;
  int GetHostName(char* name, size_t len) override;
};

#endif  // KQ_LIBRARY_OS_LINUX_PLATFORM_H_
