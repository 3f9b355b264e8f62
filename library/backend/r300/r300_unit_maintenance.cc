#include "library/backend/r300/r300_unit_maintenance.h"

#include <cstring>

#include "library/backend/r300/param_access.h"
#include "library/backend/r300/r300_attributes.h"
#include "library/backend/r300/r300_create_request.h"
#include "library/backend/r300/r300_drive_attributes.h"
#include "library/backend/r300/r300_unit_commands.h"
#include "library/backend/r300/r300_unit_create.h"
#include "library/backend/r300/r300_unit_params.h"
#include "library/backend/r300/r300_unit_settings.h"
#include "library/backend/r300/r300_unit_status.h"
#include "library/backend/r300/r300_unit_tree.h"
#include "library/backend/r300/unit_config.h"
#include "library/messages/last_error.h"
#include "library/os/byte_order.h"
#include "library/os/driver_transport.h"
#include "library/os/library_context.h"
#include "library/os/os_notify.h"

namespace {

constexpr uint32_t kFlagParam = 13;
constexpr uint8_t kCacheBit = 0x04;
constexpr uint8_t kPolicyBit0 = 0x01;
constexpr uint32_t kNameSize = 21;
constexpr uint8_t kVerifyStart = 1;
constexpr uint8_t kVerifyStop = 0x80;
constexpr uint8_t kDeleteFlag = 0x80;
constexpr uint8_t kTypeCbod = 12;
constexpr uint8_t kTypeSpare = 13;
constexpr uint8_t kRaid6Feature = 0x02;

// The read-modify-write of the flag byte holds the driver lock; a failed
// read writes nothing (the byte's other bits would be lost) and the lock
// is given back on every road.
int ChangeFlagBit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                  uint8_t bit, bool on) {
  KQ_LibraryContext* context = library_context();
  const KQ_ObjectId c = controller_of(KQ_ObjectId::FromWords(lo, hi));
  if (driver_lock(context, c.lo(), c.hi(), kDriverLockTimeout) != 0) return -1;
  uint8_t flags = 0;
  int result = get_unit_param(be, lo, hi, kFlagParam, &flags, 1);
  if (result == 0) {
    flags = on ? static_cast<uint8_t>(flags | bit) : static_cast<uint8_t>(flags & ~bit);
    result = set_unit_param(be, lo, hi, kFlagParam, &flags, 1);
  }
  KQ_LastError saved;
  if (result != 0) get_last_error(&saved);
  driver_unlock(context, c.lo(), c.hi());
  if (result != 0) {
    restore_last_error(saved);
    return -1;
  }
  return 0;
}

bool IsRedundant(uint32_t type) {
  return type == 1 || type == 2 || type == 5 || type == 6 || type == 7 ||
         type == 8 || type == 32;
}

int Raid6Supported(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi) {
  uint8_t features[8] = {};
  const KQ_ObjectId c = controller_of(KQ_ObjectId::FromWords(lo, hi));
  if (r300_get_controller_feature_flags(be, c.lo(), c.hi(), features) != 0 ||
      (features[0] & kRaid6Feature) == 0) {
    return record_library_error(0x02);
  }
  return 0;
}

// Whether a unit may take a rebuild: 0, or -1 with the reason recorded.
int CheckRebuildable(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi) {
  uint32_t type = 0;
  if (r300_get_unit_type(be, lo, hi, &type) != 0) return -1;
  if (!IsRedundant(type) || type == 32) return record_library_error(0x34);
  uint8_t first = 0, second = kStatusOk;
  if (type == kConfigRaid6) {
    if (Raid6Supported(be, lo, hi) != 0) return -1;
    KQ_Raid6RebuildInfo info;
    if (r300_get_unit_raid6_status(be, lo, hi, &info) != 0) return -1;
    first = info.unit_status;
    second = info.extra_status;
  } else if (r300_get_unit_status(be, lo, hi, &first) != 0) {
    return -1;
  }
  if (first == kStatusDegraded || second == kStatusDegraded) return 0;
  if (first == kStatusRebuilding || second == kStatusRebuilding) {
    return record_library_error(0x32);
  }
  if (first == kStatusOk && (second == kStatusOk || second == kStatusUnknown)) {
    return record_library_error(0x31);
  }
  return record_library_error(0x33);
}

}  // namespace

int r300_enable_unit_write_cache(const KQ_R300BackendState* be, uint32_t lo,
                                 uint32_t hi) {
  return ChangeFlagBit(be, lo, hi, kCacheBit, true);
}

int r300_disable_unit_write_cache(const KQ_R300BackendState* be, uint32_t lo,
                                  uint32_t hi) {
  return ChangeFlagBit(be, lo, hi, kCacheBit, false);
}

int r300_set_unit_policy_bit0(const KQ_R300BackendState* be, uint32_t lo,
                              uint32_t hi) {
  return ChangeFlagBit(be, lo, hi, kPolicyBit0, true);
}

int r300_clear_unit_policy_bit0(const KQ_R300BackendState* be, uint32_t lo,
                                uint32_t hi) {
  return ChangeFlagBit(be, lo, hi, kPolicyBit0, false);
}

int r300_set_unit_auto_verify(const KQ_R300BackendState* be, uint32_t lo,
                              uint32_t hi, uint8_t value) {
  return set_unit_param(be, lo, hi, 14, &value, 1);
}

int r300_set_unit_ignore_ecc(const KQ_R300BackendState* be, uint32_t lo,
                             uint32_t hi, uint8_t value) {
  uint32_t type = 0;
  if (r300_get_unit_type(be, lo, hi, &type) != 0) return -1;
  if (!IsRedundant(type)) return record_library_error(0x52);
  return set_unit_param(be, lo, hi, 15, &value, 1);
}

