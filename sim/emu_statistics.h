// Performance statistics and event capture of an emulated controller.
#ifndef KQ_SIM_EMU_STATISTICS_H_
#define KQ_SIM_EMU_STATISTICS_H_

#include <cstdint>
#include <string>
#include <vector>

#include "sim/emu_event.h"

/// One instantaneous sample (24 bytes on the wire).
struct EmuSample {
  int flags = 1;         ///< bit 0: the sample counts
  int depth = 1;         ///< queue depth, u16 at 6
  uint32_t bytes = 0;    ///< transferred, u32 at 8
  uint32_t start = 0;    ///< ticks, u32 at 12
  uint32_t end = 0;      ///< ticks, u32 at 16
};

/// A 168-byte statistics record: 16 bytes of averages, then 38 bins.
struct EmuAverages {
  uint32_t iops = 0;
  uint32_t rate_kbps = 0;
  uint32_t response_ms = 0;
  uint32_t queue_depth = 0;
  uint32_t histogram[38] = {};
};

/// One long-running command (40 bytes on the wire).
struct EmuLongCommand {
  uint32_t start = 0;   ///< ticks, u32 at 12
  uint32_t end = 0;     ///< ticks, u32 at 16
  uint32_t time = 0;    ///< seconds since 1970, u32 at 20
  std::string cdb;      ///< up to 16 bytes as hex, at 24
};

/// The statistics of one port (tables 0x100 + port).
struct EmuPortStats {
  int port = 0;
  int pending = 0;                       ///< table 9 parameter 3
  std::vector<EmuSample> samples;        ///< parameter 2
  EmuAverages average;                   ///< parameter 3
  EmuAverages extended;                  ///< parameter 4
  std::vector<EmuLongCommand> long_commands;  ///< parameter 5
  std::vector<EmuLongCommand> long_extended;  ///< parameter 6
};

/// Table 9 and the port tables.
struct EmuStatistics {
  bool pmstat = false;       ///< parameter 4
  int version = 1;           ///< configuration byte 0
  int capability = 0;        ///< u16 at 2
  int max_commands = 16;     ///< u16 at 12: instantaneous samples per port
  int max_extended = 4;      ///< u16 at 14: long command records per port
  uint32_t tick_ns = 1000;   ///< u32 at 16: length of a tick
  int pending = 0;           ///< the controller's own count, parameter 2
  std::vector<EmuPortStats> ports;

  /// The statistics of a port, made when first asked for.
  EmuPortStats& Port(int port);
  const EmuPortStats* FindPort(int port) const;
};

/// Event capture (table 0x407).
struct EmuCapture {
  uint32_t count = 0;          ///< parameter 7: 0 off, 1 the default 1024, n
  uint32_t mode = 0;           ///< parameter 8: 1 until full, 2 until stopped
  uint32_t control = 0;        ///< parameter 9: 1 started
  uint32_t segment_size = 4096;  ///< parameter 3
  uint32_t selected = 0;       ///< parameter 5
  std::string data;            ///< captured records, as hex

  /// Bytes of one captured event.
  static constexpr size_t kRecordSize = 64;
  /// Number of events the count stands for, at most what the capture holds
  /// (emu_defaults::kMostCapturedEvents).
  uint32_t Limit() const;
  /// Records a posted event while the capture is on and started: until
  /// the limit (mode 2 then drops the oldest, any other mode stops).
  void Capture(const EmuEvent& e);
};

#endif  // KQ_SIM_EMU_STATISTICS_H_
