// R300-family performance monitor and port statistics: table 9 and the
// port statistics tables 0x100 + port.
// Offers: r300_get_controller_pmstat_state, r300_set_controller_pmstat,
// r300_get_controller_pmstat_config, r300_get/set_controller_pmstat_parameter6,
// r300_get_port_pmstat_running_average, r300_get_port_pmstat_histogram,
// r300_get_port_pmstat_long_commands, r300_get_port_pmstat_instant,
// r300_clear_port_pmstat, and the records they fill.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_STATISTICS_H_
#define KQ_LIBRARY_BACKEND_R300_R300_STATISTICS_H_

#include <cstdint>

class KQ_R300BackendState;

/// The performance monitor's configuration (table 9 parameter 5).
struct KQ_PmstatConfig {
  uint8_t bytes[28];
};
static_assert(sizeof(KQ_PmstatConfig) == 28, "record layout");

/// Rates of one port: an instantaneous sample or a running average.
struct KQ_PortPerfStats {
  uint32_t iops;
  uint32_t rate_kbps;    ///< transfer rate, KB/s
  uint32_t response_ms;
  uint32_t queue_depth;
};
static_assert(sizeof(KQ_PortPerfStats) == 16, "record layout");

/// Response-time histogram of one port: I/O counts of 38 bins.
struct KQ_PortHistogram {
  uint32_t counts[38];
};
static_assert(sizeof(KQ_PortHistogram) == 152, "record layout");

/// One long-running command as the firmware saves it.
struct KQ_LongCommandRecord {
  uint8_t bytes[40];
};
static_assert(sizeof(KQ_LongCommandRecord) == 40, "record layout");

/// Field readers of the configuration record, at their widths.
uint8_t pmstat_config_version(const KQ_PmstatConfig& c);
uint16_t pmstat_config_capability(const KQ_PmstatConfig& c);
uint16_t pmstat_config_max_commands(const KQ_PmstatConfig& c);   ///< u16 at 12
uint16_t pmstat_config_max_extended(const KQ_PmstatConfig& c);   ///< u16 at 14
uint32_t pmstat_config_tick_ns(const KQ_PmstatConfig& c);        ///< u32 at 16

/// The 16-byte result of a set of instantaneous samples (n entries of 24
/// bytes) with the configuration's tick length; zeros when nothing counts.
KQ_PortPerfStats pmstat_instant_result(const uint8_t* entries, uint32_t n, uint32_t tick_ns);

int r300_get_controller_pmstat_state(const KQ_R300BackendState* be, uint32_t lo,
                                     uint32_t hi, uint8_t* out);
/// Writes 1 (on) or 0 (off).
int r300_set_controller_pmstat(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                               uint8_t value);
int r300_get_controller_pmstat_config(const KQ_R300BackendState* be, uint32_t lo,
                                      uint32_t hi, KQ_PmstatConfig* out);
int r300_get_controller_pmstat_parameter6(const KQ_R300BackendState* be, uint32_t lo,
                                          uint32_t hi, uint8_t* out20);
int r300_set_controller_pmstat_parameter6(const KQ_R300BackendState* be, uint32_t lo,
                                          uint32_t hi, const uint8_t* in20);
/// The ID names a port; extended 0 the standard set, 1 the extended one.
int r300_get_port_pmstat_running_average(const KQ_R300BackendState* be, uint32_t lo,
                                         uint32_t hi, uint8_t extended,
                                         KQ_PortPerfStats* out);
int r300_get_port_pmstat_histogram(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                   uint8_t extended, KQ_PortHistogram* out);
/// Reads as many records as the configuration names (u16 at byte 14);
/// more than `capacity` is library error 0x74 and nothing is read.
int r300_get_port_pmstat_long_commands(const KQ_R300BackendState* be, uint32_t lo,
                                       uint32_t hi, uint8_t extended,
                                       KQ_LongCommandRecord* out, uint32_t capacity);
int r300_get_port_pmstat_instant(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                 KQ_PortPerfStats* out);
/// (kind, extended): (0, 0) zeroes parameter 3, (0, 1) 4, (1, 0) 5,
/// (1, 1) 6; other pairs do nothing.
int r300_clear_port_pmstat(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                           uint8_t kind, uint8_t extended);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_STATISTICS_H_
