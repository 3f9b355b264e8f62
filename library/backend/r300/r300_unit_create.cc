#include "library/backend/r300/r300_unit_create.h"

#include <cstring>

#include "library/backend/r300/r300_attributes.h"
#include "library/backend/r300/r300_create_request.h"
#include "library/backend/r300/r300_drive_attributes.h"
#include "library/backend/r300/r300_unit_params.h"
#include "library/backend/r300/r300_unit_settings.h"
#include "library/backend/r300/r300_unit_tree.h"
#include "library/messages/last_error.h"
#include "library/os/byte_order.h"
#include "library/os/driver_transport.h"
#include "library/os/id_codec.h"
#include "library/os/library_context.h"
#include "library/os/os_notify.h"
#include "library/os/sgl_words.h"

namespace {

constexpr uint8_t kCreateUnit = 0x74;       // code 0x14, SGL at word 3
constexpr uint8_t kReconfigureUnit = 0x6F;  // code 0x0F, SGL at word 3
constexpr uint8_t kDeleteUnit = 0x15;
constexpr uint8_t kDeleteFlag = 0x80;
constexpr uint8_t kAttachMirror = 8;
constexpr uint8_t kSplitMirror = 2;
constexpr size_t kDataArea = 512;
constexpr size_t kMirrorArea = 1980;
constexpr uint8_t kRaid6FeatureBit = 0x02;

enum : uint32_t {
  kRaid0 = 0, kRaid1 = 1, kRaid1Mirror = 2, kRaid5 = 5, kRaid10 = 6,
  kRaid6 = 7, kRaid50 = 8, kSingle = 11, kCbod = 12, kSpare = 13, kJbod = 15,
};

bool SingleDriveType(uint32_t t) {
  return t == kSingle || t == kCbod || t == kSpare || t == kJbod;
}

// 0 when n drives suit the type; else the library error.
uint32_t CountError(uint32_t type, int32_t n) {
  bool fits;
  switch (type) {
    case kRaid0: fits = n >= 2; break;
    case kRaid5: fits = n >= 3; break;
    case kRaid6: fits = n >= 5; break;
    case kRaid50: fits = n >= 6; break;
    case kRaid10: fits = n >= 4 && n % 2 == 0; break;
    case kRaid1Mirror: fits = n == 2; break;
    case kSingle: case kCbod: case kSpare: case kJbod: fits = n == 1; break;
    default: return 0x21;
  }
  return fits && n <= 128 ? 0 : 0x1A;
}

bool Striped(uint32_t type) {
  return type == kRaid0 || type == kRaid5 || type == kRaid10 || type == kRaid6 ||
         type == kRaid50;
}

int Send(const KQ_ObjectId& controller, KQ_FirmwareCommand* command, void* data,
         uint32_t length) {
  KQ_LibraryContext* context = library_context();
  int fd = -1;
  if (open_controller(context, controller.lo(), controller.hi(), &fd) != 0) return -1;
  KQ_IoctlHeader header = {};
  header.control_code = kCtlPassThrough;
  const int result = send_r3xx_command(context, fd, &header, command, data, length);
  close_controller(context, fd);
  return result == 0 ? 0 : -1;
}

KQ_ObjectId ControllerOf(uint32_t lo, uint32_t hi) {
  KQ_ObjectId id = KQ_ObjectId::FromWords(lo, hi);
  id.bytes[0] = kKindController;
  return id;
}

// Deletes a unit without telling the operating system.
int DeleteUnit(const KQ_ObjectId& unit) {
  KQ_FirmwareCommand command = {};
  uint8_t* p = command.packet();
  p[0] = kDeleteUnit;
  p[1] = 2;
  p[3] = unit.bytes[4];
  p[7] = kDeleteFlag;
  uint8_t area[kDataArea] = {};
  return Send(ControllerOf(unit.lo(), unit.hi()), &command, area, sizeof area);
}

// The per-drive checks of a creation; the CBOD units to delete before the
// command are collected, not deleted, so that a later refusal changes
// nothing.
int CheckDrives(const KQ_R300BackendState* be, const KQ_ObjectIdList* drives,
                uint8_t existing, const KQ_ObjectId* target,
                KQ_ObjectIdList* cbods) {
  reset_id_list(cbods);
  const int32_t n = drives->count;
  for (int32_t i = 0; i < n; ++i) {
    const KQ_ObjectId& d = drives->ids[i];
    if (d.bytes[1] != drives->ids[0].bytes[1]) return record_library_error(0x1C);
    for (int32_t j = 0; j < n; ++j) {
      if (j != i && drives->ids[j].bytes[2] == d.bytes[2]) {
        return record_library_error(0x1D);
      }
    }
    uint8_t status = 0;
    r300_get_drive_status(be, d.lo(), d.hi(), &status);
    if ((status & 0x80) == 0) return record_library_error(0x1E);
    if ((status & 0x01) == 0) return record_library_error(0x20);

    KQ_ObjectId unit = KQ_ObjectId::Empty();
    if (r300_get_drive_unit_id(be, d.lo(), d.hi(), &unit) != 0) return -1;
    if (unit.bytes[4] == 0xFF) continue;
    if (existing != 0 && target != nullptr && unit.bytes[4] == target->bytes[4]) continue;
    uint32_t type = 0;
    if (unit.bytes[3] == 1) {
      if (r300_get_unit_type(be, unit.lo(), unit.hi(), &type) != 0) return -1;
      if (type == kCbod) {
        append_id(cbods, unit);
        continue;
      }
    }
    return record_library_error(0x1F);
  }
  return 0;
}

int BuildRequest(const KQ_ObjectIdList* drives, uint32_t type, uint32_t stripe,
                 uint8_t existing, uint64_t v0, uint32_t group,
                 KQ_CreateRequest* request) {
  if (type == kRaid0 || type == kRaid1Mirror || type == kRaid5 || type == kRaid6) {
    return create_request(drives, type, stripe, existing, v0, request);
  }
  if (type == kRaid10 || type == kRaid50) {
    return create_grouped_request(drives, type, stripe, existing, v0, group, request);
  }
  if (SingleDriveType(type)) return create_single_request(drives, type, request);
  return record_library_error(0x19);
}

// A reconfigure command of one mirror operation, with its empty data area.
int SendMirrorCommand(const KQ_ObjectId& unit, uint8_t operation, uint8_t source) {
  KQ_FirmwareCommand command = {};
  uint8_t* p = command.packet();
  p[0] = kReconfigureUnit;
  p[1] = static_cast<uint8_t>(sgl_words() + 3);
  p[3] = unit.bytes[4];
  p[8] = 1;
  p[10] = operation;
  p[11] = source;
  uint8_t area[kMirrorArea] = {};
  return Send(ControllerOf(unit.lo(), unit.hi()), &command, area, sizeof area);
}

}  // namespace

