#include "sim/emulated_platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "sim/emu_bytes.h"
#include "sim/emu_defaults.h"
#include "sim/node_binding.h"
#include "sim/r100_firmware.h"
#include "sim/r3xx_driver.h"

namespace {

constexpr char kLogPath[] = "/var/log/kq_mgmt.log";

bool UnderDev(const std::string& path) {
  return path.size() > 5 && path.compare(0, 5, "/dev/") == 0 &&
         path.find('/', 5) == std::string::npos;
}

// Files outside the emulated system folders (a firmware image, say) are
// the user's own and are read from the real file system.
bool IsUserFile(const std::string& path) {
  for (const char* root : {"/dev", "/proc", "/sys", "/var/log"}) {
    size_t n = std::strlen(root);
    if (path.compare(0, n, root) == 0 && (path.size() == n || path[n] == '/')) return false;
  }
  return !path.empty();
}

// Whether a driver request may change what a later one reads, so that it is
// kept before it returns. Reads (parameters, drive and enclosure data,
// logs) and the driver's own bookkeeping (events handed out, its lock) are
// kept when the run ends.
bool ChangesWorld(bool r100, unsigned long request, const uint8_t* buf) {
  constexpr unsigned kGetParam = 0x12, kAta = 0x11, kEnclosure = 0x10, kDiagnosticLog = 0x19;
  if (r100) {
    if (request != 0x1F) return false;  // 0x1C: the event wait
    const unsigned opcode = buf[512] & 0x1Fu;
    return opcode != kGetParam && opcode != kAta && opcode != kDiagnosticLog;
  }
  if (request != 0x108) return false;  // compatibility, events, the lock
  const uint8_t* packet = buf + 640;
  const unsigned opcode = packet[0] & 0x1Fu;
  if (opcode == kGetParam || opcode == kAta) return false;
  // INQUIRY, RECEIVE DIAGNOSTIC RESULTS and READ BUFFER only read.
  if (opcode == kEnclosure) return packet[8] != 0x12 && packet[8] != 0x1C && packet[8] != 0x3C;
  return true;
}

// A failed save is no busy driver: the transport would send a request
// that ran once more.
int NotBusy(int err) { return err == EBUSY || err == ENOMEM ? EIO : err; }

void CopyName(char* dst, size_t room, const std::string& s) {
  std::strncpy(dst, s.c_str(), room - 1);
  dst[room - 1] = '\0';
}

}  // namespace

EmulatedPlatform::EmulatedPlatform(World* world, const std::string& log_path)
    : world_(world), fs_(world), log_path_(log_path) {}

int EmulatedPlatform::Fail(int err) {
  errno = err;
  return -1;
}

template <class Call>
int EmulatedPlatform::RunKept(bool ioctl, Call call) {
  const auto unkept = [ioctl](int err) { return ioctl ? NotBusy(err) : err; };
  // What earlier calls left (nodes, events handed out, faults used up) is
  // kept first, so that a change this call cannot keep is undone alone.
  if (group_depth_ == 0 || !group_changed_) {
    if (const int pending = keeper_->KeepPending()) return unkept(pending);
  }
  const int err = call();
  if (group_depth_ > 0) {
    group_changed_ = true;
    return err;
  }
  const int kept = keeper_->Keep();
  return err != 0 ? err : unkept(kept);
}

bool EmulatedPlatform::Held() {
  if (held_) return true;
  std::string message;
  if (keeper_->Take(&message) != 0) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return false;
  }
  held_ = true;
  return true;
}

int EmulatedPlatform::BeginCommandLine(std::string* message) {
  if (held_) return 0;
  if (keeper_->Take(message) != 0) return -1;
  held_ = true;
  return 0;
}

void EmulatedPlatform::EndCommandLine() {
  if (!held_ || keeper_ == nullptr) return;
  keeper_->Release();
  held_ = false;
}

