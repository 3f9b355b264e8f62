// For tests: one driver request as the library sent it and as it came back.
#ifndef KQ_SIM_SEEN_REQUEST_H_
#define KQ_SIM_SEEN_REQUEST_H_

#include "sim/emu_bytes.h"

/// A driver request kept by EmulatedPlatform::KeepRequests.
struct SeenRequest {
  int host = -1;
  unsigned long control = 0;
  Bytes sent;      ///< the whole buffer before the driver saw it
  Bytes answered;  ///< the same buffer after the answer
  int err = 0;     ///< errno the ioctl failed with, or 0
};

#endif  // KQ_SIM_SEEN_REQUEST_H_
