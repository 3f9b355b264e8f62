/*
 * Finds or makes the statistics record of a port by linear search, and keeps captured events as
 * one hex string that is decoded, extended by a record and encoded again for each event kept.
 */
#include "sim/emu_statistics.h"

#include <algorithm>

#include "sim/emu_bytes.h"
#include "sim/emu_defaults.h"

// The reference points into the vector, so a later call that adds a port can invalidate it.
EmuPortStats& EmuStatistics::Port(int port) {
  for (auto& p : ports)
    if (p.port == port) return p;
  EmuPortStats p;
  p.port = port;
  ports.push_back(p);
  return ports.back();
}

const EmuPortStats* EmuStatistics::FindPort(int port) const {
  for (const auto& p : ports)
    if (p.port == port) return &p;
  return nullptr;
}

uint32_t EmuCapture::Limit() const {
  const uint32_t asked = count == 1 ? 1024 : count;
  return static_cast<uint32_t>(std::min<size_t>(asked, emu_defaults::kMostCapturedEvents));
}

void EmuCapture::Capture(const EmuEvent& e) {
  if (count == 0 || control != 1) return;
  Bytes all;
  emu_bytes::FromHex(data, &all);
  // With count 2, two records make 128 bytes, and 128 / 64 reaches the limit before a third is
  // added.
  if (all.size() / kRecordSize >= Limit()) {
    if (mode != 2) {
      control = 0;
      return;
    }
    all.erase(all.begin(), all.begin() + kRecordSize);
  }
  Bytes record(kRecordSize, 0);
  emu_bytes::Put32(record.data(), 0, e.sequence);
  emu_bytes::Put32(record.data(), 4, e.time);
  emu_bytes::Put16(record.data(), 8, static_cast<uint32_t>(e.code));
  record[10] = static_cast<uint8_t>(e.severity);
  for (size_t i = 0; i < e.text.size() && 12 + i < kRecordSize; ++i) {
    record[12 + i] = static_cast<uint8_t>(e.text[i]);
  }
  all.insert(all.end(), record.begin(), record.end());
  data = emu_bytes::ToHex(all);
}
