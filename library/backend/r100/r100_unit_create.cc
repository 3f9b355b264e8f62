#include "library/backend/r100/r100_unit_create.h"

#include <cstring>

#include "library/backend/r100/r100_command.h"
#include "library/backend/r100/r100_drives.h"
#include "library/backend/r100/r100_units.h"
#include "library/messages/last_error.h"
#include "library/os/byte_order.h"
#include "library/os/library_context.h"
#include "library/os/os_notify.h"

namespace {

enum : uint32_t {
  kRaid0 = 0, kRaid1 = 2, kRaid5 = 5, kRaid10 = 6, kCbod = 12, kSpare = 13, kJbod = 15,
};
constexpr uint8_t kDeleteFlag = 0x80;
constexpr uint64_t kReservedBlocks = 2048;
constexpr uint64_t kMax32 = 0xFFFFFFFFu;
constexpr uint32_t kFlatBuffer = 204;
constexpr uint32_t kPairBuffer = 312;
constexpr uint32_t kHead = 12;
constexpr uint32_t kMember = 12;
constexpr uint32_t kPairHead = 24;
constexpr uint32_t kPairBlock = 36;

void PutMember(uint8_t* at, uint8_t port, uint8_t index, uint64_t size) {
  at[1] = 12;
  at[2] = port;
  at[3] = index;
  store_le(at + 8, size, 4);
}

bool CountFits(uint32_t type, int32_t n) {
  switch (type) {
    case kRaid0: return n >= 2 && n <= 16;
    case kRaid1: return n == 2;
    case kRaid5: return n >= 3 && n <= 16;
    case kRaid10: return n >= 4 && n <= 16 && n % 2 == 0;
    default: return n == 1;
  }
}

bool StripeFits(uint32_t type, uint32_t stripe) {
  if (type == kRaid0 || type == kRaid10) return stripe >= 4 && stripe <= 11;
  if (type == kRaid5) return stripe == 7;
  return true;
}

}  // namespace

int r100_check_unit_type(uint32_t type) {
  const bool known = type == kRaid0 || type == kRaid1 || type == kRaid5 || type == kRaid10 ||
                     type == kCbod || type == kSpare || type == kJbod;
  if (!known) record_library_error(0x19);
  return known ? 1 : 0;
}

int r100_check_drive_count(uint32_t type, int32_t count) {
  const bool fits = CountFits(type, count);
  if (!fits) record_library_error(0x1A);
  return fits ? 1 : 0;
}

int r100_check_stripe_size(uint32_t type, uint32_t stripe) {
  const bool fits = StripeFits(type, stripe);
  if (!fits) record_library_error(0x1B);
  return fits ? 1 : 0;
}

int r100_build_create_descriptor(const KQ_ObjectIdList* drives, uint32_t type, uint32_t stripe,
                                 uint64_t smallest, KQ_R100CreateDescriptor* out) {
  std::memset(out->bytes, 0, sizeof out->bytes);
  const uint32_t n = static_cast<uint32_t>(drives->count);
  uint8_t* d = out->bytes;
  const uint64_t c = smallest > kReservedBlocks ? smallest - kReservedBlocks : 0;
  if (type == kCbod || type == kSpare || type == kJbod) {
    out->buffer = KQ_R100CreateDescriptor::kSize;
    out->length = kHead;
    d[1] = static_cast<uint8_t>(type);
    d[2] = drives->ids[0].bytes[2];
    store_le(d + 8, smallest > kMax32 ? kMax32 : smallest, 4);
    return 0;
  }
  if (type == kRaid1) {
    const uint64_t size = c > kMax32 ? kMax32 : c;
    out->buffer = kFlatBuffer;
    out->length = kMember * n + kHead;
    d[0] = static_cast<uint8_t>(n);
    d[1] = 2;
    store_le(d + 8, size, 4);
    for (uint32_t i = 0; i < n; ++i)
      PutMember(d + kHead + kMember * i, drives->ids[i].bytes[2], static_cast<uint8_t>(i), size);
    return 0;
  }
  if (type != kRaid0 && type != kRaid5 && type != kRaid10) return record_library_error(0x21);
  const uint64_t data = type == kRaid0 ? n : type == kRaid5 ? n - 1 : n / 2;
  uint64_t total = c * data;
  if (total > kMax32) total = kMax32;
  total -= total % (data << stripe);
  const uint64_t member = total / data;
  d[0] = static_cast<uint8_t>(type == kRaid10 ? n / 2 : n);
  d[1] = static_cast<uint8_t>(type);
  d[2] = static_cast<uint8_t>(stripe);
  store_le(d + 8, total, 4);
  if (type != kRaid10) {
    out->buffer = kFlatBuffer;
    out->length = kMember * n + kHead;
    for (uint32_t i = 0; i < n; ++i)
      PutMember(d + kHead + kMember * i, drives->ids[i].bytes[2], static_cast<uint8_t>(i), member);
    return 0;
  }
  out->buffer = kPairBuffer;
  out->length = 18 * n + kPairHead;
  d[12] = 0xFF;
  std::memset(d + 14, 0xFF, 10);
  for (uint32_t pair = 0; pair < n / 2; ++pair) {
    uint8_t* block = d + kPairHead + kPairBlock * pair;
    block[0] = 2;
    block[1] = 2;
    store_le(block + 8, c, 4);
    for (uint32_t m = 0; m < 2; ++m) {
      PutMember(block + kMember * (m + 1), drives->ids[2 * pair + m].bytes[2],
                static_cast<uint8_t>(m), member);
    }
  }
  return 0;
}

