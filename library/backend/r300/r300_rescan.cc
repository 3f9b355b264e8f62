#include "library/backend/r300/r300_rescan.h"

#include "library/backend/r300/r300_drive_attributes.h"
#include "library/backend/r300/r300_drive_maintenance.h"
#include "library/backend/r300/r300_unit_commands.h"
#include "library/backend/r300/r300_unit_maintenance.h"
#include "library/backend/r300/r300_unit_params.h"
#include "library/backend/r300/r300_unit_settings.h"
#include "library/backend/r300/r300_unit_tree.h"
#include "library/backend/r300/unit_config.h"
#include "library/messages/last_error.h"
#include "library/os/id_codec.h"
#include "library/os/library_context.h"
#include "library/os/os_notify.h"

namespace {

constexpr uint8_t kPresent = 0x80;
constexpr uint8_t kCarriesUnit = 0x01;
constexpr uint32_t kTypeCbod = 12;

void SetPort(uint8_t* map, uint8_t port) {
  map[port / 8] = static_cast<uint8_t>(map[port / 8] | (1u << (port % 8)));
}

bool Listed(const KQ_ObjectIdList& list, const KQ_ObjectId& id) {
  for (int32_t i = 0; i < list.count && i < 128; ++i) {
    if (list.ids[i].lo() == id.lo() && list.ids[i].hi() == id.hi()) return true;
  }
  return false;
}

bool PortListed(const KQ_ObjectIdList& drives, uint8_t port) {
  for (int32_t i = 0; i < drives.count && i < 128; ++i) {
    if (drives.ids[i].bytes[2] == port) return true;
  }
  return false;
}

int32_t Count(const KQ_ObjectIdList& list) {
  return list.count < 0 ? 0 : (list.count > 128 ? 128 : list.count);
}

// Units whose drives are all gone: the firmware keeps them with none of
// the bits 0x80, 0x02, 0x01 of their flag byte set.
bool Orphaned(uint8_t flags) { return flags != 0 && (flags & 0x83) == 0; }

}  // namespace

int r300_import_units(const KQ_R300BackendState* be, const KQ_ObjectIdList* drives,
                      uint8_t notify, KQ_ObjectIdList* out) {
  if (drives == nullptr || drives->count <= 0) return record_library_error(0x24);
  const int32_t n = Count(*drives);
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = i + 1; j < n; ++j) {
      if (drives->ids[i].bytes[2] == drives->ids[j].bytes[2]) return record_library_error(0x41);
    }
  }
  const KQ_ObjectId c = controller_of(drives->ids[0]);
  KQ_ObjectIdList before;
  reset_id_list(&before);
  if (r300_get_unit_list(be, c.lo(), c.hi(), &before) != 0) return -1;
  uint8_t map[32] = {};
  for (int32_t i = 0; i < n; ++i) {
    uint8_t status = 0;
    KQ_ObjectId holder = KQ_ObjectId::Empty();
    if (r300_get_drive_status(be, drives->ids[i].lo(), drives->ids[i].hi(), &status) != 0 ||
        r300_get_drive_unit_id(be, drives->ids[i].lo(), drives->ids[i].hi(), &holder) != 0) {
      return -1;
    }
    SetPort(map, drives->ids[i].bytes[2]);
  }
  if (r300_send_port_map_command(be, c.lo(), c.hi(), kOpImportUnits, 0, map) != 0) return -1;
  KQ_ObjectIdList after;
  reset_id_list(&after);
  if (r300_get_unit_list(be, c.lo(), c.hi(), &after) != 0) return -1;
  reset_id_list(out);
  for (int32_t i = 0; i < Count(after); ++i) {
    const KQ_ObjectId& unit = after.ids[i];
    uint32_t type = 0;
    if (Listed(before, unit) || r300_get_unit_type(be, unit.lo(), unit.hi(), &type) != 0 ||
        type == kTypeCbod) {
      continue;
    }
    append_id(out, unit);
    uint8_t flags = 0;
    if (notify != 0 && r300_get_unit_flags(be, unit.lo(), unit.hi(), &flags) == 0 &&
        (flags & 0x01) != 0) {
      notify_os_unit_change(library_context(), c.lo(), c.hi(), unit.lo(), unit.hi(),
                            kOsUnitAdded);
    }
  }
  return 0;
}

