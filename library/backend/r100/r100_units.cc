/*
 * Answers questions about units by reading the controller's parameter tables, and switches their
 * write cache. A status map gives the presence and raw status of whole units; a descriptor per
 * unit gives type, size, members and the state of the parts. The depth of the ID chooses the slice
 * of the descriptor that r100_read_unit_descriptor returns, and the simple getters pick one field
 * from it. Nothing is cached, so each call reads the controller again and two calls in a row may
 * see different states.
 */
#include "library/backend/r100/r100_units.h"

#include <cstring>

#include "library/backend/r100/r100_command.h"
#include "library/backend/r100/r100_id_words.h"
#include "library/messages/last_error.h"
#include "library/os/byte_order.h"
#include "library/os/id_codec.h"

namespace {

using r100::IdBytes;

const uint32_t kUnitSummaryTable = 3;
const uint32_t kProgressTable = 0x406;
const uint32_t kUnitTableBase = 0x300;

const uint32_t kMemberHead = 12;  // member entries start here (RAID 0, 1, 5)
const uint32_t kEntrySize = 12;
const uint32_t kBlockStart = 24;  // sub-unit blocks start here (RAID 10)
// 36 bytes are a 12-byte head and two 12-byte entries, so block 1 covers bytes 60 to 95.
const uint32_t kBlockSize = 36;
const uint32_t kBlockEntries = 2;  // a block holds its head and two entries
const uint32_t kSubStatusStart = 14;
const uint32_t kSubStatusCount = 10;

int Fail(uint32_t code) { return record_library_error(code); }

// Type 0 is included although it is neither: the test picks the types whose member entries follow
// the descriptor's head directly, with no sub-unit blocks between.
bool IsMirrorOrParity(uint8_t type) { return type == 0 || type == 1 || type == 2 || type == 5; }

// Raw status bytes of units 0-15, one request.
int ReadStatusMap(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t* map32) {
  // The request fills only 16 of the 32 bytes. Clearing them all first makes units 16 to 31 read
  // as 0, which means absent.
  std::memset(map32, 0, 32);
  return r100_get_param(be, lo, hi, kUnitSummaryTable, 3, 16, map32, 0);
}

// The member mask and the sub-unit status bytes are in the head of the whole descriptor, so an ID
// of a part is first raised to depth 1. The copy leaves the caller's ID as it was.
int ReadWholeDescriptor(const KQ_R100BackendState* be, const IdBytes& id, uint8_t* desc) {
  IdBytes top = id;
  top.id.bytes[3] = 1;
  return r100_read_unit_descriptor(be, top.lo(), top.hi(), desc);
}

// Progress entry `index` of the unit in tenths of a percent. Entry 0 is the
// unit's own; sub-unit n (counted from 0 in its ID) has entry n + 1.
int ReadProgress(const KQ_R100BackendState* be, const IdBytes& id, uint32_t index, int32_t* out) {
  // The table row holds eight 16-bit entries, so index 7 is the last and sub-units beyond 6 have
  // no progress to read. A raw entry of 455 comes out as 45.
  if (index >= 8) return Fail(0x11);
  uint8_t entries[16] = {};
  if (r100_get_param(be, id.lo(), id.hi(), kProgressTable, 2, sizeof entries, entries, id.unit()) !=
      0)
    return -1;
  *out = load_le16(entries + 2 * index) / 10;
  return 0;
}

int SetWriteCache(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t value) {
  uint32_t type = 0;
  if (r100_get_unit_type(be, lo, hi, &type) != 0) return -1;
  if (type == 12 || type == 13) return Fail(0x2A);
  IdBytes id(lo, hi);
  // Parameter 7 of the unit's own table, the same one r100_get_unit_write_cache reads back.
  return r100_set_param(be, lo, hi, kUnitTableBase + id.unit(), 7, 1, &value, 0);
}

}  // namespace

