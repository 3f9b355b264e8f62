#include "library/backend/enclosure/safte_buffers.h"

#include <cstring>

#include "library/os/object_id.h"
#include "library/backend/enclosure/enclosure_transport.h"
#include "library/messages/last_error.h"
#include "library/os/driver_transport.h"
#include "library/os/library_context.h"

namespace {

constexpr uint8_t kReadBuffer = 0x3C;
constexpr uint8_t kWriteBuffer = 0x3B;
constexpr uint32_t kConfigLength = 64;
constexpr uint8_t kGlobalFlagsCommand = 0x15;

// The whole 24-bit length: a 2048-byte buffer has 0 in its low byte.
void BufferCdb(uint8_t* cdb, uint8_t op, uint8_t id, uint32_t length) {
  std::memset(cdb, 0, 16);
  cdb[0] = op;
  cdb[1] = 0x01;
  cdb[2] = id;
  cdb[6] = static_cast<uint8_t>(length >> 16);
  cdb[7] = static_cast<uint8_t>(length >> 8);
  cdb[8] = static_cast<uint8_t>(length);
}

KQ_ObjectId TargetOf(uint32_t lo, uint32_t hi) {
  KQ_ObjectId target = KQ_ObjectId::FromWords(lo, hi);
  target.bytes[0] = kKindUnit;
  return target;
}

}  // namespace

int safte_read_buffer(uint32_t lo, uint32_t hi, uint8_t id, uint8_t* buffer, uint32_t length) {
  std::memset(buffer, 0, kEnclosureBuffer);
  if (length > kEnclosureBuffer) length = kEnclosureBuffer;
  uint8_t cdb[16];
  BufferCdb(cdb, kReadBuffer, id, length);
  const KQ_ObjectId target = TargetOf(lo, hi);
  return enclosure_scsi_command(target.lo(), target.hi(), cdb, buffer, length, 0);
}

int safte_write_buffer(uint32_t lo, uint32_t hi, uint8_t* data, uint32_t length) {
  uint8_t cdb[16];
  BufferCdb(cdb, kWriteBuffer, 0, length);
  const KQ_ObjectId target = TargetOf(lo, hi);
  return enclosure_scsi_command(target.lo(), target.hi(), cdb, data, length, 0);
}

int safte_read_config(uint32_t lo, uint32_t hi, KQ_SafteConfig* config) {
  uint8_t buffer[kEnclosureBuffer];
  if (safte_read_buffer(lo, hi, kSafteConfiguration, buffer, kConfigLength) != 0) return -1;
  config->fans = buffer[0];
  config->supplies = buffer[1];
  config->slots = buffer[2];
  config->doors = buffer[3] != 0 ? 1 : 0;
  config->temps = buffer[4];
  config->alarms = buffer[5] != 0 ? 1 : 0;
  config->celsius = (buffer[6] & 0x80) != 0;
  return 0;
}

uint32_t safte_status_offset(const KQ_SafteConfig& c, KQ_SafteField field, uint32_t n) {
  const uint32_t slots_at = c.fans + c.supplies;
  switch (field) {
    case KQ_SafteField::kFan: return n;
    case KQ_SafteField::kSupply: return c.fans + n;
    case KQ_SafteField::kSlotId: return slots_at + n;
    case KQ_SafteField::kDoor: return slots_at + c.slots + n;
    case KQ_SafteField::kSpeaker: return slots_at + c.slots + 1 + n;
    case KQ_SafteField::kTemperature: return slots_at + c.slots + 2 + n;
  }
  return 0;
}

int safte_change_global_flag(uint32_t lo, uint32_t hi, uint32_t byte, uint8_t bit, bool on) {
  KQ_LibraryContext* context = library_context();
  const uint32_t controller_lo = (lo & ~0xFFu) | kKindController;
  if (driver_lock(context, controller_lo, hi, kDriverLockTimeout) != 0) return -1;
  uint8_t buffer[kEnclosureBuffer];
  int result = safte_read_buffer(lo, hi, kSafteGlobalFlags, buffer, kEnclosureBuffer);
  if (result == 0) {
    // The command carries the three flag bytes behind its code.
    std::memmove(buffer + 1, buffer, 3);
    uint8_t& flags = buffer[1 + byte];
    flags = static_cast<uint8_t>(on ? (flags | bit) : (flags & ~bit));
    buffer[0] = kGlobalFlagsCommand;
    result = safte_write_buffer(lo, hi, buffer, kEnclosureBuffer);
  }
  // A failed write keeps its own cause, whatever the release says.
  KQ_LastError saved;
  if (result != 0) get_last_error(&saved);
  driver_unlock(context, controller_lo, hi);
  if (result != 0) {
    restore_last_error(saved);
    return -1;
  }
  return 0;
}
