#include "sim/world_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iomanip>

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
    return Save(err);
  }
  std::ifstream in(path_, std::ios::binary);
  if (!in || S_ISDIR(st.st_mode)) {
    *err = "kq_sim: " + path_ + ": cannot read the state file";
    return false;
  }
  std::string why = "not JSON";
  {
    // Parsed straight from the file, once; the document goes when read.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (in.bad()) {
      *err = "kq_sim: " + path_ + ": cannot read the state file";
      return false;
    }
    if (doc.is_discarded() || !WorldFromJson(doc, &world_, &why)) {
      *err = "kq_sim: " + path_ + ": damaged state file (" + why + ")";
      return false;
    }
  }
  saved_ = world_;
  return true;
}

bool WorldStore::SaveIfChanged(std::string* err) {
  // Compared field by field from the lists the file is written from, so
  // that no change can be missed and nothing is serialised to find out.
  if (SameWorld(world_, saved_)) return true;
  return Save(err);
}

bool WorldStore::Save(std::string* err) {
  std::string tmp = path_ + ".tmp." + std::to_string(::getpid());
  // The copy of the old world is not needed while the new one is written,
  // and the text goes to the file as it is made: a smaller peak.
  saved_ = World();
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (out) out << std::setw(1) << WorldToJson(world_) << '\n';
    if (out) out.close();
    if (!out) {
      *err = "kq_sim: " + tmp + ": " + std::strerror(errno);
      ::unlink(tmp.c_str());
      return false;
    }
  }
  if (::rename(tmp.c_str(), path_.c_str()) != 0) {
    *err = "kq_sim: " + path_ + ": " + std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  saved_ = world_;
  return true;
}

void WorldStore::Unlock() {
  if (lock_fd_ >= 0) {
    ::close(lock_fd_);  // closing drops the flock
    lock_fd_ = -1;
  }
}