// Folds the raw byte into one value per state by dropping the low two bits, which carry flags:
// 0xFD becomes 0xFF and 0xEE becomes 0xEF. A byte in a gap between the ranges, such as 0xF1,
// becomes 0x11, and 0 stays 0 for an absent unit.
uint8_t r100_unit_status_from_raw(uint8_t raw) {
  if (raw >= 0xFC) return 0xFF;
  if (raw >= 0xF8) return 0xFB;
  if (raw >= 0xF4) return 0xF7;
  if (raw >= 0xEC && raw <= 0xEF) return 0xEF;
  if (raw >= 0xDC && raw <= 0xDF) return 0xDF;
  if (raw == 0) return 0x00;
  return 0x11;
}

// Has three answers: 1 present, 0 absent, -1 when the map could not be read. A unit number of 16
// or more is absent without any request.
int r100_unit_presence(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint32_t unit) {
  if (unit >= 16) return 0;
  uint8_t map[32];
  if (ReadStatusMap(be, lo, hi, map) != 0) return -1;
  return map[unit] != 0 ? 1 : 0;
}

int r100_is_unit_present(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint32_t unit) {
  // A failed read also ends up as 0 here; callers that must tell the two apart use
  // r100_unit_presence.
  return r100_unit_presence(be, lo, hi, unit) == 1 ? 1 : 0;
}

// Writes 512 bytes for a whole unit, 36 for a RAID 10 sub-unit and 12 for a member, so `out` must
// have room for the size its ID's depth asks for. The getters here pass a zeroed full buffer,
// which leaves the bytes after a short slice at 0.
int r100_read_unit_descriptor(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                              uint8_t* out) {
  IdBytes id(lo, hi);
  int present = r100_unit_presence(be, lo, hi, id.unit());
  if (present < 0) return -1;
  if (present == 0) return Fail(0x09);
  uint32_t table = kUnitTableBase + id.unit();
  uint8_t len_bytes[2] = {};
  if (r100_get_param(be, lo, hi, table, 5, 2, len_bytes, 0) != 0) return -1;
  // The stored length counts three bytes more than are requested: 515 gives 512, the largest
  // accepted, while 2 gives -1 and is refused below.
  int32_t length = load_le16(len_bytes) - 3;
  // A length the 512-byte buffer cannot hold, or a negative one, is refused.
  if (length < 0 || length > static_cast<int32_t>(kR100DescriptorSize)) return Fail(0x0D);
  uint8_t desc[kR100DescriptorSize] = {};
  if (r100_get_param(be, lo, hi, table, 6, static_cast<uint32_t>(length), desc, 0) != 0) return -1;
  uint8_t depth = id.depth();
  if (depth == 1) {
    std::memcpy(out, desc, sizeof desc);
    return 0;
  }
  uint8_t type = desc[1];
  uint32_t m = id.first();
  if (IsMirrorOrParity(type)) {
    // Member 2 starts at 12 + 12 * 2 = 36. The index is checked against the member count and the
    // buffer's end, since both the ID and the descriptor come from outside this function.
    uint32_t at = kMemberHead + kEntrySize * m;
    if (depth != 2 || m >= desc[0] || at + kEntrySize > kR100DescriptorSize) return Fail(0x0D);
    std::memcpy(out, desc + at, kEntrySize);
    return 0;
  }
  if (type == 6) {
    uint32_t block = kBlockStart + kBlockSize * m;
    if (m >= desc[0] || block + kBlockSize > kR100DescriptorSize) return Fail(0x0D);
    if (depth == 2) {
      std::memcpy(out, desc + block, kBlockSize);
      return 0;
    }
    uint32_t n = id.second();
    if (depth != 3 || n >= kBlockEntries || n >= desc[block]) return Fail(0x0D);
    // The block's own head is skipped first: sub-unit 1, member 1 is at 60 + 12 + 12 = 84.
    std::memcpy(out, desc + block + kMemberHead + kEntrySize * n, kEntrySize);
    return 0;
  }
  return Fail(0x0D);
}

int r100_get_unit_type(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint32_t* out) {
  uint8_t desc[kR100DescriptorSize] = {};
  if (r100_read_unit_descriptor(be, lo, hi, desc) != 0) return -1;
  *out = desc[1];
  return 0;
}

