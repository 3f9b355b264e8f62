// Table 9, the port statistics tables 0x100 + port and the event capture
// table 0x407, answered from the controller's statistics and capture.
#include <algorithm>

#include "sim/r3xx_param_handlers.h"

namespace r3xx {

namespace {

using emu_bytes::Le;
using emu_bytes::Put16;
using emu_bytes::Put32;

constexpr uint16_t kNoParam = 0x10C;
constexpr size_t kRecordSize = 168;
constexpr size_t kSampleSize = 24;
constexpr size_t kLongCommandSize = 40;

// The averages and histogram of a 168-byte record.
Bytes Record(const EmuAverages& a) {
  Bytes b(kRecordSize, 0);
  Put32(b.data(), 0, a.iops);
  Put32(b.data(), 4, a.rate_kbps);
  Put32(b.data(), 8, a.response_ms);
  Put32(b.data(), 12, a.queue_depth);
  for (size_t i = 0; i < 38; ++i) Put32(b.data(), 16 + i * 4, a.histogram[i]);
  return b;
}

Bytes LongCommands(const std::vector<EmuLongCommand>& list) {
  Bytes b(list.size() * kLongCommandSize, 0);
  for (size_t i = 0; i < list.size(); ++i) {
    uint8_t* at = b.data() + i * kLongCommandSize;
    Put32(at, 12, list[i].start);
    Put32(at, 16, list[i].end);
    Put32(at, 20, list[i].time);
    Bytes cdb;
    if (emu_bytes::FromHex(list[i].cdb, &cdb)) {
      std::copy(cdb.begin(), cdb.begin() + static_cast<long>(std::min<size_t>(cdb.size(), 16)),
                at + 24);
    }
  }
  return b;
}

Bytes Samples(const std::vector<EmuSample>& list) {
  Bytes b(list.size() * kSampleSize, 0);
  for (size_t i = 0; i < list.size(); ++i) {
    uint8_t* at = b.data() + i * kSampleSize;
    at[0] = static_cast<uint8_t>(list[i].flags);
    Put16(at, 6, static_cast<uint32_t>(list[i].depth));
    Put32(at, 8, list[i].bytes);
    Put32(at, 12, list[i].start);
    Put32(at, 16, list[i].end);
  }
  return b;
}

Bytes CapturedBytes(const EmuCapture& capture) {
  Bytes data;
  emu_bytes::FromHex(capture.data, &data);
  return data;
}

uint32_t SegmentCount(const EmuCapture& capture) {
  const size_t size = capture.data.size() / 2;
  if (capture.segment_size == 0) return 0;
  return static_cast<uint32_t>((size + capture.segment_size - 1) / capture.segment_size);
}

}  // namespace

uint16_t GetStatistics(EmuController& c, const ParamRequest& r, Bytes* v) {
  const EmuStatistics& s = c.statistics;
  switch (r.param) {
    case 2: *v = Le(static_cast<uint32_t>(s.pending), 2); break;
    case 3: {
      Bytes counts(512, 0);
      for (const auto& p : s.ports) {
        if (p.port >= 0 && p.port < 256) Put16(counts.data(), static_cast<size_t>(p.port) * 2,
                                                static_cast<uint32_t>(p.pending));
      }
      *v = counts;
      break;
    }
    case 4: *v = Le(s.pmstat ? 1 : 0, 1); break;
    case 5: {
      Bytes config(28, 0);
      config[0] = static_cast<uint8_t>(s.version);
      Put16(config.data(), 2, static_cast<uint32_t>(s.capability));
      Put16(config.data(), 12, static_cast<uint32_t>(s.max_commands));
      Put16(config.data(), 14, static_cast<uint32_t>(s.max_extended));
      Put32(config.data(), 16, s.tick_ns);
      *v = config;
      break;
    }
    default: return kNoParam;
  }
  return 0;
}

uint16_t SetStatistics(EmuController& c, const ParamRequest&, Bytes* v) {
  c.statistics.pmstat = (*v)[0] != 0;
  return 0;
}

// Reads give what the firmware keeps, cut or filled with zeros to the
// size asked for.
uint16_t GetPortStatistics(EmuController& c, const ParamRequest& r, Bytes* v) {
  const EmuPortStats* p = c.statistics.FindPort(r.index);
  const EmuPortStats none;
  if (p == nullptr) p = &none;
  switch (r.param) {
    case 2: *v = Samples(p->samples); break;
    case 3: *v = Record(p->average); break;
    case 4: *v = Record(p->extended); break;
    case 5: *v = LongCommands(p->long_commands); break;
    case 6: *v = LongCommands(p->long_extended); break;
    default: return kNoParam;
  }
  return 0;
}

uint16_t ClearPortStatistics(EmuController& c, const ParamRequest& r, Bytes*) {
  EmuPortStats& p = c.statistics.Port(r.index);
  switch (r.param) {
    case 3: p.average = EmuAverages(); break;
    case 4: p.extended = EmuAverages(); break;
    case 5: p.long_commands.clear(); break;
    case 6: p.long_extended.clear(); break;
    default: return kNoParam;
  }
  return 0;
}

uint16_t GetCapture(EmuController& c, const ParamRequest& r, Bytes* v) {
  const EmuCapture& k = c.capture;
  switch (r.param) {
    case 3: *v = Le(k.segment_size, 4); break;
    case 4: *v = Le(SegmentCount(k), 4); break;
    case 5: *v = Le(k.selected, 4); break;
    case 6: {
      const Bytes data = CapturedBytes(k);
      const size_t from = static_cast<size_t>(k.selected) * k.segment_size;
      if (k.selected >= SegmentCount(k)) return kNoParam;
      const size_t to = std::min(data.size(), from + k.segment_size);
      *v = Bytes(data.begin() + static_cast<long>(from), data.begin() + static_cast<long>(to));
      break;
    }
    case 7: *v = Le(k.count, 4); break;
    case 8: *v = Le(k.mode, 4); break;
    case 9: *v = Le(k.control, 4); break;
    default: return kNoParam;
  }
  return 0;
}

uint16_t SetCapture(EmuController& c, const ParamRequest& r, Bytes* v) {
  EmuCapture& k = c.capture;
  const uint32_t value = static_cast<uint32_t>(emu_bytes::Value(*v));
  switch (r.param) {
    case 5: k.selected = value; break;
    case 7:
      // A new setting starts an empty capture.
      k.count = value;
      k.data.clear();
      break;
    case 8: k.mode = value; break;
    case 9: k.control = value; break;
    default: return kNoParam;
  }
  return 0;
}

}  // namespace r3xx
