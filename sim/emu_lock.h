// The driver-side lock of one controller, held across processes.
#ifndef KQ_SIM_EMU_LOCK_H_
#define KQ_SIM_EMU_LOCK_H_

#include <cstdint>

/// Holder 0: free; -1: another process that is always taken as alive.
struct EmuLock {
  long pid = 0;
  int64_t expires_ms = 0;  ///< real time in ms; 0: no time-out

  /// True while a live holder has it and its time-out has not passed.
  bool HeldAt(int64_t now_ms) const;
  /// The real time in ms.
  static int64_t NowMs();
};

#endif  // KQ_SIM_EMU_LOCK_H_