int r100_get_unit_capacity(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint64_t* out) {
  uint8_t desc[kR100DescriptorSize] = {};
  // Bytes 8 to 11 hold the size in blocks in the unit's head, a block's head and a member entry
  // alike, so one offset serves all depths.
  if (r100_read_unit_descriptor(be, lo, hi, desc) != 0) return -1;
  *out = load_le32(desc + 8);
  return 0;
}

int r100_get_subunit_count(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint32_t* out) {
  uint8_t desc[kR100DescriptorSize] = {};
  if (r100_read_unit_descriptor(be, lo, hi, desc) != 0) return -1;
  *out = desc[0];
  return 0;
}

int r100_get_subunit_list(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                          KQ_ObjectIdList* out) {
  IdBytes id(lo, hi);
  // A depth 3 ID names a single member, which has no parts to list.
  if (id.depth() > 2) return Fail(0x2C);
  uint8_t desc[kR100DescriptorSize] = {};
  if (r100_read_unit_descriptor(be, lo, hi, desc) != 0) return -1;
  // Built locally and copied at the end, so the caller's list is untouched when a read fails.
  KQ_ObjectIdList list;
  reset_id_list(&list);
  // Sub-unit indexes above 31 cannot be put into an ID.
  uint32_t count = desc[0] < 32 ? desc[0] : 32;
  for (uint32_t i = 0; i < count; ++i) {
    KQ_ObjectId sub;
    // Parts of a whole unit get the first index; parts of a RAID 10 sub-unit keep its first index
    // and get the second.
    int rc = id.depth() == 1 ? make_unit_id(id.controller(), 0xFF, id.unit(), i, 0xFF, &sub)
                             : make_unit_id(id.controller(), 0xFF, id.unit(), id.first(), i, &sub);
    if (rc == 0) append_id(&list, sub);
  }
  *out = list;
  return 0;
}

int r100_get_unit_stripe_size(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                              int32_t* out) {
  uint8_t desc[kR100DescriptorSize] = {};
  if (r100_read_unit_descriptor(be, lo, hi, desc) != 0) return -1;
  uint8_t type = desc[1];
  uint8_t code = desc[2];
  // Code 7 gives 1 << 6 = 64 and code 8 gives 128, in KB. The limit of 31 keeps the shift within a
  // signed 32-bit value. A type without stripes yields -1 with a return of 0, so the caller must
  // look at the value too.
  if ((type == 0 || type == 5 || type == 6) && code >= 1 && code <= 31)
    *out = 1 << (code - 1);
  else
    *out = -1;
  return 0;
}

int r100_get_unit_raw_status(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                             uint8_t* out) {
  IdBytes id(lo, hi);
  // Whole units take their status from the map. Parts are not in it, and theirs is worked out from
  // the descriptor below.
  if (id.depth() == 1) {
    if (id.unit() >= 32) return Fail(0x09);
    uint8_t map[32];
    if (ReadStatusMap(be, lo, hi, map) != 0) return -1;
    *out = map[id.unit()];
    return 0;
  }
  uint8_t desc[kR100DescriptorSize] = {};
  if (ReadWholeDescriptor(be, id, desc) != 0) return -1;
  uint8_t type = desc[1];
  uint32_t mask = load_le16(desc + 3);
  uint32_t m = id.first();
  if (IsMirrorOrParity(type)) {
    // A member's state is a single mask bit, so it can only read as degraded (0xEF) or OK (0xFF).
    if (id.depth() == 3) return Fail(0x2B);
    if (id.depth() != 2 || m >= 16) return Fail(0x10);
    *out = (mask >> m) & 1 ? 0xEF : 0xFF;
    return 0;
  }
  if (type == 6) {
    if (id.depth() == 2 && m < kSubStatusCount) {
      *out = desc[kSubStatusStart + m];
      return 0;
    }
    // Two mask bits per pair: sub-unit 1, member 1 is bit 3. The 16-bit mask thus reaches no
    // further than sub-unit 7.
    uint32_t bit = 2 * m + id.second();
    if (id.depth() == 3 && m < 8 && id.second() < kBlockEntries && bit < 16) {
      *out = (mask >> bit) & 1 ? 0xEF : 0xFF;
      return 0;
    }
    return Fail(0x10);
  }
  return Fail(0x10);
}

