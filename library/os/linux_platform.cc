/*
 * Forwards each operation to the matching C library call and returns its result, so callers can
 * read errno after a failure as usual. ListDir is the one that adds steps, gathering a directory
 * stream into a vector.
 */
#include "library/os/linux_platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

int LinuxPlatform::Open(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}

int LinuxPlatform::Close(int fd) { return ::close(fd); }

ssize_t LinuxPlatform::Read(int fd, void* buf, size_t len) {
  return ::read(fd, buf, len);
}

ssize_t LinuxPlatform::Write(int fd, const void* buf, size_t len) {
  return ::write(fd, buf, len);
}

int LinuxPlatform::Ioctl(int fd, unsigned long request, void* arg) {
  return ::ioctl(fd, request, arg);
}

int LinuxPlatform::Stat(const char* path, struct stat* st) {
  return ::stat(path, st);
}

int LinuxPlatform::Fstat(int fd, struct stat* st) {
  return ::fstat(fd, st);
}

int LinuxPlatform::Mknod(const char* path, mode_t mode, dev_t dev) {
  return ::mknod(path, mode, dev);
}

int LinuxPlatform::Unlink(const char* path) { return ::unlink(path); }

// The entries come in the order the directory yields them, unsorted, with "." and ".." among them.
int LinuxPlatform::ListDir(const char* path, std::vector<std::string>* names) {
  DIR* dir = ::opendir(path);
  if (dir == nullptr) return -1;
  // Cleared after the open has succeeded, so a failed call leaves the caller's earlier names in
  // place.
  names->clear();
  while (struct dirent* entry = ::readdir(dir)) names->push_back(entry->d_name);
  ::closedir(dir);
  return 0;
}

int LinuxPlatform::Usleep(unsigned int usec) { return ::usleep(usec); }

int LinuxPlatform::Uname(struct utsname* name) { return ::uname(name); }

int LinuxPlatform::GetHostName(char* name, size_t len) {
  return ::gethostname(name, len);
}
