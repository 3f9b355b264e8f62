#include "library/backend/r300/r300_statistics.h"

#include <cstring>
#include <memory>
#include <new>

#include "library/os/object_id.h"
#include "library/backend/r300/param_access.h"
#include "library/messages/last_error.h"
#include "library/os/byte_order.h"
#include "library/os/expected_size_table.h"

namespace {

constexpr uint32_t kRecordSize = 168;     // 16 bytes of averages, then the histogram
constexpr uint32_t kAverageSize = 16;
constexpr uint32_t kSampleSize = 24;
// A parameter's length travels in 16 bits.
constexpr uint32_t kMaxParamBytes = 0xFFFF;

uint32_t ControllerLo(uint32_t lo) { return (lo & ~0xFFu) | kKindController; }
uint32_t PortTable(uint32_t lo) { return kTablePortStatsBase + ((lo >> 16) & 0xFF); }

int GetTable9(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t param,
              void* out, uint32_t size) {
  return get_param(be, ControllerLo(lo), hi, out, size, kTablePerfMonitor, param,
                   expected_size(KQ_SizeTableUser::kR300, kTablePerfMonitor, param));
}

// One 168-byte record of a port: parameter 3 standard, 4 extended.
int GetPortRecord(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t extended,
                  uint8_t* record) {
  return get_param(be, ControllerLo(lo), hi, record, kRecordSize, PortTable(lo),
                   extended != 0 ? 4 : 3, kRecordSize);
}

}  // namespace

uint8_t pmstat_config_version(const KQ_PmstatConfig& c) { return c.bytes[0]; }
uint16_t pmstat_config_capability(const KQ_PmstatConfig& c) { return load_le16(c.bytes + 2); }
uint16_t pmstat_config_max_commands(const KQ_PmstatConfig& c) { return load_le16(c.bytes + 12); }
uint16_t pmstat_config_max_extended(const KQ_PmstatConfig& c) { return load_le16(c.bytes + 14); }
uint32_t pmstat_config_tick_ns(const KQ_PmstatConfig& c) { return load_le32(c.bytes + 16); }

KQ_PortPerfStats pmstat_instant_result(const uint8_t* entries, uint32_t n, uint32_t tick_ns) {
  KQ_PortPerfStats result = {0, 0, 0, 0};
  if (n == 0 || tick_ns == 0) return result;
  const uint64_t ticks_per_second = 1000000000u / tick_ns;
  uint64_t count = 0, depth_sum = 0, byte_sum = 0, span_sum = 0;
  uint32_t first = 0xFFFFFFFFu, last = 0;
  for (uint32_t i = 0; i < n; ++i) {
    const uint8_t* e = entries + i * kSampleSize;
    if ((e[0] & 1) == 0) continue;
    ++count;
    depth_sum += load_le16(e + 6);
    byte_sum += load_le32(e + 8);
    const uint32_t start = load_le32(e + 12), end = load_le32(e + 16);
    if (start < first) first = start;
    if (end > last) last = end;
    // An end below the start is a wrap of the 32-bit tick counter.
    span_sum += static_cast<uint32_t>(end - start);
  }
  // No sample counted, or a clock too fast to give whole ticks a second:
  // nothing to divide by.
  if (count == 0 || ticks_per_second == 0 || last <= first) return result;
  const uint64_t span = last - first;
  result.iops = static_cast<uint32_t>(count * ticks_per_second / span);
  result.queue_depth = static_cast<uint32_t>(depth_sum / count);
  result.rate_kbps = static_cast<uint32_t>(byte_sum * ticks_per_second / span / 1024);
  result.response_ms = static_cast<uint32_t>(span_sum * 1000 / count / ticks_per_second);
  return result;
}

int r300_get_controller_pmstat_state(const KQ_R300BackendState* be, uint32_t lo,
                                     uint32_t hi, uint8_t* out) {
  uint8_t value = 0;
  if (GetTable9(be, lo, hi, 4, &value, 1) != 0) return -1;
  *out = value;
  return 0;
}

int r300_set_controller_pmstat(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                               uint8_t value) {
  return set_param(be, ControllerLo(lo), hi, &value, 1, kTablePerfMonitor, 4,
                   expected_size(KQ_SizeTableUser::kR300, kTablePerfMonitor, 4));
}

