#include "library/backend/r300/r300_drive_attributes.h"

#include <cstring>

#include "library/backend/r300/param_access.h"
#include "library/backend/r300/r300_unit_queries.h"
#include "library/os/byte_order.h"
#include "library/os/expected_size_table.h"
#include "library/os/id_codec.h"
#include "library/os/trim_whitespace.h"

namespace {

constexpr uint32_t kPorts = 128;
constexpr uint32_t kNoPort = 0xFF;

uint8_t PortOf(uint32_t lo) { return (lo >> 16) & 0xFF; }

// One parameter of the drive's table, asked of its controller.
int GetDriveParam(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                  uint32_t param, void* buf, uint32_t size) {
  const uint32_t table = kTableDriveBase + PortOf(lo);
  const uint32_t c_lo = (lo & ~0xFFu) | kKindController;
  return get_param(be, c_lo, hi, buf, size, table, param,
                   expected_size(KQ_SizeTableUser::kR300, kTableDriveBase,
                                 param));
}

int GetDriveText(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                 uint32_t param, char* out, uint32_t size) {
  // One byte more than the caller's field, so the text always ends.
  char text[kDriveModelSize + 1] = {};
  if (GetDriveParam(be, lo, hi, param, text, size) != 0) return -1;
  text[size - 1] = '\0';
  trim_whitespace(text);
  std::memcpy(out, text, size);
  return 0;
}

int ReadPortMap(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                uint8_t* map) {
  const uint32_t c_lo = (lo & ~0xFFu) | kKindController;
  return get_param(be, c_lo, hi, map, kPorts, kTableDrives, 3,
                   expected_size(KQ_SizeTableUser::kR300, kTableDrives, 3));
}

// The IDs, made by `make`, of the ports 0-127 for which `holds` is not 0.
int ListPorts(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
              int (*holds)(const KQ_R300BackendState*, uint32_t, uint32_t,
                           uint32_t),
              int (*make)(uint32_t, uint32_t, KQ_ObjectId*),
              KQ_ObjectIdList* out) {
  KQ_ObjectIdList list;
  reset_id_list(&list);
  const uint8_t controller = id_controller(lo);
  for (uint32_t port = 0; port < kPorts; ++port) {
    if (holds(be, lo, hi, port) == 0) continue;
    KQ_ObjectId id;
    if (make(controller, port, &id) == 0) append_id(&list, id);
  }
  *out = list;
  return 0;
}

}  // namespace

int r300_get_drive_capacity(const KQ_R300BackendState* be, uint32_t lo,
                            uint32_t hi, uint64_t* out) {
  uint8_t value[4] = {};
  if (GetDriveParam(be, lo, hi, 2, value, sizeof value) != 0) return -1;
  *out = load_le32(value);
  return 0;
}

int r300_get_drive_model(const KQ_R300BackendState* be, uint32_t lo,
                         uint32_t hi, char* out) {
  return GetDriveText(be, lo, hi, 3, out, kDriveModelSize);
}

int r300_get_drive_serial_number(const KQ_R300BackendState* be, uint32_t lo,
                                 uint32_t hi, char* out) {
  return GetDriveText(be, lo, hi, 4, out, kDriveSerialSize);
}

int r300_get_drive_firmware_version(const KQ_R300BackendState* be,
                                    uint32_t lo, uint32_t hi, char* out) {
  return GetDriveText(be, lo, hi, 14, out, kDriveFirmwareSize);
}

int r300_get_drive_flags(const KQ_R300BackendState* be, uint32_t lo,
                         uint32_t hi, uint8_t* out) {
  uint8_t value = 0;
  if (GetDriveParam(be, lo, hi, 12, &value, sizeof value) != 0) return -1;
  *out = value;
  return 0;
}

int r300_get_drive_status(const KQ_R300BackendState* be, uint32_t lo,
                          uint32_t hi, uint8_t* out) {
  const uint8_t port = PortOf(lo);
  if (port == kNoPort) {
    *out = 0;
    return 0;
  }
  uint8_t map[kPorts] = {};
  // An unreadable map is a failure, not an empty port.
  if (port >= kPorts || ReadPortMap(be, lo, hi, map) != 0) return -1;
  *out = map[port];
  return 0;
}

int r300_get_drive_status_list(const KQ_R300BackendState* be,
                               const KQ_ObjectIdList* list, uint8_t* out,
                               uint32_t size) {
  const int32_t count = list->count;
  if (count <= 0) return 0;
  uint8_t map[kPorts] = {};
  if (ReadPortMap(be, list->ids[0].lo(), list->ids[0].hi(), map) != 0) {
    return -1;
  }
  const int32_t capacity = sizeof list->ids / sizeof list->ids[0];
  for (int32_t i = 0; i < count && i < capacity &&
                     static_cast<uint32_t>(i) < size;
       ++i) {
    const uint8_t port = list->ids[i].bytes[2];
    out[i] = port < kPorts ? map[port] : 0;
  }
  return 0;
}

int r300_get_drive_list(const KQ_R300BackendState* be, uint32_t lo,
                        uint32_t hi, KQ_ObjectIdList* out) {
  return ListPorts(be, lo, hi, drive_present, make_drive_id, out);
}

int r300_get_port_list(const KQ_R300BackendState* be, uint32_t lo,
                       uint32_t hi, KQ_ObjectIdList* out) {
  return ListPorts(be, lo, hi, port_index_exists, make_port_id, out);
}
