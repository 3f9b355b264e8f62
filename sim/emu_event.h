// The event queue of an emulated controller.
#ifndef KQ_SIM_EMU_EVENT_H_
#define KQ_SIM_EMU_EVENT_H_

#include <cstdint>
#include <string>
#include <vector>

/// One stored event (asynchronous event notice).
struct EmuEvent {
  uint32_t sequence = 0;
  uint32_t time = 0;
  int code = 0;
  int severity = 1;      ///< 1-4
  bool retrieved = false;
  std::string text;         ///< parameter text
  std::string description;  ///< empty: the library uses its own text
};

/// Events in increasing sequence; the oldest are dropped past the capacity.
struct EmuEventQueue {
  std::vector<EmuEvent> events;
  uint32_t next_sequence = 1;
  bool overrun = false;  ///< events were lost; the next read says so once
};

#endif  // KQ_SIM_EMU_EVENT_H_
