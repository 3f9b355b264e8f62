#include "library/backend/enclosure/enclosure_door_lock.h"

#include "library/backend/enclosure/enclosure_transport.h"
#include "library/backend/enclosure/safte_buffers.h"
#include "library/backend/enclosure/ses_pages.h"
#include "library/messages/last_error.h"

namespace {

constexpr uint32_t kNoDoor = 0x62;
constexpr uint32_t kLockFlagByte = 1;
constexpr uint8_t kLockFlagBit = 0x04;

}  // namespace

int r300_set_door_lock_state(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t state) {
  const uint8_t door = (lo >> 16) & 0xFF;
  if (door == 0xFF || door > 15) return record_library_error(kNoDoor);
  if (((hi >> 24) & 0xFF) == kProtocolSes) {
    int32_t doors = 0;
    if (ses_count_elements(be, lo, hi, kElementDoorLock, &doors) != 0) return -1;
    // SES door locks take no write; the door only has to exist.
    return door < doors ? 0 : record_library_error(kNoDoor);
  }
  KQ_SafteConfig config;
  if (safte_read_config(lo, hi, &config) != 0) return -1;
  if (door >= config.doors) return record_library_error(kNoDoor);
  return safte_change_global_flag(lo, hi, kLockFlagByte, kLockFlagBit, state != 0);
}
