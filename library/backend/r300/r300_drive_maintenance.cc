#include "library/backend/r300/r300_drive_maintenance.h"

#include "library/backend/r300/r300_drive_attributes.h"
#include "library/backend/r300/r300_unit_commands.h"
#include "library/backend/r300/r300_unit_maintenance.h"
#include "library/backend/r300/r300_unit_params.h"
#include "library/backend/r300/r300_unit_settings.h"
#include "library/backend/r300/r300_unit_status.h"
#include "library/backend/r300/r300_unit_tree.h"
#include "library/backend/r300/unit_config.h"
#include "library/messages/last_error.h"
#include "library/os/id_codec.h"

namespace {

bool Present(uint8_t status) { return (status & 0x80) != 0; }

bool Steady(uint8_t status) {
  return status == kStatusOk || status == kStatusInitializing ||
         status == kStatusVerifying;
}

int SendRemove(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi) {
  const KQ_ObjectId drive = KQ_ObjectId::FromWords(lo, hi);
  const KQ_ObjectId c = controller_of(drive);
  return r300_send_unit_command(be, c.lo(), c.hi(), kOpRemoveDrive, 0, 0,
                                drive.bytes[2], false);
}

// Whether a member of a redundant parent may leave it.
int CheckMember(const KQ_R300BackendState* be, const KQ_ObjectId& node) {
  uint32_t own = 0;
  if (r300_get_unit_type(be, node.lo(), node.hi(), &own) != 0) return -1;
  if (own != kConfigDrive && own != 14) return record_library_error(0x2F);
  KQ_ObjectId parent;
  if (!parent_id(node, &parent)) return record_library_error(0x2F);
  uint32_t type = 0;
  if (r300_get_unit_type(be, parent.lo(), parent.hi(), &type) != 0) return -1;
  if (type != 1 && type != 2 && type != 5 && type != kConfigRaid6) {
    return record_library_error(0x30);
  }
  uint8_t drive_status = 0;
  if (r300_get_unit_status(be, node.lo(), node.hi(), &drive_status) != 0) return -1;
  if (type == kConfigRaid6) {
    KQ_Raid6RebuildInfo info;
    if (r300_get_unit_raid6_status(be, parent.lo(), parent.hi(), &info) != 0) return -1;
    if (!Steady(info.unit_status) && !Steady(info.extra_status) &&
        drive_status == kStatusOk) {
      return record_library_error(0x30);
    }
    return 0;
  }
  uint8_t parent_status = 0;
  if (r300_get_unit_status(be, parent.lo(), parent.hi(), &parent_status) != 0) return -1;
  if (parent_status == kStatusRecovery) return record_library_error(0x55);
  if (!Steady(parent_status)) {
    if (drive_status == kStatusVerifying) return record_library_error(0x38);
    if (drive_status == kStatusOk) return record_library_error(0x30);
  }
  return 0;
}

}  // namespace

int r300_remove_drive(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi) {
  uint8_t status = 0;
  if (r300_get_drive_status(be, lo, hi, &status) != 0) return -1;
  if (!Present(status)) return record_library_error(0x2E);
  KQ_ObjectId node = KQ_ObjectId::Empty();
  if (r300_get_drive_unit_id(be, lo, hi, &node) != 0) return -1;
  if (node.bytes[4] == 0xFF) return SendRemove(be, lo, hi);
  if (id_depth(node) <= 1) {
    uint32_t type = 0;
    if (r300_get_unit_type(be, node.lo(), node.hi(), &type) != 0) return -1;
    if (type != 12 && type != 13 && type != 14) return record_library_error(0x14);
    if (r300_delete_unit_command(be, node.lo(), node.hi(), 0) != 0) return -1;
    return SendRemove(be, lo, hi);
  }
  if (CheckMember(be, node) != 0) return -1;
  return SendRemove(be, lo, hi);
}

int r300_add_drive(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                   KQ_ObjectId* out) {
  uint8_t status = 0;
  if (r300_get_drive_status(be, lo, hi, &status) != 0) return -1;
  if (Present(status)) return record_library_error(0x17);
  const KQ_ObjectId port = KQ_ObjectId::FromWords(lo, hi);
  uint8_t map[32] = {};
  map[port.bytes[2] / 8] = static_cast<uint8_t>(1u << (port.bytes[2] % 8));
  const KQ_ObjectId c = controller_of(port);
  if (r300_send_port_map_command(be, c.lo(), c.hi(), kOpScanPorts, 0, map) != 0) {
    return -1;
  }
  if (r300_get_drive_status(be, lo, hi, &status) == 0 && Present(status)) {
    return make_drive_id(port.bytes[1], port.bytes[2], out);
  }
  return 0;
}
