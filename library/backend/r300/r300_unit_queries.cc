#include "library/backend/r300/r300_unit_queries.h"

#include <cstring>

#include "library/os/object_id.h"
#include "library/backend/r300/param_access.h"
#include "library/backend/r300/r300_unit_status.h"
#include "library/backend/r300/r300_unit_tree.h"
#include "library/backend/r300/unit_config.h"
#include "library/backend/r300/unit_walk.h"
#include "library/messages/last_error.h"
#include "library/os/byte_order.h"
#include "library/os/driver_transport.h"
#include "library/os/expected_size_table.h"
#include "library/os/library_context.h"

namespace {

constexpr uint32_t kPorts = 128;
constexpr uint32_t kCompatSize = 128;

// The port's byte of the 128-byte port map; false when unreadable.
bool PortByte(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
              uint32_t port, uint8_t* out) {
  if (port >= kPorts) return false;
  KQ_ObjectId c = controller_of(KQ_ObjectId::FromWords(lo, hi));
  uint8_t map[kPorts] = {};
  if (get_param(be, c.lo(), c.hi(), map, sizeof map, kTableDrives, 3,
                expected_size(KQ_SizeTableUser::kR300, kTableDrives, 3)) !=
      0) {
    return false;
  }
  *out = map[port];
  return true;
}

// Whether an index lies below a count the controller reports.
int IndexBelowCount(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                    uint32_t table, uint32_t param, uint32_t index) {
  KQ_ObjectId c = controller_of(KQ_ObjectId::FromWords(lo, hi));
  uint8_t value[4] = {};
  if (get_param(be, c.lo(), c.hi(), value, sizeof value, table, param,
                expected_size(KQ_SizeTableUser::kR300, table, param)) != 0) {
    return 0;
  }
  const uint32_t count = load_le32(value);
  // A controller without ports has no port 0 either.
  return index < count ? 1 : 0;
}

bool TreeType(uint32_t type) {
  switch (type) {
    case 0: case 1: case 2: case 5: case 7: case 11: case 13: case 15:
    case 32:
      return true;
    default:
      return false;
  }
}

bool HasTask(uint8_t status) {
  return status == kStatusVerifying || status == kStatusInitializing ||
         status == kStatusRebuilding;
}

// The node the ID names; a node at the end of the list is `code`.
int ReadNode(const KQ_R300BackendState* be, const KQ_ObjectId& id,
             KQ_UnitConfig* config, const KQ_UnitDescriptor** node,
             uint32_t code) {
  if (read_unit_config(be, id.lo(), id.hi(), config) != 0) return -1;
  if (find_unit_descriptor(id.lo(), id.hi(), config, node) != 0) return -1;
  if ((*node)->configType == kConfigEnd) return record_library_error(code);
  return 0;
}

int TaskOfRaid6Drive(const KQ_R300BackendState* be, const KQ_ObjectId& id,
                     uint8_t* out, bool* handled) {
  *handled = false;
  KQ_ObjectId parent_ref;
  if (!parent_id(id, &parent_ref)) return 0;
  KQ_UnitConfig config;
  const KQ_UnitDescriptor* parent = nullptr;
  if (read_unit_config(be, parent_ref.lo(), parent_ref.hi(), &config) != 0 ||
      find_unit_descriptor(parent_ref.lo(), parent_ref.hi(), &config,
                           &parent) != 0) {
    return -1;
  }
  if (parent->configType != kConfigRaid6) return 0;
  *handled = true;
  const KQ_UnitDescriptor* d = raid6_rebuild_descriptor(&config, parent, id.lo(), id.hi());
  if (d == nullptr) return record_library_error(0x11);
  *out = (d->progress & 0x8000) != 0 ? 1 : 0;
  return 0;
}

}  // namespace

int drive_present(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                  uint32_t port) {
  uint8_t status = 0;
  if (!PortByte(be, lo, hi, port, &status)) return 0;
  return status & 0x80;
}

int drive_status_nonzero(const KQ_R300BackendState* be, uint32_t lo,
                         uint32_t hi, uint32_t port) {
  uint8_t status = 0;
  if (!PortByte(be, lo, hi, port, &status)) return 0;
  return status != 0 ? 1 : 0;
}