int r300_get_controller_pmstat_config(const KQ_R300BackendState* be, uint32_t lo,
                                      uint32_t hi, KQ_PmstatConfig* out) {
  KQ_PmstatConfig config;
  if (GetTable9(be, lo, hi, 5, config.bytes, sizeof config.bytes) != 0) return -1;
  *out = config;
  return 0;
}

int r300_get_controller_pmstat_parameter6(const KQ_R300BackendState* be, uint32_t lo,
                                          uint32_t hi, uint8_t* out20) {
  uint8_t value[20];
  if (GetTable9(be, lo, hi, 6, value, sizeof value) != 0) return -1;
  std::memcpy(out20, value, sizeof value);
  return 0;
}

int r300_set_controller_pmstat_parameter6(const KQ_R300BackendState* be, uint32_t lo,
                                          uint32_t hi, const uint8_t* in20) {
  return set_param(be, ControllerLo(lo), hi, in20, 20, kTablePerfMonitor, 6,
                   expected_size(KQ_SizeTableUser::kR300, kTablePerfMonitor, 6));
}

int r300_get_port_pmstat_running_average(const KQ_R300BackendState* be, uint32_t lo,
                                         uint32_t hi, uint8_t extended,
                                         KQ_PortPerfStats* out) {
  uint8_t record[kRecordSize];
  if (GetPortRecord(be, lo, hi, extended, record) != 0) return -1;
  std::memcpy(out, record, kAverageSize);
  return 0;
}

int r300_get_port_pmstat_histogram(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                   uint8_t extended, KQ_PortHistogram* out) {
  uint8_t record[kRecordSize];
  if (GetPortRecord(be, lo, hi, extended, record) != 0) return -1;
  // The histogram follows the averages.
  std::memcpy(out->counts, record + kAverageSize, sizeof out->counts);
  return 0;
}

int r300_get_port_pmstat_long_commands(const KQ_R300BackendState* be, uint32_t lo,
                                       uint32_t hi, uint8_t extended,
                                       KQ_LongCommandRecord* out, uint32_t capacity) {
  KQ_PmstatConfig config;
  if (r300_get_controller_pmstat_config(be, lo, hi, &config) != 0) return -1;
  const uint32_t count = pmstat_config_max_extended(config);
  if (count > capacity || count * sizeof(KQ_LongCommandRecord) > kMaxParamBytes) {
    return record_library_error(0x74);
  }
  if (count == 0) return 0;
  const uint32_t size = count * static_cast<uint32_t>(sizeof(KQ_LongCommandRecord));
  return get_param(be, ControllerLo(lo), hi, out, size, PortTable(lo), extended != 0 ? 6 : 5,
                   size);
}

int r300_get_port_pmstat_instant(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                 KQ_PortPerfStats* out) {
  KQ_PmstatConfig config;
  if (r300_get_controller_pmstat_config(be, lo, hi, &config) != 0) return -1;
  const uint32_t n = pmstat_config_max_commands(config);
  const uint32_t tick_ns = pmstat_config_tick_ns(config);
  KQ_PortPerfStats result = {0, 0, 0, 0};
  if (n != 0 && tick_ns != 0) {
    if (n * kSampleSize > kMaxParamBytes) return record_library_error(0x74);
    const uint32_t size = n * kSampleSize;
    std::unique_ptr<uint8_t[]> entries(new (std::nothrow) uint8_t[size]);
    if (!entries) return record_library_error(0x07);
    if (get_param(be, ControllerLo(lo), hi, entries.get(), size, PortTable(lo), 2, size) != 0) {
      return -1;
    }
    result = pmstat_instant_result(entries.get(), n, tick_ns);
  }
  *out = result;
  return 0;
}

int r300_clear_port_pmstat(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                           uint8_t kind, uint8_t extended) {
  if (kind > 1 || extended > 1) return 0;
  const uint32_t param = 3 + kind * 2 + extended;
  uint8_t zero[kRecordSize] = {};
  return set_param(be, ControllerLo(lo), hi, zero, sizeof zero, PortTable(lo), param,
                   sizeof zero);
}
