#include "library/backend/r300/r300_drive_links.h"

#include <cstring>

#include "library/backend/enclosure/enclosure_ids.h"
#include "library/backend/enclosure/enclosure_transport.h"
#include "library/backend/enclosure/safte_buffers.h"
#include "library/backend/enclosure/ses_pages.h"
#include "library/backend/r300/param_access.h"
#include "library/backend/r300/r300_attributes.h"
#include "library/messages/last_error.h"
#include "library/os/expected_size_table.h"
#include "library/os/id_codec.h"

namespace {

constexpr uint32_t kTableStatistics = 9;
constexpr uint32_t kTableEnclosureInfo = 8;

uint8_t PortOf(uint32_t lo) { return (lo >> 16) & 0xFF; }
uint32_t ControllerLo(uint32_t lo) { return (lo & ~0xFFu) | kKindController; }

int GetDriveByte(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                 uint32_t param, uint8_t* out) {
  uint8_t value = 0;
  if (get_param(be, ControllerLo(lo), hi, &value, 1, kTableDriveBase + PortOf(lo), param,
                expected_size(KQ_SizeTableUser::kR300, kTableDriveBase, param)) != 0) {
    return -1;
  }
  *out = value;
  return 0;
}

// SAF-TE: the first slot of any enclosure whose SCSI ID is the port.
int SafteSlotOfPort(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, KQ_ObjectId* out) {
  KQ_ShortIdList enclosures;
  if (r300_get_enclosure_list(be, ControllerLo(lo), hi, &enclosures) != 0) return -1;
  for (int32_t e = 0; e < enclosures.count && e < 16; ++e) {
    const KQ_ObjectId& id = enclosures.ids[e];
    KQ_SafteConfig config;
    uint8_t status[kEnclosureBuffer];
    if (safte_read_config(id.lo(), id.hi(), &config) != 0 ||
        safte_read_buffer(id.lo(), id.hi(), kSafteEnclosureStatus, status, kEnclosureBuffer) != 0) {
      continue;
    }
    for (uint32_t n = 0; n < config.slots; ++n) {
      if (status[safte_status_offset(config, KQ_SafteField::kSlotId, n)] == PortOf(lo)) {
        return make_slot_id(id.lo(), id.hi(), n, out);
      }
    }
  }
  // No slot holds the port: an error, not an empty slot ID and success.
  return record_library_error(0x65);
}

// A port number the controller has and the ID tables can name.
bool PortInRange(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi) {
  uint32_t count = 0;
  if (r300_get_controller_port_count(be, ControllerLo(lo), hi, &count) != 0) return false;
  return PortOf(lo) < count && PortOf(lo) < 128;
}

}  // namespace

int r300_get_drive_ncq_supported(const KQ_R300BackendState* be, uint32_t lo,
                                 uint32_t hi, uint8_t* out) {
  return GetDriveByte(be, lo, hi, 15, out);
}

int r300_get_drive_ncq_enabled(const KQ_R300BackendState* be, uint32_t lo,
                               uint32_t hi, uint8_t* out) {
  return GetDriveByte(be, lo, hi, 16, out);
}

int r300_get_drive_link_speed_supported(const KQ_R300BackendState* be,
                                        uint32_t lo, uint32_t hi, uint8_t* out) {
  return GetDriveByte(be, lo, hi, 17, out);
}

int r300_get_drive_link_speed(const KQ_R300BackendState* be, uint32_t lo,
                              uint32_t hi, uint8_t* out) {
  return GetDriveByte(be, lo, hi, 18, out);
}

int r300_get_port_phy(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                      KQ_ObjectId* out) {
  if (!PortInRange(be, lo, hi)) return record_library_error(0x0B);
  uint8_t phy = 0xFF;
  if (GetDriveByte(be, lo, hi, 32, &phy) != 0) return -1;
  if (phy == 0xFF || (phy & 0x80) != 0) return record_library_error(0x65);
  if (make_phy_id(id_controller(lo), phy, out) != 0) return -1;
  return 0;
}

int r300_get_port_slot(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, KQ_ObjectId* out) {
  if (!PortInRange(be, lo, hi)) return record_library_error(0x0B);
  uint8_t protocol = 0;
  if (get_param(be, ControllerLo(lo), hi, &protocol, 1, kTableEnclosureInfo, 2,
                expected_size(KQ_SizeTableUser::kR300, kTableEnclosureInfo, 2)) != 0) {
    return -1;
  }
  if (protocol != kProtocolSes) return SafteSlotOfPort(be, lo, hi, out);
  // SES enclosures keep the slot in the drive's own table.
  uint8_t attachment = 0, position = 0xFF, slot = 0xFF;
  if (GetDriveByte(be, lo, hi, 24, &attachment) != 0) return -1;
  if (attachment != 5 && attachment != 7) return record_library_error(0x65);
  if (GetDriveByte(be, lo, hi, 30, &position) != 0 ||
      GetDriveByte(be, lo, hi, 31, &slot) != 0) {
    return -1;
  }
  if (position > 15 || slot >= 128) return record_library_error(0x65);
  KQ_ObjectId enclosure = KQ_ObjectId::Empty();
  if (make_enclosure_id(id_controller(lo), position, &enclosure) != 0) return -1;
  enclosure.bytes[7] = kProtocolSes;
  const KQ_EnclosureRecord* record = be->enclosureRecord(id_controller(lo) * 16u + position);
  if (record != nullptr && record->valid()) {
    enclosure.bytes[6] = record->target_kind;
    enclosure.bytes[5] = static_cast<uint8_t>(record->entry_count - 1);
  } else {
    // No list has found it yet in this run: probe the position first.
    uint8_t kinds[32] = {};
    int luns = 0;
    if (enclosure_target_kinds(lo, hi, kinds) != 0 ||
        !probe_enclosure_target(ControllerLo(lo), hi, position, kProtocolSes, kinds[position],
                                &luns)) {
      return record_library_error(0x65);
    }
    enclosure.bytes[6] = kinds[position];
    if (!fill_enclosure_record(be, &enclosure, luns)) return record_library_error(0x65);
  }
  return make_slot_id(enclosure.lo(), enclosure.hi(), slot, out);
}

int r300_get_controller_io_count(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                 uint16_t* out) {
  uint16_t count = 0;
  if (get_param(be, ControllerLo(lo), hi, &count, sizeof count, kTableStatistics, 2,
                expected_size(KQ_SizeTableUser::kR300, kTableStatistics, 2)) != 0) {
    return -1;
  }
  *out = count;
  return 0;
}

int r300_get_controller_iostat(const KQ_R300BackendState* be, uint32_t lo,
                               uint32_t hi, KQ_ControllerIoStat* out) {
  KQ_ControllerIoStat stats;
  std::memset(&stats, 0, sizeof stats);
  if (r300_get_controller_io_count(be, lo, hi, &stats.controller) != 0 ||
      r300_get_controller_port_io_counts(be, lo, hi, stats.ports) != 0) {
    return -1;
  }
  *out = stats;
  return 0;
}

int r300_get_controller_port_io_counts(const KQ_R300BackendState* be,
                                       uint32_t lo, uint32_t hi, uint16_t* out) {
  uint16_t counts[256] = {};
  if (get_param(be, ControllerLo(lo), hi, counts, sizeof counts, kTableStatistics, 3,
                expected_size(KQ_SizeTableUser::kR300, kTableStatistics, 3)) != 0) {
    return -1;
  }
  std::memcpy(out, counts, sizeof counts);
  return 0;
}
