// The platform seam served by an emulated world.
#ifndef KQ_SIM_EMULATED_PLATFORM_H_
#define KQ_SIM_EMULATED_PLATFORM_H_

#include <map>
#include <string>
#include <vector>

#include "library/os/platform.h"
#include "sim/node_binding.h"
#include "sim/request_trace.h"
#include "sim/seen_request.h"
#include "sim/virtual_fs.h"
#include "sim/world.h"

/// What keeps the world of a platform (the state file): the platform asks
/// it around the calls that may change the world and around command lines.
class WorldKeeper {
 public:
  virtual ~WorldKeeper() = default;
  /// Before such a call: 0 when what earlier calls changed is kept, else
  /// the errno of the failed save; the call then fails with it and does
  /// nothing.
  virtual int KeepPending() = 0;
  /// After it: 0 when its change is kept, else an errno that the call then
  /// fails with, the world being again what was kept.
  virtual int Keep() = 0;
  /// The world for a command line, as it is now: 0, or -1 with a message.
  virtual int Take(std::string* message) = 0;
  /// After a command line: keeps what it changed and lets others have the
  /// world.
  virtual void Release() = 0;
};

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
  /// The world is held from the start of a command line to its end, and
  /// may change between lines.
  int BeginCommandLine(std::string* message) override;
  void EndCommandLine() override;

  /// The drivers load anew, as for a new process: the next node opened
  /// binds the minors to the controllers the world has then. Until then a
  /// node reaches the controller it was bound to when first needed, or
  /// none once that one has left its driver.
  void ReloadDrivers() { nodes_.Forget(); }

  /// Microseconds slept so far; the emulator does not really sleep.
  unsigned long long slept_us() const { return slept_us_; }
  /// Appends a line per driver request to the file; false with a message.
  bool TraceTo(const std::string& path, std::string* err) {
    return trace_.Open(path, err);
  }
  /// Asked around each driver request that may change a controller (any
  /// but a read or the driver's bookkeeping) and each write to a control
  /// file; a failed save of a request that ran is never answered as a busy
  /// driver (the transport would repeat it). What the nodes, the events
  /// handed out and the faults used up record is kept with the next such
  /// call or when the line ends. Null: nothing is kept.
  void KeepWorldWith(WorldKeeper* keeper) {
    keeper_ = keeper;
    held_ = held_ || keeper == nullptr;
  }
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
    std::string driver;  ///< kDevice: the driver that serves it
    int real_fd = -1;  ///< kReal: the log file or a file of the user's
    bool readable = true;
    bool writable = false;
  };

  int Fail(int err);
  /// Runs a call that may change the world and keeps its change (within a
  /// group: when the group ends); 0 or an errno. `ioctl`: a failed save is
  /// answered with an errno the transport does not retry.
  template <class Call>
  int RunKept(bool ioctl, Call call);
  /// Whether the world is held; a call between command lines takes it first.
  bool Held();
  int NewFd(const OpenFile& f);
  int OpenNode(const std::string& path, int flags);
  /// A file of the real file system, known to callers by `path`.
  int OpenReal(const std::string& real_path, const std::string& path, int flags, mode_t mode);
  void Note(std::vector<std::string>* paths, const std::string& path) {
    if (kept_ != nullptr) paths->push_back(path);
  }

  World* world_;
  VirtualFs fs_;
  NodeBinding nodes_;
  std::string log_path_;
  std::map<int, OpenFile> files_;
  int next_fd_ = 1000;
  unsigned long long slept_us_ = 0;
  int sleeps_ = 0;
  RequestTrace trace_;
  std::vector<SeenRequest>* kept_ = nullptr;
  WorldKeeper* keeper_ = nullptr;
  bool held_ = true;  ///< the world is held (false between command lines)
  int group_depth_ = 0;
  bool group_changed_ = false;  ///< a request of the open group may have changed the world
  std::vector<std::string> opened_, mknods_, unlinks_;
};

#endif  // KQ_SIM_EMULATED_PLATFORM_H_
