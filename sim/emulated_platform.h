// The platform seam served by an emulated world.
#ifndef KQ_SIM_EMULATED_PLATFORM_H_
#define KQ_SIM_EMULATED_PLATFORM_H_

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "library/os/platform.h"
#include "sim/request_trace.h"
#include "sim/seen_request.h"
#include "sim/virtual_fs.h"
#include "sim/world.h"

/// Emulates /proc, /sys, /dev, the drivers and the controllers on a world
/// that the caller owns. The log file path maps to a real file.
class EmulatedPlatform : public Platform {
 public:
  /// log_path: the real file that stands for /var/log/kq_mgmt.log.
  EmulatedPlatform(World* world, const std::string& log_path);

  int Open(const char* path, int flags, mode_t mode = 0) override;
  int Close(int fd) override;
  ssize_t Read(int fd, void* buf, size_t len) override;
  ssize_t Write(int fd, const void* buf, size_t len) override;
  int Ioctl(int fd, unsigned long request, void* arg) override;
  int Stat(const char* path, struct stat* st) override;
  int Fstat(int fd, struct stat* st) override;
  int Mknod(const char* path, mode_t mode, dev_t dev) override;
  int Unlink(const char* path) override;
  int ListDir(const char* path, std::vector<std::string>* names) override;
  int Usleep(unsigned int usec) override;
  int Uname(struct utsname* name) override;
  int GetHostName(char* name, size_t len) override;
  /// The log file's real place for /var/log/kq_mgmt.log.
  std::string ShownPath(const std::string& path) const override;
  void BeginRequestGroup() override { ++group_depth_; }
  int EndRequestGroup() override;

  /// Microseconds slept so far; the emulator does not really sleep.
  unsigned long long slept_us() const { return slept_us_; }
  /// Appends a line per driver request to the file; false with a message.
  bool TraceTo(const std::string& path, std::string* err) {
    return trace_.Open(path, err);
  }
  /// Called before a driver request that may have changed a controller
  /// returns (any but a read or the driver's bookkeeping): 0 when the
  /// change is kept, else an errno that the request then fails with, the
  /// world being again what was kept. What the system files and nodes
  /// record is kept when the run ends.
  void KeepChangesWith(std::function<int()> keep) { keep_ = std::move(keep); }
  /// For tests: appends a copy of every driver request to *log and keeps
  /// the paths below (null: stop). Unasked, nothing is kept per request,
  /// so a platform that serves a long run does not grow.
  void KeepRequests(std::vector<SeenRequest>* log) { kept_ = log; }
  /// Usleep calls so far.
  int sleeps() const { return sleeps_; }
  /// Every path opened, made a node at or asked to unlink while requests
  /// are kept, in order; and the files still open.
  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<std::string>& mknods() const { return mknods_; }
  const std::vector<std::string>& unlinks() const { return unlinks_; }
  size_t open_files() const { return files_.size(); }

 private:
  struct OpenFile {
    enum Kind { kText, kControl, kDevice, kReal, kPlain } kind = kText;
    std::string path;
    std::string text;  ///< kText: the content read from
    size_t offset = 0;
    int host = -1;     ///< kDevice: the controller reached
    int real_fd = -1;  ///< kReal: the log file or a file of the user's
    bool readable = true;
    bool writable = false;
  };

  int Fail(int err);
  /// 0, or the errno of a change that could not be kept.
  int Keep() { return keep_ ? keep_() : 0; }
  int NewFd(const OpenFile& f);
  int OpenNode(const std::string& path, int flags);
  /// A file of the real file system, known to callers by `path`.
  int OpenReal(const std::string& real_path, const std::string& path, int flags, mode_t mode);
  void Note(std::vector<std::string>* paths, const std::string& path) {
    if (kept_ != nullptr) paths->push_back(path);
  }

  World* world_;
  VirtualFs fs_;
  std::string log_path_;
  std::map<int, OpenFile> files_;
  int next_fd_ = 1000;
  unsigned long long slept_us_ = 0;
  int sleeps_ = 0;
  RequestTrace trace_;
  std::vector<SeenRequest>* kept_ = nullptr;
  std::function<int()> keep_;
  int group_depth_ = 0;
  bool group_changed_ = false;  ///< a request of the open group may have changed the world
  std::vector<std::string> opened_, mknods_, unlinks_;
};

#endif  // KQ_SIM_EMULATED_PLATFORM_H_