int send_create_unit(uint32_t lo, uint32_t hi, const KQ_CreateRequest& request,
                     KQ_ObjectId* unit_id) {
  KQ_FirmwareCommand command = {};
  uint8_t* p = command.packet();
  p[0] = kCreateUnit;
  p[1] = static_cast<uint8_t>(sgl_words() + 3);
  store_le16(p + 6, request.length);
  p[8] = 1;
  uint8_t data[KQ_CreateRequest::kSize];
  std::memcpy(data, request.bytes, request.length);
  const KQ_ObjectId controller = ControllerOf(lo, hi);
  if (Send(controller, &command, data, request.length) != 0) return -1;
  KQ_ObjectId id;
  if (make_unit_id(controller.bytes[1], 0xFF, p[3], 0xFF, 0xFF, &id) != 0) {
    return record_library_error(0x22);
  }
  *unit_id = id;
  return 0;
}

int send_reconfigure_unit(uint32_t lo, uint32_t hi,
                          const KQ_CreateRequest& request,
                          const KQ_ObjectId& target) {
  KQ_FirmwareCommand command = {};
  uint8_t* p = command.packet();
  p[0] = kReconfigureUnit;
  p[1] = static_cast<uint8_t>(sgl_words() + 3);
  p[3] = target.bytes[4];
  store_le16(p + 6, request.length);
  p[8] = 1;
  uint8_t data[KQ_CreateRequest::kSize];
  std::memcpy(data, request.bytes, request.length);
  return Send(ControllerOf(lo, hi), &command, data, request.length);
}