int r100_create_unit(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                     const KQ_ObjectIdList* drives, uint32_t type, uint32_t stripe,
                     uint8_t notify, KQ_ObjectId* unit_id) {
  if (!r100_check_unit_type(type) || !r100_check_drive_count(type, drives->count) ||
      !r100_check_stripe_size(type, stripe)) {
    return -1;
  }

  // Every drive is checked before a CBOD on one of them is given up.
  KQ_ObjectIdList cbods;
  reset_id_list(&cbods);
  uint64_t smallest = 0;
  const int32_t n = drives->count;
  for (int32_t i = 0; i < n; ++i) {
    const KQ_ObjectId& d = drives->ids[i];
    if (d.bytes[1] != drives->ids[0].bytes[1]) return record_library_error(0x1C);
    for (int32_t j = 0; j < n; ++j)
      if (j != i && drives->ids[j].bytes[2] == d.bytes[2]) return record_library_error(0x1D);
    uint8_t status = 0;
    r100_get_drive_status(be, d.lo(), d.hi(), &status);
    if (status != 0xFF) return record_library_error(0x1E);
    KQ_ObjectId unit = KQ_ObjectId::Empty();
    if (r100_get_drive_unit_id(be, d.lo(), d.hi(), &unit) != 0) return -1;
    if (unit.bytes[4] != 0xFF) {
      uint32_t held = 0;
      if (unit.bytes[3] != 1 || r100_get_unit_type(be, unit.lo(), unit.hi(), &held) != 0 ||
          held != kCbod) {
        return record_library_error(0x1F);
      }
      append_id(&cbods, unit);
    }
    uint64_t blocks = 0;
    if (r100_get_drive_capacity(be, d.lo(), d.hi(), &blocks) != 0) return -1;
    if (i == 0 || blocks < smallest) smallest = blocks;
  }
  KQ_R100CreateDescriptor descriptor;
  if (r100_build_create_descriptor(drives, type, stripe, smallest, &descriptor) != 0) return -1;

  for (int32_t i = 0; i < cbods.count; ++i) {
    r100_send_delete_unit(be, cbods.ids[i].lo(), cbods.ids[i].hi(), kDeleteFlag);
  }
  KQ_ObjectId created;
  if (r100_send_create_unit(be, lo, hi, descriptor.buffer, descriptor.bytes, descriptor.length,
                            &created) != 0) {
    return -1;
  }
  *unit_id = created;
  r100_enable_unit_write_cache(be, created.lo(), created.hi());
  uint8_t flags = 0;
  if (r100_get_unit_flags(be, created.lo(), created.hi(), &flags) != 0) return -1;
  if (notify != 0 && type != kCbod && type != kSpare && (flags & 0x01) != 0 &&
      notify_os_unit_change(library_context(), lo, hi, created.lo(), created.hi(),
                            kOsUnitAdded) != 0) {
    KQ_LastError why;
    get_last_error(&why);
    r100_send_delete_unit(be, created.lo(), created.hi(), kDeleteFlag);
    restore_last_error(why);
    return -1;
  }
  return 0;
}