int r100_get_unit_status(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t* out) {
  uint8_t raw = 0;
  if (r100_get_unit_raw_status(be, lo, hi, &raw) != 0) return -1;
  *out = r100_unit_status_from_raw(raw);
  return 0;
}

int r100_get_unit_flags(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t* out) {
  // Works on the raw byte, because the folded status has already lost the low bits;
  // r100_delete_unit depends on bit 0 from here.
  uint8_t raw = 0;
  if (r100_get_unit_raw_status(be, lo, hi, &raw) != 0) return -1;
  *out = raw & 0x7F;
  return 0;
}

int r100_get_unit_list(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                       KQ_ObjectIdList* out) {
  // One read of the status map serves all 16 units; a failed read is an
  // error, not an empty controller.
  uint8_t map[32];
  if (ReadStatusMap(be, lo, hi, map) != 0) return -1;
  IdBytes id(lo, hi);
  KQ_ObjectIdList list;
  reset_id_list(&list);
  for (uint32_t unit = 0; unit < 16; ++unit) {
    if (map[unit] == 0) continue;
    KQ_ObjectId uid;
    if (make_unit_id(id.controller(), 0xFF, unit, 0xFF, 0xFF, &uid) == 0) append_id(&list, uid);
  }
  *out = list;
  return 0;
}

int r100_get_unit_percent_complete(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                   int32_t* out) {
  IdBytes id(lo, hi);
  uint32_t type = 0;
  // For the ID of a part this is the type byte of its own slice, so a sub-unit of a RAID 10 unit
  // is judged by its own type, not by 6.
  if (r100_get_unit_type(be, lo, hi, &type) != 0) return -1;
  if (type == 1 || type == 2 || type == 5) {
    if (id.depth() == 1) return ReadProgress(be, id, 0, out);
    if (id.depth() == 2) return ReadProgress(be, id, id.first() + 1u, out);
    return Fail(0x11);
  }
  if (type != 6) return Fail(0x11);
  KQ_ObjectIdList subs;
  if (r100_get_subunit_list(be, lo, hi, &subs) != 0) return -1;
  uint32_t sum = 0;
  bool busy = false;
  for (int32_t i = 0; i < subs.count; ++i) {
    IdBytes sub(0, 0);
    sub.id = subs.ids[i];
    uint8_t status = 0;
    if (r100_get_unit_status(be, sub.lo(), sub.hi(), &status) != 0) return -1;
    // A sub-unit that is not in one of the three working states counts as 100. With one idle and
    // one at 40 the unit shows (100 + 40) / 2 = 70; with none working the answer is 0, not 100.
    if (status != 0xFB && status != 0xF7 && status != 0xDF) {
      sum += 100;
      continue;
    }
    busy = true;
    int32_t own = 0;
    if (ReadProgress(be, sub, sub.first() + 1u, &own) != 0) return -1;
    sum += static_cast<uint16_t>(own);
  }
  *out =
      busy && subs.count != 0 ? static_cast<int32_t>(sum / static_cast<uint32_t>(subs.count)) : 0;
  return 0;
}

int r100_get_unit_write_cache(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                              uint8_t* out) {
  uint32_t type = 0;
  if (r100_get_unit_type(be, lo, hi, &type) != 0) return -1;
  // CBOD and spare units have no write cache, and SetWriteCache refuses them with the same error.
  if (type == 12 || type == 13) return Fail(0x2A);
  IdBytes id(lo, hi);
  uint8_t value = 0;
  if (r100_get_param(be, lo, hi, kUnitTableBase + id.unit(), 7, 1, &value, 0) != 0) return -1;
  *out = value;
  return 0;
}

int r100_enable_unit_write_cache(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi) {
  return SetWriteCache(be, lo, hi, 1);
}

int r100_disable_unit_write_cache(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi) {
  return SetWriteCache(be, lo, hi, 0);
}
