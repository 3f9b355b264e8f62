#include "sim/world_store.h"

#include <fcntl.h>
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

#include <nlohmann/json.hpp>

#include "sim/example_world.h"
#include "sim/lock_holder.h"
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

// The file's whole content; false when it cannot be opened or read.
bool ReadWhole(const std::string& path, std::string* text) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  ::fstat(fd, &st);
  // One byte more than the file holds, so that the end is seen in one read.
  text->resize(st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 4096);
  size_t used = 0;
  bool ok = true;
  for (;;) {
    if (used == text->size()) text->resize(2 * text->size());
    const ssize_t n = ::read(fd, &(*text)[used], text->size() - used);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    used += static_cast<size_t>(n);
  }
  ::close(fd);
  text->resize(used);
  return ok;
}

std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", s);
  return text;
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
  lock_fd_ = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock_fd_ < 0) {
    *err = "kq_sim: " + path_ + ": cannot lock the state file (" + lock_path + ": " +
           std::strerror(errno) + ")";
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

bool WorldStore::Load(std::string* err) {
  if (lock_fd_ < 0 && (!Resolve(err) || !Lock(err))) return false;
  struct stat st {};
  if (::stat(target_.c_str(), &st) != 0 && errno == ENOENT) {
    world_ = MakeExampleWorld();
    return Save(err);
  }
  // The whole text in one buffer, parsed once, straight into the world.
  std::string text;
  if (S_ISDIR(st.st_mode) || !ReadWhole(target_, &text)) {
    *err = "kq_sim: " + path_ + ": cannot read the state file";
    return false;
  }
  std::string why;
  WorldReadResult read = WorldFromText(text.data(), text.size(), &world_, &why);
  if (read == WorldReadResult::kNotJson) {
    *err = "kq_sim: " + path_ + ": damaged state file (not JSON)";
    return false;
  }
  if (read == WorldReadResult::kRefused) {
    *err = "kq_sim: " + path_ + ": " + why;
    return false;
  }
  saved_ = FingerprintOf(world_);
  return true;
}

bool WorldStore::SaveIfChanged(std::string* err) {
  // A fingerprint from the lists the file is written from, so that no
  // change is missed, no copy of the world is kept and nothing is
  // serialised to find out.
  if (FingerprintOf(world_) == saved_) return true;
  return Save(err);
}

bool WorldStore::Save(std::string* err) {
  // Beside the file itself, so that the rename stays on its file system.
  std::string tmp = target_ + ".tmp." + std::to_string(::getpid());
  {
    // The text goes to the file as it is made, from the world itself.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (out) WriteWorld(out, world_);
    if (out) out << '\n';
    if (out) out.close();
    if (!out) {
      *err = "kq_sim: " + tmp + ": " + std::strerror(errno);
      ::unlink(tmp.c_str());
      return false;
    }
  }
  if (::rename(tmp.c_str(), target_.c_str()) != 0) {
    *err = "kq_sim: " + path_ + ": " + std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  saved_ = FingerprintOf(world_);
  return true;
}

void WorldStore::Unlock() {
  if (lock_fd_ >= 0) {
    ::close(lock_fd_);  // closing drops the flock
    lock_fd_ = -1;
  }
}
