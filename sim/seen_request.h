// For tests: one driver request as the library sent it and as it came back.
#ifndef KQ_SIM_SEEN_REQUEST_H_
#define KQ_SIM_SEEN_REQUEST_H_

#include <cstdint>

#include "sim/emu_bytes.h"

/// A driver request kept by EmulatedPlatform::KeepRequests.
struct SeenRequest {
  int host = -1;
  unsigned long control = 0;
  Bytes sent;      ///< the whole buffer before the driver saw it
  Bytes answered;  ///< the same buffer after the answer
  int err = 0;     ///< errno the ioctl failed with, or 0

  /// R100 requests (0x1C, 0x1F) carry their data length at 0, the packet
  /// at 512 and the data at 1024; R3xx ones at 20, 640 and 1536.
  bool r100() const { return control == 0x1C || control == 0x1F; }
  const uint8_t* packet() const { return sent.data() + (r100() ? 512 : 640); }
  const uint8_t* data() const { return sent.data() + (r100() ? 1024 : 1536); }
  uint32_t length() const { return emu_bytes::Get32(sent.data(), r100() ? 0 : 20); }
  /// A parameter read (opcode 0x52) or write (0x53) of this table (bit 15
  /// ignored) and parameter.
  bool IsParam(uint8_t opcode, unsigned table, unsigned param) const {
    if ((!r100() && control != 0x108) || packet()[0] != opcode) return false;
    const unsigned t = emu_bytes::Get16(data(), 0) & 0x7FFF;
    const unsigned p = r100() ? data()[2] : emu_bytes::Get16(data(), 2);
    return t == (table & 0x7FFF) && p == param;
  }
};

#endif  // KQ_SIM_SEEN_REQUEST_H_
