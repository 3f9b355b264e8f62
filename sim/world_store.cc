#include "sim/world_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "sim/example_world.h"
#include "sim/world_json.h"

WorldStore::WorldStore(const std::string& path) : path_(path) {}

WorldStore::~WorldStore() { Unlock(); }

std::string WorldStore::Folder() const {
  size_t slash = path_.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path_.substr(0, slash);
}

std::string WorldStore::LogPath() const { return Folder() + "/log/kq_mgmt.log"; }

std::string WorldStore::Serialise() const { return WorldToJson(world_).dump(1) + "\n"; }

bool WorldStore::Load(std::string* err) {
  std::string lock_path = path_ + ".lock";
  if (lock_fd_ < 0) {
    lock_fd_ = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock_fd_ < 0) {
      *err = "kq_sim: " + path_ + ": cannot lock the state file (" + lock_path + ": " +
             std::strerror(errno) + ")";
      return false;
    }
    while (::flock(lock_fd_, LOCK_EX) != 0) {
      if (errno != EINTR) {
        *err = "kq_sim: " + lock_path + ": " + std::strerror(errno);
        Unlock();
        return false;
      }
    }
  }
  struct stat st;
  if (::stat(path_.c_str(), &st) != 0 && errno == ENOENT) {
    world_ = MakeExampleWorld();
    saved_text_.clear();
    return Save(err);
  }
  std::ifstream in(path_, std::ios::binary);
  std::stringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad() || S_ISDIR(st.st_mode)) {
    *err = "kq_sim: " + path_ + ": cannot read the state file";
    return false;
  }
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  std::string why = "not JSON";
  if (doc.is_discarded() || !WorldFromJson(doc, &world_, &why)) {
    *err = "kq_sim: " + path_ + ": damaged state file (" + why + ")";
    return false;
  }
  saved_text_ = Serialise();
  return true;
}

bool WorldStore::SaveIfChanged(std::string* err) {
  if (Serialise() == saved_text_) return true;
  return Save(err);
}

bool WorldStore::Save(std::string* err) {
  std::string text = Serialise();
  std::string tmp = path_ + ".tmp." + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    *err = "kq_sim: " + tmp + ": " + std::strerror(errno);
    return false;
  }
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *err = "kq_sim: " + tmp + ": " + std::strerror(errno);
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  if (::rename(tmp.c_str(), path_.c_str()) != 0) {
    *err = "kq_sim: " + path_ + ": " + std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  saved_text_ = text;
  return true;
}

void WorldStore::Unlock() {
  if (lock_fd_ >= 0) {
    ::close(lock_fd_);  // closing drops the flock
    lock_fd_ = -1;
  }
}
