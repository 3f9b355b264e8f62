#include "library/backend/r100/r100_drives.h"

#include <cstring>

#include "library/backend/r100/r100_command.h"
#include "library/backend/r100/r100_controller.h"
#include "library/backend/r100/r100_id_words.h"
#include "library/backend/r100/r100_units.h"
#include "library/messages/last_error.h"
#include "library/os/byte_order.h"
#include "library/os/id_codec.h"
#include "library/os/trim_whitespace.h"

namespace {

using r100::IdBytes;

const uint32_t kDriveSummaryTable = 2;
const uint32_t kDriveTableBase = 0x200;
const uint32_t kPorts = 16;

int Fail(uint32_t code) { return record_library_error(code); }

int ReadStatusMap(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t* map16) {
  std::memset(map16, 0, kPorts);
  return r100_get_param(be, lo, hi, kDriveSummaryTable, 3, kPorts, map16, 0);
}

bool Holds(uint8_t status) { return status != 0 && status != 1; }

int GetText(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint32_t param, uint32_t size,
            char* out, uint32_t width) {
  std::memset(out, 0, width);
  IdBytes id(lo, hi);
  int rc = r100_get_param(be, lo, hi, kDriveTableBase + id.port(), param, size, out, 0);
  trim_whitespace(out);
  return rc;
}

void AppendDrive(KQ_ObjectIdList* list, uint8_t controller, uint8_t port) {
  KQ_ObjectId did;
  if (make_drive_id(controller, port, &did) == 0) append_id(list, did);
}

// Depth-2 or depth-3 ID under a unit.
void UnitPartId(const IdBytes& unit_id, uint32_t unit, uint32_t first, uint32_t second,
                KQ_ObjectId* out) {
  make_unit_id(unit_id.controller(), 0xFF, unit, first, second, out);
}

}  // namespace

int r100_get_drive_status(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t* out) {
  IdBytes id(lo, hi);
  if (id.port() == 0xFF) {
    *out = 0;
    return 0;
  }
  // The map has one byte for each of the 16 ports.
  if (id.port() >= kPorts) return Fail(0x0A);
  uint8_t map[kPorts];
  if (ReadStatusMap(be, lo, hi, map) != 0) return -1;
  *out = map[id.port()];
  return 0;
}

int r100_is_drive_present(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint32_t port) {
  IdBytes id(lo, hi);
  id.id.bytes[0] = 3;
  id.id.bytes[2] = static_cast<uint8_t>(port);
  uint8_t status = 0;
  if (r100_get_drive_status(be, id.lo(), id.hi(), &status) != 0) return -1;
  return Holds(status) ? 1 : 0;
}

int r100_get_drive_list(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                        KQ_ObjectIdList* out) {
  // One read serves all ports; when it fails the list fails, rather than
  // listing every port as holding a drive.
  uint8_t map[kPorts];
  if (ReadStatusMap(be, lo, hi, map) != 0) return -1;
  IdBytes id(lo, hi);
  KQ_ObjectIdList list;
  reset_id_list(&list);
  for (uint32_t port = 0; port < kPorts; ++port)
    if (Holds(map[port])) AppendDrive(&list, id.controller(), static_cast<uint8_t>(port));
  *out = list;
  return 0;
}

int r100_get_port_list(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                       KQ_ObjectIdList* out) {
  uint32_t ports = 0;
  if (r100_get_controller_port_count(be, lo, hi, &ports) != 0) return -1;
  if (ports > kPorts) ports = kPorts;
  IdBytes id(lo, hi);
  KQ_ObjectIdList list;
  reset_id_list(&list);
  for (uint32_t port = 0; port < ports; ++port) {
    KQ_ObjectId pid;
    if (make_port_id(id.controller(), static_cast<uint8_t>(port), &pid) == 0) append_id(&list, pid);
  }
  *out = list;
  return 0;
}

int r100_get_drive_capacity(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                            uint64_t* out) {
  IdBytes id(lo, hi);
  uint8_t b[4] = {};
  if (r100_get_param(be, lo, hi, kDriveTableBase + id.port(), 2, 4, b, 0) != 0) return -1;
  *out = load_le32(b);
  return 0;
}

