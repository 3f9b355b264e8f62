#include "library/backend/r300/r300_create_request.h"

#include <cstring>

#include "library/messages/last_error.h"
#include "library/os/byte_order.h"

namespace {

constexpr uint8_t kDrive = 12;
constexpr uint8_t kRaid6Extra = 48;
constexpr uint8_t kVolume = 0x80;
constexpr uint32_t kRaid6 = 7;
constexpr uint32_t kRaid10 = 6;

// Appends descriptors to a request, refusing to run past its end.
class Builder {
 public:
  explicit Builder(KQ_CreateRequest* out) : out_(out) {
    std::memset(out_->bytes, 0, sizeof out_->bytes);
    out_->length = 0;
  }
  // The next descriptor, or null when the request is full.
  uint8_t* Add(uint8_t children, uint8_t type) {
    if (out_->length + KQ_CreateRequest::kDescriptor > KQ_CreateRequest::kSize) {
      full_ = true;
      return nullptr;
    }
    uint8_t* d = out_->bytes + out_->length;
    out_->length += KQ_CreateRequest::kDescriptor;
    d[0] = children;
    d[1] = type;
    return d;
  }
  void AddDrives(const KQ_ObjectIdList* drives, uint32_t from, uint32_t count) {
    for (uint32_t i = from; i < from + count; ++i) {
      if (uint8_t* d = Add(0, kDrive)) d[3] = drives->ids[i].bytes[2];
    }
  }
  // The firmware takes the first volume's size in 512-byte blocks.
  void AddVolume(uint8_t existing, uint64_t v0) {
    if (existing != 0 || v0 == 0) return;
    if (uint8_t* d = Add(0, kVolume)) {
      const uint64_t blocks = v0 * 2;
      store_le(d + 12, blocks, 8);
    }
  }
  int Finish() { return full_ ? record_library_error(0x1A) : 0; }

 private:
  KQ_CreateRequest* out_;
  bool full_ = false;
};

uint32_t Count(const KQ_ObjectIdList* drives) {
  if (drives->count < 0) return 0;
  return drives->count > 128 ? 128u : static_cast<uint32_t>(drives->count);
}

}  // namespace

uint32_t raid50_subunit_size(uint32_t n, uint32_t g) {
  switch (n) {
    case 6: case 9: return 3;
    case 8: return 4;
    case 10: return 5;
    case 12: return (g == 3 || g == 4 || g == 6) ? g : 0;
    case 14: case 21: return g == 7 ? 7 : 0;
    case 15: return g == 5 ? 5 : 0;
    case 16: return (g == 4 || g == 8) ? g : 0;
    case 18: return (g == 6 || g == 9) ? g : 0;
    case 20: return (g == 5 || g == 10) ? g : 0;
    case 22: return g == 11 ? 11 : 0;
    case 24: return (g == 6 || g == 8 || g == 12) ? g : 0;
    case 26: return g == 13 ? 13 : 0;
    case 27: return g == 9 ? 9 : 0;
    case 28: return (g == 7 || g == 14) ? g : 0;
    case 30: return (g == 10 || g == 15) ? g : 0;
    case 32: return (g == 8 || g == 16) ? g : 0;
    default: return 0;
  }
}

int create_request(const KQ_ObjectIdList* drives, uint32_t type,
                   uint32_t stripe, uint8_t existing, uint64_t v0,
                   KQ_CreateRequest* out) {
  const uint32_t n = Count(drives);
  Builder b(out);
  uint8_t* root = b.Add(static_cast<uint8_t>(n), static_cast<uint8_t>(type));
  root[2] = type == 2 ? 0 : static_cast<uint8_t>(stripe);
  if (type == kRaid6) {
    root[18] = 1;
    b.Add(0, kRaid6Extra);
  }
  b.AddDrives(drives, 0, n);
  b.AddVolume(existing, v0);
  return b.Finish();
}

int create_grouped_request(const KQ_ObjectIdList* drives, uint32_t type,
                           uint32_t stripe, uint8_t existing,
                           uint64_t v0, uint32_t group,
                           KQ_CreateRequest* out) {
  const uint32_t n = Count(drives);
  const uint32_t size = type == kRaid10 ? 2 : raid50_subunit_size(n, group);
  if (size == 0) return record_library_error(0x23);
  Builder b(out);
  uint8_t* root = b.Add(static_cast<uint8_t>(n / size), 0);
  if (type == kRaid10) root[2] = static_cast<uint8_t>(stripe);
  for (uint32_t first = 0; first + size <= n; first += size) {
    uint8_t* sub = b.Add(static_cast<uint8_t>(size), type == kRaid10 ? 2 : 5);
    if (sub != nullptr && type != kRaid10) sub[2] = static_cast<uint8_t>(stripe);
    b.AddDrives(drives, first, size);
  }
  b.AddVolume(existing, v0);
  return b.Finish();
}

int create_single_request(const KQ_ObjectIdList* drives, uint32_t type,
                          KQ_CreateRequest* out) {
  Builder b(out);
  uint8_t* d = b.Add(0, static_cast<uint8_t>(type));
  d[3] = drives->ids[0].bytes[2];
  return b.Finish();
}
