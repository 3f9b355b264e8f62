// Changes to a controller's statistics that stand for I/O on its ports.
#ifndef KQ_SIM_STATS_ACTIONS_H_
#define KQ_SIM_STATS_ACTIONS_H_

#include <cstdint>

#include "sim/world.h"

/// `count` commands of 64 KB complete on a port, each in `response_ms`:
/// samples (the latest max_commands kept), averages, histogram and, from
/// 100 ms on, long command records (the latest max_extended kept).
void RunPortIo(World* w, EmuController* c, int port, int count, int response_ms);
/// The histogram bin (0-37) of a response time.
int HistogramBin(uint32_t response_ms);
/// A configuration whose counts lie past every buffer.
void MakeHostileStatistics(EmuController* c);

#endif  // KQ_SIM_STATS_ACTIONS_H_