int r300_set_unit_name(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                       const char* name) {
  char field[kNameSize] = {};
  if (name != nullptr) std::strncpy(field, name, kNameSize - 1);
  return set_unit_param(be, lo, hi, 17, field, kNameSize);
}

int r300_flush_unit_write_cache(const KQ_R300BackendState* be, uint32_t lo,
                                uint32_t hi) {
  const KQ_ObjectId id = KQ_ObjectId::FromWords(lo, hi);
  return r300_send_unit_command(be, lo, hi, kOpFlushUnit, id.bytes[4], 0, 0,
                                false);
}

int r300_verify_unit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                     uint32_t operation) {
  const uint8_t wanted = operation == 0 ? kStatusOk : kStatusVerifying;
  uint32_t type = 0;
  if (r300_get_unit_type(be, lo, hi, &type) != 0) return -1;
  bool fits = false;
  if (type == kConfigRaid6) {
    if (Raid6Supported(be, lo, hi) != 0) return -1;
    KQ_Raid6RebuildInfo info;
    if (r300_get_unit_raid6_status(be, lo, hi, &info) != 0) return -1;
    fits = info.unit_status == wanted || info.extra_status == wanted;
  } else {
    uint8_t status = 0;
    if (r300_get_unit_status(be, lo, hi, &status) != 0) return -1;
    fits = status == wanted;
  }
  if (!fits) return record_library_error(0x48);
  const KQ_ObjectId id = KQ_ObjectId::FromWords(lo, hi);
  return r300_send_unit_command(be, lo, hi, kOpVerify, id.bytes[4], 0,
                                operation == 0 ? kVerifyStart : kVerifyStop,
                                true);
}

int r300_delete_unit_command(const KQ_R300BackendState* be, uint32_t lo,
                             uint32_t hi, uint8_t flag) {
  const KQ_ObjectId id = KQ_ObjectId::FromWords(lo, hi);
  return r300_send_unit_command(be, lo, hi, kOpDeleteUnit, id.bytes[4], 0, flag,
                                true);
}

int r300_delete_unit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                     uint8_t notify, uint8_t flag) {
  const KQ_ObjectId id = KQ_ObjectId::FromWords(lo, hi);
  const KQ_ObjectId c = controller_of(id);
  if (unit_present(be, c.lo(), c.hi(), id.bytes[4]) == 0) return record_library_error(0x3B);
  uint32_t type = 0;
  uint8_t flags = 0;
  if (r300_get_unit_type(be, lo, hi, &type) != 0 ||
      r300_get_unit_flags(be, lo, hi, &flags) != 0) {
    return -1;
  }
  if (notify != 0 && type != kTypeCbod && type != kTypeSpare && (flags & 0x01) != 0 &&
      notify_os_unit_change(library_context(), c.lo(), c.hi(), lo, hi, kOsUnitRemoved) != 0) {
    return -1;
  }
  return r300_delete_unit_command(be, lo, hi, flag);
}

int r300_make_cbod_unit(const KQ_R300BackendState*, uint32_t drive_lo,
                        uint32_t drive_hi, KQ_ObjectId* out) {
  KQ_ObjectIdList one;
  reset_id_list(&one);
  append_id(&one, KQ_ObjectId::FromWords(drive_lo, drive_hi));
  KQ_CreateRequest request;
  if (create_single_request(&one, kTypeCbod, &request) != 0) return -1;
  const KQ_ObjectId c = controller_of(KQ_ObjectId::FromWords(drive_lo, drive_hi));
  return send_create_unit(c.lo(), c.hi(), request, out);
}

int r300_rebuild_unit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                      const KQ_ObjectIdList* drives) {
  if (drives == nullptr || drives->count < 1) return record_library_error(0x24);
  if (CheckRebuildable(be, lo, hi) != 0) return -1;
  const KQ_ObjectId drive = drives->ids[0];
  // Everything that can refuse the drive is asked before a CBOD is made
  // of it, and a CBOD made here goes again when the rebuild is refused.
  uint8_t status = 0;
  if (r300_get_drive_status(be, drive.lo(), drive.hi(), &status) != 0) return -1;
  if ((status & 0x80) == 0) return record_library_error(0x1E);
  if ((status & 0x01) == 0) return record_library_error(0x20);
  KQ_ObjectId holder = KQ_ObjectId::Empty();
  if (r300_get_drive_unit_id(be, drive.lo(), drive.hi(), &holder) != 0) return -1;
  bool made = false;
  if (holder.bytes[4] == 0xFF) {
    if (r300_make_cbod_unit(be, drive.lo(), drive.hi(), &holder) != 0) return -1;
    made = true;
  } else {
    uint32_t type = 0;
    if (id_depth(holder) != 1 ||
        r300_get_unit_type(be, holder.lo(), holder.hi(), &type) != 0 ||
        (type != kTypeCbod && type != kTypeSpare)) {
      return record_library_error(0x35);
    }
  }
  const KQ_ObjectId unit = KQ_ObjectId::FromWords(lo, hi);
  const KQ_ObjectId c = controller_of(unit);
  if (r300_send_rebuild_pair(be, c.lo(), c.hi(), unit.bytes[4], holder.bytes[4]) == 0) {
    return 0;
  }
  if (made) {
    KQ_LastError saved;
    get_last_error(&saved);
    r300_delete_unit_command(be, holder.lo(), holder.hi(), kDeleteFlag);
    restore_last_error(saved);
  }
  return -1;
}
