// The emulated /proc and /sys files, built from the world on each use.
#ifndef KQ_SIM_VIRTUAL_FS_H_
#define KQ_SIM_VIRTUAL_FS_H_

#include <sys/stat.h>

#include <string>
#include <vector>

#include "sim/world.h"

/// Answers for the paths under /proc and /sys; errors are errno values.
class VirtualFs {
 public:
  explicit VirtualFs(World* world) : world_(world) {}

  /// 0 or an errno.
  int Stat(const std::string& path, struct stat* st) const;
  /// 0 or an errno; "." and ".." come first.
  int ListDir(const std::string& path, std::vector<std::string>* names) const;
  /// 0 and the file's text, or an errno (EACCES for write-only files).
  int Read(const std::string& path, std::string* text) const;
  /// 0 when the file takes writes, else an errno.
  int CanWrite(const std::string& path) const;
  /// Carries out one write to a control file; 0 or an errno.
  int Write(const std::string& path, const std::string& text);

 private:
  enum Kind { kNone, kDir, kReadOnly, kReadWrite, kWriteOnly, kUnreadable };
  Kind Classify(const std::string& path) const;
  std::string ProcScsiText() const;
  int Carry(const std::string& path, const std::string& text);
  void AddDevice(int host, int target, int lun);
  bool RemoveDevice(int host, int target, int lun);

  World* world_;
};

#endif  // KQ_SIM_VIRTUAL_FS_H_
