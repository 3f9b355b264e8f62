// The one system-call seam of the library and the shell.
#ifndef KQ_LIBRARY_OS_PLATFORM_H_
#define KQ_LIBRARY_OS_PLATFORM_H_

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/utsname.h>

#include <cstddef>
#include <string>
#include <vector>

/// Every call the program makes to the operating system goes through here.
/// Calls follow the C library's contract: -1 with errno set on failure.
/// Abstract so it can be emulated; the real implementation is LinuxPlatform.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual int Open(const char* path, int flags, mode_t mode = 0) = 0;
  virtual int Close(int fd) = 0;
  virtual ssize_t Read(int fd, void* buf, size_t len) = 0;
  virtual ssize_t Write(int fd, const void* buf, size_t len) = 0;
  virtual int Ioctl(int fd, unsigned long request, void* arg) = 0;
  virtual int Stat(const char* path, struct stat* st) = 0;
  /// Status of an open descriptor. Platforms that do not serve it fail
  /// with ENOSYS.
  virtual int Fstat(int fd, struct stat* st);
  virtual int Mknod(const char* path, mode_t mode, dev_t dev) = 0;
  virtual int Unlink(const char* path) = 0;
  /// Names of a directory's entries in the directory's own order,
  /// "." and ".." included where the system lists them.
  virtual int ListDir(const char* path, std::vector<std::string>* names) = 0;
  virtual int Usleep(unsigned int usec) = 0;
  virtual int Uname(struct utsname* name) = 0;
  virtual int GetHostName(char* name, size_t len) = 0;
  /// Where the file of a path really is, for messages a user acts on: the
  /// path itself unless the platform keeps that file elsewhere.
  virtual std::string ShownPath(const std::string& path) const { return path; }
  /// Driver requests between these two calls are one step whose net change
  /// is what counts (a setting made and put back changes nothing): a
  /// platform that keeps what controllers hold keeps it once, at the end.
  /// The end gives 0, or -1 with errno when the change could not be kept.
  virtual void BeginRequestGroup() {}
  virtual int EndRequestGroup() { return 0; }
  /// A command line's calls lie between these two: a platform that
  /// emulates the machine holds it for the line, and other programs may
  /// change it between lines. The begin gives 0, or -1 and a message for
  /// the user (the line then fails); the end keeps what the line changed.
  /// The real system is never held: both do nothing.
  virtual int BeginCommandLine(std::string* /*message*/) { return 0; }
  virtual void EndCommandLine() {}

  /// Reads a whole small file (a /proc or /sys entry). 0 or -1 with errno.
  int ReadFile(const char* path, std::string* content);
  /// Opens, writes the text without terminator, closes. 0 or -1 with errno.
  int WriteFile(const char* path, const std::string& text, bool append);
};

/// The process-wide platform: the one the program installed, else the C
/// library (LinuxPlatform), made on first use.
Platform& platform();

/// The program's choice, made at its edge before the library is first used
/// (kq_cli's is sim/process_platform.cc); kept to the end of the process.
void install_platform(Platform* chosen);

/// Tests only: platform() returns the given one until called with null.
void set_platform_for_testing(Platform* replacement);

/// Changes each time a test puts a platform behind the seam, so that what
/// was asked of the old one once per process is asked again.
unsigned platform_generation();

#endif  // KQ_LIBRARY_OS_PLATFORM_H_
