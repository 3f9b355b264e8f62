/*
 * Simulates finished I/O by writing straight into a port's statistics. RunPortIo appends samples
 * and slow-command records, counts response times in the bins HistogramBin picks, then trims the
 * lists and overwrites the averages. Repeated calls build on each other, because samples continue
 * from the last stored tick and histogram and pending counts add up.
 */
#include "sim/stats_actions.h"

#include <algorithm>
#include <cstdio>

#include "sim/emu_defaults.h"

namespace {

constexpr uint32_t kIoBytes = 65536;

// The upper bounds of bins 1 to 37 in ms; bin 38 holds the rest.
uint32_t BinBound(int bin) {
  if (bin < 10) return static_cast<uint32_t>(bin + 1);
  // The step grows tenfold per range: bin 9 ends at 10 ms, bin 10 at 20, bin 18 at 100, bin 19 at
  // 200 and bin 36 at 10000.
  if (bin < 19) return static_cast<uint32_t>((bin - 8) * 10);
  if (bin < 28) return static_cast<uint32_t>((bin - 17) * 100);
  return static_cast<uint32_t>((bin - 26) * 1000);
}

// The newest `limit` entries, and never more than the port keeps.
template <class T>
void KeepLatest(std::vector<T>* list, int limit, size_t most) {
  // A zero or negative limit empties the list.
  const size_t keep = std::min(limit > 0 ? static_cast<size_t>(limit) : 0, most);
  if (list->size() > keep) list->erase(list->begin(), list->end() - static_cast<long>(keep));
}

}  // namespace

int HistogramBin(uint32_t response_ms) {
  // Bounds are inclusive and rise, so the first match is the bin: 100 ms gives 18, 101 ms gives
  // 19.
  for (int bin = 0; bin < 37; ++bin)
    if (response_ms <= BinBound(bin)) return bin;
  return 37;
}

void RunPortIo(World* w, EmuController* c, int port, int count, int response_ms) {
  EmuStatistics& s = c->statistics;
  EmuPortStats& p = s.Port(port);
  const uint32_t ms = response_ms > 0 ? static_cast<uint32_t>(response_ms) : 0;
  // Widened to 64 bits before multiplying, since 5000 ms in nanoseconds exceeds 32 bits.
  const uint64_t ticks = s.tick_ns != 0 ? uint64_t{ms} * 1000000u / s.tick_ns : 0;
  uint32_t clock = p.samples.empty() ? 0 : p.samples.back().end;
  for (int i = 0; i < count; ++i) {
    EmuSample sample;
    sample.bytes = kIoBytes;
    sample.start = clock;
    clock += static_cast<uint32_t>(ticks);  // the tick counter wraps
    sample.end = clock;
    p.samples.push_back(sample);
    for (EmuAverages* a : {&p.average, &p.extended}) ++a->histogram[HistogramBin(ms)];
    if (ms >= 100) {
      EmuLongCommand command;
      command.start = sample.start;
      command.end = sample.end;
      command.time = w != nullptr ? w->clock : 0;
      char cdb[40];
      std::snprintf(cdb, sizeof cdb, "28000000%04x00008000", static_cast<unsigned>(i & 0xFFFF));
      command.cdb = cdb;
      p.long_commands.push_back(command);
      p.long_extended.push_back(command);
    }
  }
  KeepLatest(&p.samples, s.max_commands, emu_defaults::kMostPortSamples);
  KeepLatest(&p.long_commands, s.max_extended, emu_defaults::kMostLongCommands);
  KeepLatest(&p.long_extended, s.max_extended, emu_defaults::kMostLongCommands);
  // Whole division: 3 ms gives 333, and above 1000 ms the rate is 0.
  const uint32_t iops = ms != 0 ? 1000 / ms : 0;
  for (EmuAverages* a : {&p.average, &p.extended}) {
    a->iops = iops;
    a->rate_kbps = iops * (kIoBytes / 1024);
    a->response_ms = ms;
    a->queue_depth = 1;
  }
  p.pending += count;
  s.pending += count;
}

void MakeHostileStatistics(EmuController* c) {
  c->statistics.max_commands = 0xFFFF;
  c->statistics.max_extended = 0xFFFF;
}
