// Test support: an in-memory platform whose files, folders, device nodes
// and driver answers a test sets up in a few lines.
// Offers: FakePlatform, FakeOsFixture (installs it and a device manager).
#ifndef KQ_LIBRARY_OS_FAKE_PLATFORM_H_
#define KQ_LIBRARY_OS_FAKE_PLATFORM_H_

#include <fcntl.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "library/os/device_manager.h"
#include "library/os/platform.h"
#include "library/messages/last_error.h"

/// A platform held in memory; nothing reaches the real system.
class FakePlatform : public Platform {
 public:
  struct Node {
    mode_t mode;
    dev_t dev;
  };
  /// Answers an ioctl on an open node; C-library contract.
  using IoctlHandler =
      std::function<int(const std::string& path, unsigned long request,
                        void* arg)>;

  std::string machine = "i686";
  bool uname_fails = false;
  std::map<std::string, std::string> files;
  std::map<std::string, std::vector<std::string>> dirs;
  std::map<std::string, Node> nodes;
  std::set<std::string> openable;  // nodes that open read-write
  std::set<std::string> unreadable;  // files whose read fails
  IoctlHandler ioctl;
  int fail_mknod_errno = 0;

  std::vector<std::string> mknods, unlinks, opened;
  int closes = 0;
  int ioctls = 0;
  int usleeps = 0;

  /// Lists the three drivers (or the given ones) in /proc/devices.
  void SetDevices(const std::string& lines) {
    files["/proc/devices"] = "Character devices:\n" + lines +
                             "\nBlock devices:\n  8 sd\n";
  }
  /// Makes /dev/<device><n> openable, as a bound node would be.
  void Bind(const std::string& device, int node) {
    openable.insert("/dev/" + device + std::to_string(node));
  }

  int Open(const char* path, int flags, mode_t /*mode*/) override {
    std::string p = path;
    if (nodes.count(p)) {
      if (!openable.count(p)) return Fail(ENXIO);
      return NewFd(p);
    }
    if (files.count(p)) {
      if ((flags & O_ACCMODE) != O_RDONLY) return Fail(EACCES);
      return NewFd(p);
    }
    return Fail(ENOENT);
  }
  int Close(int fd) override {
    ++closes;
    return fds_.erase(fd) ? 0 : Fail(EBADF);
  }
  ssize_t Read(int fd, void* buf, size_t len) override {
    auto it = fds_.find(fd);
    if (it == fds_.end()) return Fail(EBADF);
    if (unreadable.count(it->second.path)) return Fail(EIO);
    const std::string& content = files[it->second.path];
    size_t n = std::min(len, content.size() - std::min(content.size(),
                                                       it->second.offset));
    std::memcpy(buf, content.data() + it->second.offset, n);
    it->second.offset += n;
    return static_cast<ssize_t>(n);
  }
  ssize_t Write(int, const void*, size_t) override { return Fail(EROFS); }
  int Ioctl(int fd, unsigned long request, void* arg) override {
    ++ioctls;
    auto it = fds_.find(fd);
    if (it == fds_.end()) return Fail(EBADF);
    if (!ioctl) return Fail(ENOTTY);
    return ioctl(it->second.path, request, arg);
  }
  int Stat(const char* path, struct stat* st) override {
    std::memset(st, 0, sizeof *st);
    std::string p = path;
    if (nodes.count(p)) {
      st->st_mode = nodes[p].mode;
      st->st_rdev = nodes[p].dev;
      return 0;
    }
    if (files.count(p)) {
      st->st_mode = S_IFREG | 0644;
      st->st_size = static_cast<off_t>(files[p].size());
      return 0;
    }
    return Fail(ENOENT);
  }
  int Mknod(const char* path, mode_t mode, dev_t dev) override {
    if (fail_mknod_errno != 0) return Fail(fail_mknod_errno);
    mknods.push_back(path);
    files.erase(path);
    nodes[path] = Node{mode, dev};
    return 0;
  }
  int Unlink(const char* path) override {
    unlinks.push_back(path);
    if (nodes.erase(path) || files.erase(path)) return 0;
    return Fail(ENOENT);
  }
  int ListDir(const char* path, std::vector<std::string>* names) override {
    auto it = dirs.find(path);
    if (it == dirs.end()) return Fail(ENOENT);
    *names = it->second;
    return 0;
  }
  int Usleep(unsigned int) override {
    ++usleeps;
    return 0;
  }
  int Uname(struct utsname* name) override {
    if (uname_fails) return Fail(EFAULT);
    std::memset(name, 0, sizeof *name);
    std::strncpy(name->machine, machine.c_str(), sizeof name->machine - 1);
    std::strncpy(name->sysname, "Linux", sizeof name->sysname - 1);
    return 0;
  }
  int GetHostName(char* name, size_t len) override {
    std::strncpy(name, "kqhost", len);
    return 0;
  }

 private:
  struct OpenFile {
    std::string path;
    size_t offset;
  };
  static int Fail(int err) {
    errno = err;
    return -1;
  }
  int NewFd(const std::string& path) {
    opened.push_back(path);
    fds_[next_fd_] = OpenFile{path, 0};
    return next_fd_++;
  }
  std::map<int, OpenFile> fds_;
  int next_fd_ = 3;
};

/// Puts a FakePlatform behind the seam; Start() builds a device manager
/// on it and installs that too.
class FakeOsFixture {
 public:
  FakeOsFixture() { set_platform_for_testing(&os); }
  ~FakeOsFixture() {
    set_device_manager_for_testing(nullptr);
    set_platform_for_testing(nullptr);
  }
  KQ_DeviceManager& Start() {
    clear_last_error();
    manager = std::make_unique<KQ_DeviceManager>();
    set_device_manager_for_testing(manager.get());
    return *manager;
  }

  FakePlatform os;
  std::unique_ptr<KQ_DeviceManager> manager;
};

#endif  // KQ_LIBRARY_OS_FAKE_PLATFORM_H_
