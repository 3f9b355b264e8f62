#include "sim/world_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/example_world.h"
#include "sim/fingerprint.h"
#include "sim/lock_holder.h"
#include "sim/state_file.h"
#include "sim/world_json.h"
#include "sim/world_writer.h"

namespace {

// How long a run waits for another one's lock before it gives up.
constexpr double kDefaultLockWaitSeconds = 5;
constexpr double kMostLockWaitSeconds = 3600;

// KQ_SIM_LOCK_WAIT seconds, else the default; false on a value that is none.
bool LockWait(double* seconds, std::string* err) {
  *seconds = kDefaultLockWaitSeconds;
  const char* text = std::getenv("KQ_SIM_LOCK_WAIT");
  if (text == nullptr || *text == '\0') return true;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(text, &end);
  if (*end != '\0' || errno == ERANGE || !(v >= 0 && v <= kMostLockWaitSeconds)) {
    *err = std::string("kq_sim: KQ_SIM_LOCK_WAIT: not a number of seconds from 0 to 3600: ") +
           text;
    return false;
  }
  *seconds = v;
  return true;
}

std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", s);
  return text;
}

// The text goes to the file as it is made; a failed write keeps its errno.
class FileBuffer : public std::streambuf {
 public:
  explicit FileBuffer(int fd) : fd_(fd), buffer_(1 << 16) { Reset(); }
  int error() const { return error_; }

 protected:
  int_type overflow(int_type ch) override {
    if (!Flush()) return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(ch);
      pbump(1);
    }
    return traits_type::not_eof(ch);
  }
  int sync() override { return Flush() ? 0 : -1; }

 private:
  void Reset() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
  bool Flush() {
    for (const char* at = pbase(); at < pptr();) {
      ssize_t n = ::write(fd_, at, static_cast<size_t>(pptr() - at));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        error_ = n < 0 ? errno : EIO;
        return false;
      }
      at += n;
    }
    Reset();
    return true;
  }

  int fd_;
  std::vector<char> buffer_;
  int error_ = 0;
};

// A driver lock this process holds ends with it, so it is saved as free:
// taking the lock and giving it back costs no save of its own. Held again
// in memory when the save is done.
class OwnLocksFreed {
 public:
  explicit OwnLocksFreed(World* world) : world_(world) {
    const long me = static_cast<long>(::getpid());
    for (size_t i = 0; i < world->controllers.size(); ++i) {
      EmuLock& lock = world->controllers[i].lock;
      if (lock.pid != me) continue;
      held_.push_back({i, lock});
      lock = EmuLock();
    }
  }
  ~OwnLocksFreed() {
    // The world may have been read back from the file meanwhile.
    for (const auto& h : held_)
      if (h.first < world_->controllers.size()) world_->controllers[h.first].lock = h.second;
  }
  OwnLocksFreed(const OwnLocksFreed&) = delete;
  OwnLocksFreed& operator=(const OwnLocksFreed&) = delete;

 private:
  World* world_;
  std::vector<std::pair<size_t, EmuLock>> held_;
};

// The pid of "<base>.tmp.<pid>", or 0 for any other name.
long TempPid(const std::string& name, const std::string& base) {
  const std::string head = base + ".tmp.";
  if (name.size() <= head.size() || name.compare(0, head.size(), head) != 0) return 0;
  long pid = 0;
  for (size_t i = head.size(); i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9' || pid > 99999999) return 0;
    pid = pid * 10 + (name[i] - '0');
  }
  return pid;
}

// The print of a plain file's bytes, piece by piece as read (pieces read
// otherwise can only make it differ); false when there is none to read.
bool PrintOfFile(const std::string& path, WorldFingerprint* print) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st {};
  // A file past any world's size is not read through: the load refuses it.
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMostStateFileBytes;
  WordPrint bytes;
  std::vector<unsigned char> chunk(1 << 16);
  while (ok) {
    const ssize_t n = ::read(fd, chunk.data(), chunk.size());
    if (n == 0) break;
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) bytes.Run(chunk.data(), static_cast<size_t>(n));
  }
  ::close(fd);
  if (ok) *print = bytes.Value();
  return ok;
}

}  // namespace

WorldStore::WorldStore(const std::string& path) : path_(path), target_(path) {}

WorldStore::~WorldStore() { Unlock(); }

std::string WorldStore::Folder() const {
  size_t slash = path_.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path_.substr(0, slash);
}