int send_attach_mirror(const KQ_ObjectId& unit, uint8_t source) {
  return SendMirrorCommand(unit, kAttachMirror, source);
}

int send_split_mirror(const KQ_ObjectId& unit) { return SendMirrorCommand(unit, kSplitMirror, 0); }

int attach_mirror(const KQ_R300BackendState* be, const KQ_ObjectId& unit,
                  const KQ_ObjectIdList* drives) {
  for (int32_t i = 0; i < drives->count && i < 128; ++i) {
    const KQ_ObjectId& d = drives->ids[i];
    KQ_ObjectId owner = KQ_ObjectId::Empty();
    if (r300_get_drive_unit_id(be, d.lo(), d.hi(), &owner) != 0 || owner.bytes[4] != 0xFF) {
      continue;
    }
    KQ_ObjectIdList one;
    reset_id_list(&one);
    append_id(&one, d);
    KQ_ObjectId cbod;
    if (r300_create_unit(be, unit.lo(), unit.hi(), &one, kCbod, 0, 0, &cbod, 0, 0, 0, 0) != 0) {
      return -1;
    }
    return send_attach_mirror(unit, cbod.bytes[4]);
  }
  return record_library_error(0x1F);
}

int r300_create_unit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                     const KQ_ObjectIdList* drives, uint32_t type,
                     uint32_t stripe, uint8_t notify, KQ_ObjectId* unit_id,
                     uint32_t group, uint8_t existing, uint32_t v0_lo,
                     uint32_t v0_hi) {
  if (type == kRaid6) {
    uint8_t features[8] = {};
    if (r300_get_controller_feature_flags(be, lo, hi, features) != 0 ||
        (features[0] & kRaid6FeatureBit) == 0) {
      return record_library_error(0x02);
    }
  }
  if (uint32_t e = CountError(type, drives->count)) return record_library_error(e);
  if (Striped(type) && (stripe < 4 || stripe > 11)) return record_library_error(0x1B);

  const KQ_ObjectId* target = existing != 0 ? unit_id : nullptr;
  KQ_ObjectIdList cbods;
  if (CheckDrives(be, drives, existing, target, &cbods) != 0) return -1;

  // A single unit and one more drive become a mirror of their own kind.
  if (type == kRaid1Mirror && target != nullptr && drives->count == 2) {
    uint32_t target_type = 0;
    if (r300_get_unit_type(be, target->lo(), target->hi(), &target_type) == 0 &&
        target_type == kSingle) {
      for (int32_t i = 0; i < cbods.count; ++i)
        if (DeleteUnit(cbods.ids[i]) != 0) return -1;
      return attach_mirror(be, *target, drives);
    }
  }
  const uint64_t v0 = static_cast<uint64_t>(v0_hi) << 32 | v0_lo;
  KQ_CreateRequest request;
  if (BuildRequest(drives, type, stripe, existing, v0, group, &request) != 0) return -1;

  // Everything is checked: only now are the CBODs of the drives given up.
  for (int32_t i = 0; i < cbods.count; ++i)
    if (DeleteUnit(cbods.ids[i]) != 0) return -1;
  if (target != nullptr) return send_reconfigure_unit(lo, hi, request, *target);

  KQ_ObjectId created;
  if (send_create_unit(lo, hi, request, &created) != 0) return -1;
  *unit_id = created;
  uint8_t flags = 0;
  if (r300_get_unit_flags(be, created.lo(), created.hi(), &flags) != 0) return -1;
  if (notify != 0 && type != kCbod && type != kSpare && (flags & 0x01) != 0 &&
      notify_os_unit_change(library_context(), lo, hi, created.lo(), created.hi(),
                            kOsUnitAdded) != 0) {
    // A unit the operating system cannot see is taken back; the notice's
    // error stays the one reported.
    KQ_LastError why;
    get_last_error(&why);
    DeleteUnit(created);
    restore_last_error(why);
    return -1;
  }
  return 0;
}
