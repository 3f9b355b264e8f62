#include "library/backend/r300/r300_unit_settings.h"

#include <cstring>

#include "library/backend/r300/param_access.h"
#include "library/backend/r300/r300_unit_queries.h"
#include "library/backend/r300/r300_unit_tree.h"
#include "library/backend/r300/unit_config.h"
#include "library/backend/r300/unit_walk.h"
#include "library/messages/last_error.h"
#include "library/os/byte_order.h"
#include "library/os/expected_size_table.h"
#include "library/os/id_codec.h"

namespace {

constexpr uint32_t kNameSize = 21;

int GetUnitText(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                uint32_t param, uint32_t size, char* out) {
  char text[kNameSize + 1] = {};
  if (get_unit_param(be, lo, hi, param, text, size) != 0) return -1;
  text[kNameSize - 1] = '\0';
  std::memcpy(out, text, kNameSize);
  return 0;
}

// Adds the ports of the drive descriptors of the subtree at `cursor`, in
// list order; the walk never leaves the buffer.
void CollectDrives(const KQ_UnitConfig& config, size_t* cursor, int depth,
                   uint8_t controller, KQ_ObjectIdList* out, bool* seen) {
  const KQ_UnitDescriptor& node = config.d[*cursor];
  if (node.configType == kConfigEnd) return;
  if (node.childCount == 0) {
    if (!seen[node.port]) {
      seen[node.port] = true;
      KQ_ObjectId drive = KQ_ObjectId::Empty();
      if (make_drive_id(controller, node.port, &drive) != 0) {
        drive = KQ_ObjectId::Empty();
        drive.bytes[0] = kKindPort;
        drive.bytes[1] = controller;
        drive.bytes[2] = node.port;
      }
      append_id(out, drive);
    }
    return;
  }
  if (depth >= 4) return;
  size_t previous = *cursor;
  for (unsigned child = 0; child < node.childCount; ++child) {
    if (++*cursor >= kUnitConfigSlots) return;
    if (config.d[previous].configType == kConfigRaid6) {
      while (config.d[*cursor].configType == kConfigRaid6Extra) {
        if (++*cursor >= kUnitConfigSlots) return;
      }
    }
    previous = *cursor;
    CollectDrives(config, cursor, depth + 1, controller, out, seen);
  }
}

int DriveListOf(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                KQ_ObjectIdList* out) {
  KQ_UnitConfig config;
  if (read_unit_config(be, lo, hi, &config) != 0) return -1;
  const KQ_UnitDescriptor* node = nullptr;
  if (find_unit_descriptor(lo, hi, &config, &node) != 0 || node == nullptr) {
    return record_library_error(0x13);
  }
  reset_id_list(out);
  bool seen[256] = {};
  size_t cursor = descriptor_index(&config, node);
  CollectDrives(config, &cursor, id_depth(KQ_ObjectId::FromWords(lo, hi)),
                id_controller(lo), out, seen);
  return 0;
}

}  // namespace

int r300_get_unit_auto_verify(const KQ_R300BackendState* be, uint32_t lo,
                              uint32_t hi, uint8_t* out) {
  uint8_t value = 0;
  if (get_unit_param(be, lo, hi, 14, &value, 1) != 0) return -1;
  *out = value;
  return 0;
}

int r300_get_unit_ignore_ecc(const KQ_R300BackendState* be, uint32_t lo,
                             uint32_t hi, uint8_t* out) {
  uint32_t type = 0;
  if (r300_get_unit_type(be, lo, hi, &type) != 0) return -1;
  if (type != 1 && type != 2 && type != 5 && type != 6 && type != 7 && type != 8 &&
      type != 32) {
    return record_library_error(0x52);
  }
  uint8_t value = 0;
  if (get_unit_param(be, lo, hi, 15, &value, 1) != 0) return -1;
  *out = value;
  return 0;
}