int port_index_exists(const KQ_R300BackendState* be, uint32_t lo,
                      uint32_t hi, uint32_t index) {
  return IndexBelowCount(be, lo, hi, kTableSettings, 3, index);
}

int phy_index_exists(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                     uint32_t index) {
  return IndexBelowCount(be, lo, hi, kTablePhys, 2, index);
}

int read_driver_compat_info(const KQ_R300BackendState* /*be*/, uint32_t lo,
                            uint32_t hi, uint8_t* out) {
  KQ_LibraryContext* context = library_context();
  int fd = -1;
  if (open_controller(context, lo, hi, &fd) != 0) return -1;
  KQ_IoctlHeader header = {};
  header.control_code = kCtlCompatInfo;
  KQ_FirmwareCommand command = {};
  uint8_t data[kCompatSize] = {};
  const int result =
      send_r3xx_command(context, fd, &header, &command, data, sizeof data);
  close_controller(context, fd);
  if (result != 0) return -1;
  std::memcpy(out, data, sizeof data);
  return 0;
}

int r300_get_unit_initialized(const KQ_R300BackendState* be, uint32_t lo,
                              uint32_t hi, uint8_t* out) {
  const KQ_ObjectId id = KQ_ObjectId::FromWords(lo, hi);
  uint32_t type = 0;
  if (r300_get_unit_type(be, lo, hi, &type) != 0) return -1;
  if (TreeType(type)) {
    KQ_UnitConfig config;
    const KQ_UnitDescriptor* node = nullptr;
    if (ReadNode(be, id, &config, &node, 0x4C) != 0) return -1;
    *out = (node->flags & 0x80) != 0 ? 1 : 0;
    return 0;
  }
  if (type == 6 || type == 8) {
    KQ_ObjectIdList subs;
    r300_get_subunit_list(be, lo, hi, &subs);
    uint8_t answer = 1;
    for (int32_t i = 0; i < subs.count && answer == 1; ++i) {
      const KQ_ObjectId& sub = subs.ids[i];
      uint8_t status = 0;
      if (r300_get_unit_status(be, sub.lo(), sub.hi(), &status) != 0 ||
          r300_get_unit_initialized(be, sub.lo(), sub.hi(), &answer) != 0) {
        return -1;
      }
    }
    *out = answer;
    return 0;
  }
  return record_library_error(0x4D);
}

int r300_get_unit_task_running(const KQ_R300BackendState* be, uint32_t lo,
                               uint32_t hi, uint8_t* out) {
  const KQ_ObjectId id = KQ_ObjectId::FromWords(lo, hi);
  if (id.bytes[0] == kKindRaid6Parity) {
    KQ_UnitConfig config;
    const KQ_UnitDescriptor* element = nullptr;
    if (read_unit_config(be, lo, hi, &config) != 0 ||
        find_unit_element(lo, hi, &config, &element) != 0) {
      return -1;
    }
    if (element->configType == kConfigEnd) return record_library_error(0x4E);
    *out = (element->progress & 0x8000) != 0 ? 1 : 0;
    return 0;
  }
  uint32_t type = 0;
  if (r300_get_unit_type(be, lo, hi, &type) != 0) return -1;
  if (TreeType(type)) {
    KQ_UnitConfig config;
    const KQ_UnitDescriptor* node = nullptr;
    if (ReadNode(be, id, &config, &node, 0x4E) != 0) return -1;
    *out = (node->progress & 0x8000) != 0 ? 1 : 0;
    return 0;
  }
  if (type == 6 || type == 8) {
    KQ_ObjectIdList subs;
    r300_get_subunit_list(be, lo, hi, &subs);
    uint8_t answer = 0;
    for (int32_t i = 0; i < subs.count && answer == 0; ++i) {
      const KQ_ObjectId& sub = subs.ids[i];
      uint8_t status = 0;
      if (r300_get_unit_status(be, sub.lo(), sub.hi(), &status) != 0) {
        return -1;
      }
      if (HasTask(status) &&
          r300_get_unit_task_running(be, sub.lo(), sub.hi(), &answer) != 0) {
        return -1;
      }
    }
    *out = answer;
    return 0;
  }
  if (type == kConfigDrive && id_depth(id) > 1) {
    bool handled = false;
    const int result = TaskOfRaid6Drive(be, id, out, &handled);
    if (result != 0 || handled) return result;
  }
  return record_library_error(0x4F);
}
