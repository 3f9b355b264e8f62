// Fuzz target: the decoding of enclosure answers and statistics records.
// The input is an SES configuration page; read again as a status page, it
// gives the element bytes the configuration maps to. Its first bytes also
// serve as a SAF-TE configuration and a performance monitor configuration,
// and the whole input as instant statistics entries.
#include <cstdint>
#include <cstring>
#include <vector>

#include "library/backend/enclosure/enclosure_record.h"
#include "library/backend/enclosure/safte_buffers.h"
#include "library/backend/enclosure/ses_pages.h"
#include "library/backend/r300/r300_statistics.h"

namespace {

constexpr uint32_t kSafteStatusBuffer = 2048;

void WalkSesElements(std::vector<uint8_t>* page) {
  KQ_ElementEntry entry{};
  const uint32_t received = static_cast<uint32_t>(page->size());
  if (parse_ses_configuration_page(page->data(), received, &entry) != 0) return;
  volatile uint8_t sink = 0;
  for (int kind = 0; kind < kElementKinds; ++kind) {
    // One past the count too: that number must not map to an element.
    for (uint32_t n = 0; n <= entry.counts[kind]; ++n) {
      const int index = ses_element_index(entry, static_cast<KQ_ElementKind>(kind), n);
      if (index < 0) continue;
      if (const uint8_t* element =
              ses_page_element(page->data(), received, static_cast<uint32_t>(index))) {
        for (int b = 0; b < 4; ++b) sink = sink + element[b];
      }
    }
  }
}

void WalkSafteOffsets(const uint8_t* data) {
  const KQ_SafteConfig config{data[0], data[1], data[2], static_cast<uint8_t>(data[3] & 1),
                              data[4], static_cast<uint8_t>(data[5] & 1), (data[6] & 1) != 0};
  const struct {
    KQ_SafteField field;
    uint32_t count;
  } fields[] = {{KQ_SafteField::kFan, config.fans},
                {KQ_SafteField::kSupply, config.supplies},
                {KQ_SafteField::kSlotId, config.slots},
                {KQ_SafteField::kDoor, config.doors},
                {KQ_SafteField::kSpeaker, config.alarms},
                {KQ_SafteField::kTemperature, config.temps}};
  for (const auto& f : fields) {
    for (uint32_t n = 0; n < f.count; ++n) {
      // Every element of a configuration the buffer can describe lies in it.
      if (safte_status_offset(config, f.field, n) >= kSafteStatusBuffer) __builtin_trap();
    }
  }
}

void DecodeStatistics(const uint8_t* data, size_t size) {
  KQ_PmstatConfig config;
  std::memset(&config, 0, sizeof config);
  std::memcpy(&config, data, size < sizeof config ? size : sizeof config);
  pmstat_config_version(config);
  pmstat_config_capability(config);
  pmstat_config_max_commands(config);
  pmstat_config_max_extended(config);
  const uint32_t tick = pmstat_config_tick_ns(config);
  pmstat_instant_result(data, static_cast<uint32_t>(size / 24), tick);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // A copy of exactly the input's size, so that a read past it is seen.
  std::vector<uint8_t> page(data, data + size);
  WalkSesElements(&page);
  if (size >= 7) WalkSafteOffsets(data);
  DecodeStatistics(data, size);
  return 0;
}
