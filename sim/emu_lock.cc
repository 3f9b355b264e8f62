#include "sim/emu_lock.h"

#include <signal.h>
#include <time.h>

#include <cerrno>

bool EmuLock::HeldAt(int64_t now_ms) const {
  if (pid == 0) return false;
  if (expires_ms != 0 && now_ms >= expires_ms) return false;
  if (pid < 0) return true;
  // The holder is gone when no process has its pid any more.
  if (::kill(static_cast<pid_t>(pid), 0) == 0) return true;
  return errno == EPERM;
}

int64_t EmuLock::NowMs() {
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}
