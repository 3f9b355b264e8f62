// The pending I/O counts of a controller, as the public entry gives them.
#ifndef KQ_LIBRARY_OS_KQ_CONTROLLER_IO_STAT_H_
#define KQ_LIBRARY_OS_KQ_CONTROLLER_IO_STAT_H_

#include <cstdint>

/// The controller's pending I/O count and one count per port number.
struct KQ_ControllerIoStat {
  uint16_t controller;
  uint16_t ports[256];
};
static_assert(sizeof(KQ_ControllerIoStat) == 514, "record layout");

#endif  // KQ_LIBRARY_OS_KQ_CONTROLLER_IO_STAT_H_