int r300_rescan_present_drives(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi) {
  KQ_ObjectIdList drives;
  reset_id_list(&drives);
  if (r300_get_drive_list(be, lo, hi, &drives) != 0) return -1;
  uint8_t map[32] = {};
  for (int32_t i = 0; i < Count(drives); ++i) {
    if (drives.ids[i].bytes[2] < 128) SetPort(map, drives.ids[i].bytes[2]);
  }
  return r300_send_port_map_command(be, lo, hi, kOpScanPorts, 0, map);
}

int r300_rescan_controller(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                           uint8_t notify, KQ_ObjectIdList* units, KQ_ObjectIdList* drives) {
  reset_id_list(units);
  reset_id_list(drives);
  r300_rescan_present_drives(be, lo, hi);
  KQ_ObjectIdList unit_list, port_list;
  reset_id_list(&unit_list);
  reset_id_list(&port_list);
  r300_get_unit_list(be, lo, hi, &unit_list);
  r300_get_port_list(be, lo, hi, &port_list);

  // Units left without their drives go. The operating system is told as
  // for any deletion; a unit it cannot be told of stays.
  for (int32_t i = 0; i < Count(unit_list); ++i) {
    const KQ_ObjectId& unit = unit_list.ids[i];
    uint8_t flags = 0;
    KQ_ObjectIdList members;
    reset_id_list(&members);
    if (r300_get_unit_flags(be, unit.lo(), unit.hi(), &flags) != 0 ||
        r300_get_unit_drive_list(be, unit.lo(), unit.hi(), &members) != 0 || !Orphaned(flags)) {
      continue;
    }
    if (r300_delete_unit(be, unit.lo(), unit.hi(), notify, 0) != 0) continue;
    for (int32_t m = 0; m < Count(members); ++m) {
      if (members.ids[m].bytes[2] != 0xFF) {
        r300_remove_drive(be, members.ids[m].lo(), members.ids[m].hi());
      }
    }
  }

  KQ_ObjectIdList candidates;
  reset_id_list(&candidates);
  for (int32_t i = 0; i < Count(port_list); ++i) {
    const KQ_ObjectId& port = port_list.ids[i];
    KQ_ObjectId drive = KQ_ObjectId::Empty();
    if (make_drive_id(port.bytes[1], port.bytes[2], &drive) != 0) continue;
    uint8_t status = 0;
    if (r300_get_drive_status(be, drive.lo(), drive.hi(), &status) != 0) continue;
    if (status & kPresent) {
      uint8_t flags = 0;
      KQ_ObjectId holder = KQ_ObjectId::Empty();
      if (r300_get_drive_flags(be, drive.lo(), drive.hi(), &flags) == 0 &&
          (flags & kCarriesUnit) != 0 &&
          r300_get_drive_unit_id(be, drive.lo(), drive.hi(), &holder) == 0 &&
          holder.bytes[4] == 0xFF) {
        append_id(&candidates, drive);
      }
      continue;
    }
    KQ_ObjectId added = KQ_ObjectId::Empty();
    if (r300_add_drive(be, port.lo(), port.hi(), &added) == 0 &&
        r300_get_drive_status(be, drive.lo(), drive.hi(), &status) == 0 && (status & kPresent)) {
      append_id(&candidates, drive);
    }
  }
  if (candidates.count == 0) return 0;

  if (r300_import_units(be, &candidates, notify, units) != 0) return -1;
  KQ_ObjectIdList taken;
  reset_id_list(&taken);
  for (int32_t i = 0; i < Count(*units); ++i) {
    KQ_ObjectIdList members;
    reset_id_list(&members);
    if (r300_get_unit_drive_list(be, units->ids[i].lo(), units->ids[i].hi(), &members) != 0) {
      continue;
    }
    for (int32_t m = 0; m < Count(members); ++m) append_id(&taken, members.ids[m]);
  }
  for (int32_t i = 0; i < Count(candidates); ++i) {
    if (!PortListed(taken, candidates.ids[i].bytes[2])) append_id(drives, candidates.ids[i]);
  }
  return 0;
}