int r100_get_drive_model(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, char* out) {
  return GetText(be, lo, hi, 3, 40, out, 64);
}

int r100_get_drive_serial_number(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                 char* out) {
  return GetText(be, lo, hi, 4, 20, out, 32);
}

int r100_get_drive_firmware_version(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                    char* out) {
  return GetText(be, lo, hi, 14, 8, out, 32);
}

int r100_get_drive_unit_id(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                           KQ_ObjectId* out) {
  IdBytes id(lo, hi);
  uint8_t port = id.port();
  int present = r100_is_drive_present(be, lo, hi, port);
  if (present < 0) return -1;
  if (present == 0) return Fail(0x3E);
  uint8_t unit = 0xFF;
  if (r100_get_param(be, lo, hi, kDriveTableBase + port, 11, 1, &unit, 0) != 0) return -1;
  if (unit == 0xFF) {
    KQ_ObjectId none = KQ_ObjectId::Empty();
    none.bytes[0] = kKindUnit;
    *out = none;
    return 0;
  }
  IdBytes top(0, 0);
  if (make_unit_id(id.controller(), 0xFF, unit, 0xFF, 0xFF, &top.id) != 0) return -1;
  uint8_t desc[kR100DescriptorSize] = {};
  if (r100_read_unit_descriptor(be, top.lo(), top.hi(), desc) != 0) return -1;
  uint8_t type = desc[1];
  if (type == 15 || type == 12 || type == 13) {
    *out = top.id;
    return 0;
  }
  if (type == 0 || type == 1 || type == 2 || type == 5) {
    uint32_t members = desc[0] < 41 ? desc[0] : 41;
    for (uint32_t m = 0; m < members; ++m) {
      if (desc[12 + 12 * m + 2] != port) continue;
      UnitPartId(id, unit, m, 0xFF, out);
      return 0;
    }
    return Fail(0x12);
  }
  if (type == 6) {
    uint32_t subs = desc[0] < 13 ? desc[0] : 13;
    for (uint32_t s = 0; s < subs; ++s) {
      const uint8_t* block = desc + 24 + 36 * s;
      uint32_t members = block[0] < 2 ? block[0] : 2;
      for (uint32_t n = 0; n < members; ++n) {
        if (block[12 + 12 * n + 2] != port) continue;
        UnitPartId(id, unit, s, n, out);
        return 0;
      }
    }
    return Fail(0x12);
  }
  // A unit type the descriptor cannot place the drive in.
  return Fail(0x12);
}

int r100_get_unit_drive_list(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                             KQ_ObjectIdList* out) {
  IdBytes id(lo, hi);
  int present = r100_unit_presence(be, lo, hi, id.unit());
  if (present < 0) return -1;
  if (present == 0) return Fail(0x3D);
  uint8_t desc[kR100DescriptorSize] = {};
  if (r100_read_unit_descriptor(be, lo, hi, desc) != 0) return -1;
  KQ_ObjectIdList list;
  reset_id_list(&list);
  uint8_t type = desc[1];
  if (type == 15 || type == 12 || type == 13 || type == 14) {
    AppendDrive(&list, id.controller(), desc[2]);
  } else if (type == 0 || type == 1 || type == 2 || type == 5) {
    uint32_t members = desc[0] < 41 ? desc[0] : 41;
    for (uint32_t m = 0; m < members; ++m)
      AppendDrive(&list, id.controller(), desc[12 + 12 * m + 2]);
  } else if (type == 6) {
    uint32_t subs = desc[0] < 13 ? desc[0] : 13;
    for (uint32_t s = 0; s < subs; ++s) {
      const uint8_t* block = desc + 24 + 36 * s;
      uint32_t members = block[0] < 2 ? block[0] : 2;
      for (uint32_t n = 0; n < members; ++n)
        AppendDrive(&list, id.controller(), block[12 + 12 * n + 2]);
    }
  } else {
    return Fail(0x13);
  }
  *out = list;
  return 0;
}