int EmulatedPlatform::NewFd(const OpenFile& f) {
  int fd = next_fd_++;
  files_[fd] = f;
  return fd;
}

int EmulatedPlatform::OpenNode(const std::string& path, int flags) {
  auto it = world_->system.nodes.find(path);
  if (it == world_->system.nodes.end()) return Fail(ENOENT);
  const EmuNode& node = it->second;
  OpenFile f;
  f.path = path;
  if (node.type != "char") {
    // Whatever else sits there opens as an empty file without a driver.
    f.kind = OpenFile::kPlain;
    return NewFd(f);
  }
  // A node whose controller has gone, or moved to another driver, is a
  // device that is gone, as a minor no controller was bound to.
  const int host = nodes_.Host(*world_, node.major, node.minor, &f.driver);
  if (host < 0) return Fail(ENXIO);
  if ((flags & O_ACCMODE) != O_RDWR) return Fail(EACCES);
  f.kind = OpenFile::kDevice;
  f.host = host;
  return NewFd(f);
}

int EmulatedPlatform::OpenReal(const std::string& real_path, const std::string& path, int flags,
                               mode_t mode) {
  int real = ::open(real_path.c_str(), flags | O_CLOEXEC, mode);
  if (real < 0) return -1;
  OpenFile f;
  f.kind = OpenFile::kReal;
  f.real_fd = real;
  f.path = path;
  return NewFd(f);
}

int EmulatedPlatform::Open(const char* path, int flags, mode_t mode) {
  std::string p = path;
  Note(&opened_, p);
  if (p == kLogPath) {
    std::string folder = log_path_.substr(0, log_path_.rfind('/'));
    ::mkdir(folder.c_str(), 0755);
    return OpenReal(log_path_, p, flags, mode);
  }
  if (!Held()) return Fail(ENOLCK);
  if (world_->system.IsMissing(p)) return Fail(ENOENT);
  if (UnderDev(p)) return OpenNode(p, flags);
  if (IsUserFile(p)) {
    // Read-only: the emulated machine never writes the user's files.
    if ((flags & O_ACCMODE) != O_RDONLY) return Fail(EACCES);
    return OpenReal(p, p, flags, mode);
  }
  OpenFile f;
  f.path = p;
  int access = flags & O_ACCMODE;
  if (access == O_RDONLY) {
    int err = fs_.Read(p, &f.text);
    if (err != 0) return Fail(err);
    return NewFd(f);
  }
  int err = fs_.CanWrite(p);
  if (err != 0) return Fail(err);
  f.kind = OpenFile::kControl;
  f.readable = access == O_RDWR && fs_.Read(p, &f.text) == 0;
  f.writable = true;
  return NewFd(f);
}

int EmulatedPlatform::Close(int fd) {
  auto it = files_.find(fd);
  if (it == files_.end()) return Fail(EBADF);
  int result = 0;
  if (it->second.kind == OpenFile::kReal) result = ::close(it->second.real_fd);
  files_.erase(it);
  return result;
}

ssize_t EmulatedPlatform::Read(int fd, void* buf, size_t len) {
  auto it = files_.find(fd);
  if (it == files_.end()) return Fail(EBADF);
  OpenFile& f = it->second;
  if (f.kind == OpenFile::kReal) return ::read(f.real_fd, buf, len);
  if (f.kind == OpenFile::kDevice) return Fail(EINVAL);
  if (f.kind == OpenFile::kPlain) return 0;
  if (!f.readable) return Fail(EBADF);
  size_t n = f.offset >= f.text.size() ? 0 : f.text.size() - f.offset;
  if (n > len) n = len;
  std::memcpy(buf, f.text.data() + f.offset, n);
  f.offset += n;
  return static_cast<ssize_t>(n);
}

