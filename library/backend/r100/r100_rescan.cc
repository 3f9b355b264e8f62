#include "library/backend/r100/r100_rescan.h"

#include "library/backend/r100/r100_command.h"
#include "library/backend/r100/r100_drive_maintenance.h"
#include "library/backend/r100/r100_drives.h"
#include "library/backend/r100/r100_units.h"
#include "library/messages/last_error.h"
#include "library/os/id_codec.h"
#include "library/os/library_context.h"
#include "library/os/os_notify.h"

namespace {

int Fail(uint32_t code) { return record_library_error(code); }

int32_t Count(const KQ_ObjectIdList& list) {
  return list.count < 0 ? 0 : (list.count > 128 ? 128 : list.count);
}

bool UnitListed(const KQ_ObjectIdList& list, uint8_t unit) {
  for (int32_t i = 0; i < Count(list); ++i)
    if (list.ids[i].bytes[4] == unit) return true;
  return false;
}

}  // namespace

int r100_import_units(const KQ_R100BackendState* be, const KQ_ObjectIdList* drives,
                      uint8_t notify, KQ_ObjectIdList* out) {
  if (drives == nullptr || drives->count <= 0) return Fail(0x24);
  const KQ_ObjectId& first = drives->ids[0];
  KQ_ObjectId controller = KQ_ObjectId::Empty();
  if (make_controller_id(first.bytes[1], &controller) != 0) return -1;
  KQ_ObjectIdList before;
  reset_id_list(&before);
  if (r100_get_unit_list(be, controller.lo(), controller.hi(), &before) != 0) return -1;
  const int32_t n = Count(*drives);
  for (int32_t i = 0; i < n; ++i) {
    const KQ_ObjectId& drive = drives->ids[i];
    if (drive.bytes[1] != first.bytes[1]) return Fail(0x26);
    for (int32_t j = 0; j < i; ++j) {
      if (drives->ids[j].bytes[2] == drive.bytes[2]) return Fail(0x41);
    }
    uint8_t status = 0;
    if (r100_get_drive_status(be, drive.lo(), drive.hi(), &status) != 0) return -1;
    if ((status & 0x80) == 0) return Fail(0x27);
    if ((status & 0x01) == 0) return Fail(0x28);
    KQ_ObjectId holder = KQ_ObjectId::Empty();
    if (r100_get_drive_unit_id(be, drive.lo(), drive.hi(), &holder) != 0) return -1;
    if (holder.bytes[4] != 0xFF) return Fail(0x29);
    if (drive.bytes[2] >= 32) return Fail(0x18);
    if (r100_send_import_ports(be, controller.lo(), controller.hi(), 1u << drive.bytes[2]) != 0) {
      return -1;
    }
  }
  KQ_ObjectIdList after;
  reset_id_list(&after);
  if (r100_get_unit_list(be, controller.lo(), controller.hi(), &after) != 0) return -1;
  reset_id_list(out);
  for (int32_t i = 0; i < Count(after); ++i) {
    const KQ_ObjectId& unit = after.ids[i];
    if (UnitListed(before, unit.bytes[4])) continue;
    append_id(out, unit);
    uint8_t flags = 0;
    if (notify != 0 && r100_get_unit_flags(be, unit.lo(), unit.hi(), &flags) == 0 &&
        (flags & 0x01) != 0) {
      notify_os_unit_change(library_context(), controller.lo(), controller.hi(), unit.lo(),
                            unit.hi(), kOsUnitAdded);
    }
  }
  return 0;
}

int r100_rescan_controller(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                           uint8_t notify, KQ_ObjectIdList* units, KQ_ObjectIdList* drives) {
  reset_id_list(units);
  reset_id_list(drives);
  KQ_ObjectIdList unit_list, port_list, found;
  reset_id_list(&unit_list);
  reset_id_list(&port_list);
  reset_id_list(&found);
  r100_get_unit_list(be, lo, hi, &unit_list);
  r100_get_port_list(be, lo, hi, &port_list);
  for (int32_t i = 0; i < Count(port_list); ++i) {
    const KQ_ObjectId& port = port_list.ids[i];
    uint8_t status = 0xFF;
    if (r100_get_drive_status(be, port.lo(), port.hi(), &status) != 0 || status != 0) continue;
    KQ_ObjectId drive = KQ_ObjectId::Empty();
    if (r100_add_drive(be, port.lo(), port.hi(), &drive) == 0 &&
        r100_get_drive_status(be, drive.lo(), drive.hi(), &status) == 0 && status == 0xFF) {
      append_id(&found, drive);
    }
  }
  KQ_ObjectIdList taken;
  reset_id_list(&taken);
  for (int32_t i = 0; i < Count(found); ++i) {
    KQ_ObjectIdList one, imported;
    reset_id_list(&one);
    append_id(&one, found.ids[i]);
    if (r100_import_units(be, &one, notify, &imported) != 0 || imported.count <= 0) continue;
    append_id(units, imported.ids[0]);
    KQ_ObjectIdList members;
    reset_id_list(&members);
    if (r100_get_unit_drive_list(be, imported.ids[0].lo(), imported.ids[0].hi(), &members) == 0) {
      for (int32_t m = 0; m < Count(members); ++m) append_id(&taken, members.ids[m]);
    }
  }
  for (int32_t i = 0; i < Count(found); ++i) {
    bool in_unit = false;
    for (int32_t m = 0; m < Count(taken); ++m)
      in_unit = in_unit || taken.ids[m].bytes[2] == found.ids[i].bytes[2];
    if (!in_unit) append_id(drives, found.ids[i]);
  }
  return 0;
}