int r300_get_unit_name(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                       char* out) {
  return GetUnitText(be, lo, hi, 17, kNameSize, out);
}

int r300_get_unit_serial_number(const KQ_R300BackendState* be, uint32_t lo,
                                uint32_t hi, char* out) {
  return GetUnitText(be, lo, hi, 18, kNameSize - 1, out);
}

int r300_get_unit_stripe_size(const KQ_R300BackendState* be, uint32_t lo,
                              uint32_t hi, int32_t* out) {
  uint32_t type = 0;
  if (r300_get_unit_type(be, lo, hi, &type) != 0) return -1;
  if (type != 0 && type != 5 && type != 6 && type != 7 && type != 8) {
    return record_library_error(0x3C);
  }
  KQ_UnitConfig config;
  const KQ_UnitDescriptor* node = nullptr;
  const KQ_UnitDescriptor* next = nullptr;
  if (read_unit_config(be, lo, hi, &config) != 0) return -1;
  if (find_unit_descriptor_and_next(lo, hi, &config, &node, &next) != 0 ||
      node == nullptr) {
    return record_library_error(0x3C);
  }
  // RAID 50 keeps its stripe in the first sub-unit.
  const KQ_UnitDescriptor* holder = node;
  if (type == 8 && descriptors_after(&config, node, 1) == 1) holder = next;
  const uint8_t code = holder->stripeCode;
  if (code < 1 || code > 24) return record_library_error(0x3C);
  *out = 1 << (code - 1);
  return 0;
}

int r300_get_unit_drive_list(const KQ_R300BackendState* be, uint32_t lo,
                             uint32_t hi, KQ_ObjectIdList* out) {
  const KQ_ObjectId id = KQ_ObjectId::FromWords(lo, hi);
  uint32_t type = 0;
  if (id_depth(id) == 1 && r300_get_unit_type(be, lo, hi, &type) == 0 && type == 32) {
    // A migrating unit answers the longer of its two sides.
    KQ_ObjectIdList sides[2];
    for (uint8_t side = 0; side < 2; ++side) {
      KQ_ObjectId sub = id;
      if (!child_id(id, side, &sub) || DriveListOf(be, sub.lo(), sub.hi(), &sides[side]) != 0) {
        reset_id_list(&sides[side]);
      }
    }
    *out = sides[1].count > sides[0].count ? sides[1] : sides[0];
    return 0;
  }
  return DriveListOf(be, lo, hi, out);
}

int r300_get_drive_unit_id(const KQ_R300BackendState* be, uint32_t lo,
                           uint32_t hi, KQ_ObjectId* out) {
  const uint8_t port = (lo >> 16) & 0xFF;
  if (drive_present(be, lo, hi, port) == 0) return record_library_error(0x3E);
  const uint32_t c_lo = (lo & ~0xFFu) | kKindController;
  uint8_t unit = 0xFF;
  if (get_param(be, c_lo, hi, &unit, 1, 0x200 + port, 11,
                expected_size(KQ_SizeTableUser::kR300, kTableDriveBase, 11)) != 0) {
    return -1;
  }
  KQ_ObjectId result = KQ_ObjectId::Empty();
  result.bytes[0] = kKindUnit;
  result.bytes[1] = id_controller(lo);
  if (unit == 0xFF) {
    *out = result;
    return 0;
  }
  result.bytes[3] = 1;
  result.bytes[4] = unit;
  KQ_UnitConfig config;
  const KQ_UnitDescriptor* node = nullptr;
  KQ_ObjectId position = result;
  if (read_unit_config(be, result.lo(), result.hi(), &config) != 0) return -1;
  if (find_drive_position(lo, hi, &config, &node, &position) != 0) {
    // The drive names a unit whose tree does not hold it: the unit itself.
    position = result;
  }
  // The walk names levels below the unit; the unit byte is the drive's.
  position.bytes[4] = unit;
  *out = position;
  return 0;
}