ssize_t EmulatedPlatform::Write(int fd, const void* buf, size_t len) {
  auto it = files_.find(fd);
  if (it == files_.end()) return Fail(EBADF);
  OpenFile& f = it->second;
  if (f.kind == OpenFile::kReal) return ::write(f.real_fd, buf, len);
  if (f.kind != OpenFile::kControl) return Fail(EBADF);
  if (!Held()) return Fail(ENOLCK);
  // Each write is one request, as with the kernel's control files; what it
  // made the system do is kept before it returns.
  const std::string text(static_cast<const char*>(buf), len);
  const auto write = [&] { return fs_.Write(f.path, text); };
  const int err = keeper_ != nullptr ? RunKept(false, write) : write();
  if (err != 0) return Fail(err);
  return static_cast<ssize_t>(len);
}

int EmulatedPlatform::Ioctl(int fd, unsigned long request, void* arg) {
  auto it = files_.find(fd);
  if (it == files_.end()) return Fail(EBADF);
  if (it->second.kind != OpenFile::kDevice) return Fail(ENOTTY);
  if (!Held()) return Fail(ENOLCK);
  EmuController* c = world_->Controller(it->second.host);
  if (c == nullptr || c->driver != it->second.driver || arg == nullptr) return Fail(ENXIO);
  uint8_t* buf = static_cast<uint8_t*>(arg);
  const bool r100 = c->IsR100();
  RequestTrace::Request asked;
  if (trace_.on()) {
    asked = r100 ? RequestTrace::OfR100(c->host, request, buf)
                 : RequestTrace::OfR3xx(c->host, request, buf);
  }
  // The buffer's size: its head, then the data length the head gives.
  const size_t size = r100 ? emu_defaults::kR100BufferSize + emu_bytes::Get32(buf, 0)
                           : emu_defaults::kR3xxBufferSize + emu_bytes::Get32(buf, 20);
  if (kept_ != nullptr) {
    SeenRequest seen;
    seen.host = c->host;
    seen.control = request;
    seen.sent.assign(buf, buf + size);
    kept_->push_back(seen);
  }
  const auto run = [&] {
    return r100 ? R100Ioctl(*world_, *c, request, buf) : R3xxIoctl(*world_, *c, request, buf);
  };
  // A change the controller cannot keep is a failed request.
  const int err =
      keeper_ != nullptr && ChangesWorld(r100, request, buf) ? RunKept(true, run) : run();
  trace_.Record(asked, err, r100, buf);
  if (kept_ != nullptr) {
    kept_->back().answered.assign(buf, buf + size);
    kept_->back().err = err;
  }
  return err == 0 ? 0 : Fail(err);
}

int EmulatedPlatform::EndRequestGroup() {
  if (group_depth_ == 0 || --group_depth_ > 0 || !group_changed_) return 0;
  group_changed_ = false;
  const int unkept = keeper_ != nullptr ? keeper_->Keep() : 0;
  return unkept == 0 ? 0 : Fail(unkept);
}

int EmulatedPlatform::Stat(const char* path, struct stat* st) {
  std::string p = path;
  if (p == kLogPath) return ::stat(log_path_.c_str(), st);
  if (!Held()) return Fail(ENOLCK);
  if (world_->system.IsMissing(p)) return Fail(ENOENT);
  if (p == "/dev") {
    std::memset(st, 0, sizeof *st);
    st->st_mode = S_IFDIR | 0755;
    return 0;
  }
  if (UnderDev(p)) {
    auto it = world_->system.nodes.find(p);
    if (it == world_->system.nodes.end()) return Fail(ENOENT);
    const EmuNode& n = it->second;
    std::memset(st, 0, sizeof *st);
    mode_t type = n.type == "char" ? S_IFCHR : n.type == "block" ? S_IFBLK : S_IFREG;
    st->st_mode = type | (static_cast<mode_t>(n.mode) & 07777);
    st->st_nlink = 1;
    if (type != S_IFREG)
      st->st_rdev = makedev(static_cast<unsigned>(n.major), static_cast<unsigned>(n.minor));
    return 0;
  }
  if (IsUserFile(p)) return ::stat(path, st);
  int err = fs_.Stat(p, st);
  return err == 0 ? 0 : Fail(err);
}

