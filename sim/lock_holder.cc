/*
 * Turns the path into the device and inode text that /proc/locks prints, then scans that table for
 * the first granted FLOCK entry carrying it.
 */
#include "sim/lock_holder.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdio>
#include <fstream>
#include <sstream>

long FlockHolder(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return 0;
  // Lines read "1: FLOCK  ADVISORY  WRITE <pid> <major>:<minor>:<inode> 0 EOF";
  // waiters carry "->" after the number and hold nothing yet.
  char file[64];
  // The table prints major and minor in hex of at least two digits but the inode in decimal, so
  // the text compare needs this mix.
  std::snprintf(file, sizeof file, "%02x:%02x:%llu", major(st.st_dev), minor(st.st_dev),
                static_cast<unsigned long long>(st.st_ino));
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream words(line);
    std::string number, kind, advisory, mode, device;
    long pid = 0;
    if (!(words >> number >> kind) || kind == "->" || kind != "FLOCK") continue;
    if (!(words >> advisory >> mode >> pid >> device)) continue;
    if (device == file && pid > 0) return pid;
  }
  return 0;
}