std::string WorldStore::LogPath() const { return Folder() + "/log/kq_mgmt.log"; }

bool WorldStore::Resolve(std::string* err) {
  target_ = path_;
  struct stat st;
  if (::lstat(path_.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
  // A link is kept: the world is read from and written to what it names.
  char* real = ::realpath(path_.c_str(), nullptr);
  if (real == nullptr) {
    int why = errno;
    char to[PATH_MAX] = {};
    ssize_t n = ::readlink(path_.c_str(), to, sizeof to - 1);
    if (why == ENOENT && n > 0) {
      *err = "kq_sim: " + path_ + ": the state file is a link to " + std::string(to, n) +
             ", which does not exist";
    } else {
      *err = "kq_sim: " + path_ + ": the state file is a link that cannot be followed (" +
             std::strerror(why) + ")";
    }
    return false;
  }
  target_ = real;
  std::free(real);
  return true;
}

bool WorldStore::Lock(std::string* err) {
  std::string lock_path = target_ + ".lock";
  // A link or anything but a plain file there is not followed nor used.
  lock_fd_ = ::open(lock_path.c_str(),
                    O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  struct stat st;
  std::string why;
  if (lock_fd_ < 0) {
    why = errno == ELOOP ? std::string("is a symbolic link") : std::strerror(errno);
  } else if (::fstat(lock_fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "is not a plain file";
  }
  if (!why.empty()) {
    *err = "kq_sim: " + path_ + ": cannot lock the state file (" + lock_path + ": " + why + ")";
    Unlock();
    return false;
  }
  double wait = 0;
  if (!LockWait(&wait, err)) {
    Unlock();
    return false;
  }
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(wait);
  unsigned pause_us = 1000;
  while (::flock(lock_fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      *err = "kq_sim: " + lock_path + ": " + std::strerror(errno);
      Unlock();
      return false;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      long holder = FlockHolder(lock_path);
      *err = "kq_sim: " + path_ + ": the state file is in use by " +
             (holder > 0 ? "process " + std::to_string(holder) : std::string("another process")) +
             " (waited " + Seconds(wait) + " s; KQ_SIM_LOCK_WAIT sets how long)";
      Unlock();
      return false;
    }
    ::usleep(pause_us);
    if (pause_us < 50000) pause_us *= 2;
  }
  return true;
}

bool WorldStore::Begin(std::string* err) {
  return lock_fd_ >= 0 || (Resolve(err) && Lock(err));
}

bool WorldStore::Load(std::string* err) {
  if (!Begin(err)) return false;
  struct stat st {};
  const bool found = ::stat(target_.c_str(), &st) == 0;
  if (!found && errno == ENOENT) {
    world_ = MakeExampleWorld();
    return Save(err);
  }
  // The whole text goes into one buffer, parsed once, straight into the world.
  if (!LoadStateFile(target_, path_, &world_, err)) return false;
  saved_ = FingerprintOf(world_);
  return true;
}

bool WorldStore::Changed() const {
  // A fingerprint from the lists the file is written from, so that no
  // change is missed, no copy of the world is kept and nothing is
  // serialised to find out.
  return FingerprintOf(world_) != saved_;
}

int WorldStore::WriteIfChanged(std::string* err) {
  const WorldFingerprint now = FingerprintOf(world_);
  return now == saved_ ? 0 : Write(now, err);
}

bool WorldStore::SaveIfChanged(std::string* err) {
  // After a change that could not be kept nor undone, nothing more is written.
  if (lost_ != 0) return true;
  OwnLocksFreed freed(&world_);
  return WriteIfChanged(err) == 0;
}

bool WorldStore::Save(std::string* err) { return Write(FingerprintOf(world_), err) == 0; }

int WorldStore::KeepPending() {
  if (lost_ != 0) return lost_;
  OwnLocksFreed freed(&world_);
  std::string err;
  return WriteIfChanged(&err);
}

int WorldStore::Keep() {
  if (lost_ != 0) return lost_;
  OwnLocksFreed freed(&world_);
  std::string err;
  const int failed = WriteIfChanged(&err);
  if (failed == 0) return 0;
  // The change is not kept: the world goes back to what the file holds.
  struct stat st;
  if (::stat(target_.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !Load(&err)) lost_ = failed;
  return failed;
}

bool WorldStore::Release(std::string* err) {
  if (lock_fd_ < 0) return true;
  const bool saved = SaveIfChanged(err);
  if (!content_known_) content_known_ = PrintOfFile(target_, &content_);
  Unlock();
  return saved;
}

bool WorldStore::Retake(std::string* err) {
  if (lock_fd_ >= 0) return true;
  if (!Lock(err)) return false;
  // The bytes, not the time stamps: two quick changes on a coarse clock
  // may leave the same size, time and even inode.
  WorldFingerprint now{};
  const bool readable = PrintOfFile(target_, &now);
  if (lost_ == 0 && content_known_ && readable && now == content_) return true;
  lost_ = 0;
  if (!Load(err)) {
    // What a failed read left in memory is never written.
    lost_ = EIO;
    content_known_ = false;
    Unlock();
    return false;
  }
  content_ = now;
  content_known_ = readable;
  return true;
}

bool WorldStore::SaveFaultFails() {
  if (!obey_save_fault_) return false;
  const int nth = saves_++;
  const EmuFaults& f = world_.faults;
  return f.save_errno != 0 && (f.save_after < 0 || nth == f.save_after);
}

void WorldStore::RemoveStaleTemps() {
  swept_ = true;
  const size_t slash = target_.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
  const std::string base = target_.substr(folder.size());
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> stale;
  while (struct dirent* e = ::readdir(dir)) {
    const long pid = TempPid(e->d_name, base);
    // Only a process that is gone leaves a temporary file for good.
    if (pid > 0 && pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 &&
        errno == ESRCH)
      stale.push_back(e->d_name);
  }
  ::closedir(dir);
  for (const std::string& name : stale) ::unlink((folder + name).c_str());
}

int WorldStore::Write(const WorldFingerprint& now, std::string* err) {
  auto failed = [&](int why, const std::string& detail) {
    *err = "kq_sim: " + path_ + ": cannot save the state file (" + detail + ")";
    return why;
  };
  auto failed_on = [&](const std::string& file) {
    const int why = errno;
    return failed(why, file + ": " + std::strerror(why));
  };
  if (SaveFaultFails())
    return failed(world_.faults.save_errno, std::strerror(world_.faults.save_errno));
  if (!swept_) RemoveStaleTemps();
  // Beside the file itself, so that the rename stays on its file system.
  // A file of this pid's name is a gone process's: it is made anew.
  const std::string tmp = target_ + ".tmp." + std::to_string(::getpid());
  ::unlink(tmp.c_str());
  struct stat old;
  const bool replaces = ::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        replaces ? 0600 : 0666);
  if (fd < 0) return failed_on(tmp);
  // Gives up the temporary file; the errno of what failed stays.
  auto undo = [&](int why) {
    ::close(fd);
    ::unlink(tmp.c_str());
    errno = why;
  };
  // The new file takes the old one's owner and mode before it holds anything.
  struct stat made;
  if (replaces && ::fstat(fd, &made) == 0 &&
      (made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
      ::fchown(fd, old.st_uid, old.st_gid) != 0) {
    undo(errno);
    return failed_on(tmp + ": the state file's owner");
  }
  if (replaces && ::fchmod(fd, old.st_mode & 07777) != 0) {
    undo(errno);
    return failed_on(tmp);
  }
  FileBuffer buffer(fd);
  std::ostream out(&buffer);
  try {
    // Nothing is kept that the next load would refuse: the text stops
    // where it would be too large or a list too long.
    int refused = 0;
    std::string why;
    if (!WriteStateFile(out, world_, &refused, &why)) {
      undo(refused);
      return failed(refused, why);
    }
  } catch (const nlohmann::json::exception& e) {
    // A text the file cannot hold (not UTF-8).
    undo(EILSEQ);
    return failed(EILSEQ, e.what());
  }
  out << '\n';
  out.flush();
  if (buffer.error() != 0) {
    undo(buffer.error());
    return failed_on(tmp);
  }
  if (::close(fd) != 0) {
    const int why = errno;
    ::unlink(tmp.c_str());
    errno = why;
    return failed_on(tmp);
  }
  if (::rename(tmp.c_str(), target_.c_str()) != 0) {
    const int why = errno;
    ::unlink(tmp.c_str());
    return failed(why, std::strerror(why));
  }
  saved_ = now;
  content_known_ = false;
  return 0;
}

void WorldStore::Unlock() {
  if (lock_fd_ >= 0) {
    ::close(lock_fd_);  // closing drops the flock
    lock_fd_ = -1;
  }
}