int EmulatedPlatform::Fstat(int fd, struct stat* st) {
  auto it = files_.find(fd);
  if (it == files_.end()) return Fail(EBADF);
  const OpenFile& f = it->second;
  if (f.kind == OpenFile::kReal) return ::fstat(f.real_fd, st);
  std::memset(st, 0, sizeof *st);
  st->st_nlink = 1;
  st->st_mode = f.kind == OpenFile::kDevice ? (S_IFCHR | 0600) : (S_IFREG | 0444);
  st->st_size = static_cast<off_t>(f.text.size());
  return 0;
}

int EmulatedPlatform::Mknod(const char* path, mode_t mode, dev_t dev) {
  std::string p = path;
  if (!Held()) return Fail(ENOLCK);
  if (world_->faults.mknod_errno != 0) return Fail(world_->faults.mknod_errno);
  if (!UnderDev(p)) return Fail(ENOENT);  // nothing else is emulated
  if (world_->system.nodes.count(p) != 0) return Fail(EEXIST);
  EmuNode n;
  if (S_ISCHR(mode)) n.type = "char";
  else if (S_ISBLK(mode)) n.type = "block";
  else if (S_ISREG(mode) || (mode & S_IFMT) == 0) n.type = "file";
  else return Fail(EINVAL);
  n.major = static_cast<int>(major(dev));
  n.minor = static_cast<int>(minor(dev));
  n.mode = static_cast<int>(mode & 07777);
  world_->system.nodes[p] = n;
  Note(&mknods_, p);
  return 0;
}

int EmulatedPlatform::Unlink(const char* path) {
  std::string p = path;
  Note(&unlinks_, p);
  if (p == kLogPath) return ::unlink(log_path_.c_str());
  if (!Held()) return Fail(ENOLCK);
  if (!UnderDev(p)) return Fail(ENOENT);  // nothing else is emulated
  if (world_->system.nodes.erase(p) == 0) return Fail(ENOENT);
  return 0;
}

int EmulatedPlatform::ListDir(const char* path, std::vector<std::string>* names) {
  std::string p = path;
  if (!Held()) return Fail(ENOLCK);
  if (world_->system.IsMissing(p)) return Fail(ENOENT);
  if (p == "/dev") {
    names->assign({".", ".."});
    for (const auto& kv : world_->system.nodes) names->push_back(kv.first.substr(5));
    return 0;
  }
  int err = fs_.ListDir(p, names);
  return err == 0 ? 0 : Fail(err);
}

int EmulatedPlatform::Usleep(unsigned int usec) {
  // Waiting changes nothing in the world, so the emulator only counts it.
  slept_us_ += usec;
  ++sleeps_;
  return 0;
}

int EmulatedPlatform::Uname(struct utsname* name) {
  if (!Held()) return Fail(ENOLCK);
  if (world_->faults.uname_fails) return Fail(EFAULT);
  std::memset(name, 0, sizeof *name);
  CopyName(name->sysname, sizeof name->sysname, "Linux");
  CopyName(name->nodename, sizeof name->nodename, world_->system.hostname);
  CopyName(name->release, sizeof name->release, "2.6.18-emulated");
  CopyName(name->version, sizeof name->version, "#1 SMP");
  CopyName(name->machine, sizeof name->machine, world_->system.machine);
  return 0;
}

std::string EmulatedPlatform::ShownPath(const std::string& path) const {
  return path == kLogPath ? log_path_ : path;
}

int EmulatedPlatform::GetHostName(char* name, size_t len) {
  if (!Held()) return Fail(ENOLCK);
  if (world_->faults.hostname_errno != 0) return Fail(world_->faults.hostname_errno);
  const std::string& h = world_->system.hostname;
  if (len <= h.size()) return Fail(ENAMETOOLONG);
  std::memcpy(name, h.c_str(), h.size() + 1);
  return 0;
}
