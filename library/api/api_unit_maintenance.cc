#include "library/api/api_unit_maintenance.h"

#include "library/api/api_unit_durasafe.h"
#include "library/api/object_id_codec.h"
#include "library/dispatch/dispatch_drive_maintenance.h"
#include "library/dispatch/dispatch_enclosures.h"
#include "library/dispatch/dispatch_unit_maintenance.h"
#include "library/dispatch/dispatch_unit_settings.h"
#include "library/dispatch/family_dispatch.h"
#include "library/messages/last_error.h"
#include "library/os/library_context.h"

namespace {

bool IsUnit(uint32_t lo) { return check_kind(lo, KQ_KindCheck::kUnit); }

constexpr uint32_t kUnitIsRebuilding = 0x32;

}  // namespace

int enable_unit_write_cache(uint32_t id_lo, uint32_t id_hi) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_set_unit_write_cache(library_context(), id_lo, id_hi, true);
}

int disable_unit_write_cache(uint32_t id_lo, uint32_t id_hi) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_set_unit_write_cache(library_context(), id_lo, id_hi, false);
}

int enable_unit_auto_verify(uint32_t id_lo, uint32_t id_hi) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_set_unit_auto_verify(library_context(), id_lo, id_hi, 1);
}

int disable_unit_auto_verify(uint32_t id_lo, uint32_t id_hi) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_set_unit_auto_verify(library_context(), id_lo, id_hi, 0);
}

int enable_unit_ignore_ecc(uint32_t id_lo, uint32_t id_hi) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_set_unit_ignore_ecc(library_context(), id_lo, id_hi, 1);
}

int disable_unit_ignore_ecc(uint32_t id_lo, uint32_t id_hi) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_set_unit_ignore_ecc(library_context(), id_lo, id_hi, 0);
}

int set_unit_name(uint32_t id_lo, uint32_t id_hi, const char* name) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_set_unit_name(library_context(), id_lo, id_hi, name);
}

int set_unit_durasafe_mode(uint32_t id_lo, uint32_t id_hi, uint8_t mode) {
  if (!IsUnit(id_lo)) return -1;
  switch (mode) {
    case 0: return set_unit_durasafe_protect(id_lo, id_hi);
    case 1: return set_unit_durasafe_balance(id_lo, id_hi);
    case 2: return set_unit_durasafe_perform(id_lo, id_hi);
    default: return 0;
  }
}

// Lights the slots of every drive of the unit (families 6 and 8).
int set_unit_identify(uint32_t id_lo, uint32_t id_hi, uint8_t on) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_set_unit_identify(library_context(), id_lo, id_hi, on);
}

int flush_unit_write_cache(uint32_t id_lo, uint32_t id_hi) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_flush_unit_write_cache(library_context(), id_lo, id_hi);
}

int start_unit_verify(uint32_t id_lo, uint32_t id_hi) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_verify_unit(library_context(), id_lo, id_hi, 0);
}

int stop_unit_verify(uint32_t id_lo, uint32_t id_hi) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_verify_unit(library_context(), id_lo, id_hi, 1);
}

int pause_unit_rebuild(uint32_t id_lo, uint32_t id_hi) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_pause_unit_rebuild(library_context(), id_lo, id_hi);
}

int resume_unit_rebuild(uint32_t id_lo, uint32_t id_hi) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_resume_unit_rebuild(library_context(), id_lo, id_hi);
}

int rebuild_unit(uint32_t id_lo, uint32_t id_hi, const KQ_ObjectIdList* drives,
                 uint8_t ignore_ecc) {
  if (!IsUnit(id_lo)) return -1;
  if (drives == nullptr || drives->count <= 0) return -1;
  KQ_LibraryContext* context = library_context();
  KQ_ObjectIdList one, done;
  reset_id_list(&one);
  reset_id_list(&done);
  const int32_t count = drives->count < 128 ? drives->count : 128;
  for (int32_t i = 0; i < count; ++i) {
    one.ids[0] = drives->ids[i];
    one.count = 1;
    if (dispatch_rebuild_unit_onto(context, id_lo, id_hi, &one, ignore_ecc) == 0) {
      append_id(&done, drives->ids[i]);
      continue;
    }
    // A unit that took the first drives and now rebuilds is a success.
    const KQ_LastError& record = last_error();
    if ((record.flags & kErrLibrary) && record.library_code == kUnitIsRebuilding &&
        done.count > 0) {
      return 0;
    }
    // Give the drives already taken back as free drives.
    KQ_LastError saved;
    get_last_error(&saved);
    for (int32_t d = 0; d < done.count; ++d) {
      KQ_ObjectId added = KQ_ObjectId::Empty();
      dispatch_remove_drive(context, done.ids[d].lo(), done.ids[d].hi());
      dispatch_add_drive(context, done.ids[d].lo(), done.ids[d].hi(), &added);
    }
    restore_last_error(saved);
    return -1;
  }
  return 0;
}

int delete_unit(uint32_t id_lo, uint32_t id_hi, uint8_t notify) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_delete_unit(library_context(), id_lo, id_hi, notify);
}

int export_unit(uint32_t id_lo, uint32_t id_hi, uint8_t notify) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_export_unit(library_context(), id_lo, id_hi, notify);
}

int remove_unit(uint32_t id_lo, uint32_t id_hi, uint8_t notify) {
  if (!IsUnit(id_lo)) return -1;
  KQ_LibraryContext* context = library_context();
  KQ_ObjectIdList drives;
  reset_id_list(&drives);
  if (dispatch_get_unit_drive_list(context, id_lo, id_hi, &drives) != 0) return -1;
  if (dispatch_export_unit(context, id_lo, id_hi, notify) != 0) return -1;
  int result = 0;
  const int32_t count = drives.count < 128 ? drives.count : 128;
  for (int32_t i = 0; i < count; ++i) {
    uint8_t controller = 0, port = 0;
    if (decode_drive_id(drives.ids[i].lo(), drives.ids[i].hi(), &controller, &port) != 0) {
      return -1;
    }
    if (port == 0xFF) continue;
    if (dispatch_remove_drive(context, drives.ids[i].lo(), drives.ids[i].hi()) != 0) result = -1;
  }
  return result;
}

int start_controller_media_scan(uint32_t id_lo, uint32_t id_hi) {
  if (!check_kind(id_lo, KQ_KindCheck::kController)) return -1;
  return dispatch_set_controller_media_scan(library_context(), id_lo, id_hi, 1);
}

int stop_controller_media_scan(uint32_t id_lo, uint32_t id_hi) {
  if (!check_kind(id_lo, KQ_KindCheck::kController)) return -1;
  return dispatch_set_controller_media_scan(library_context(), id_lo, id_hi, 0);
}

int commit_controller(uint32_t id_lo, uint32_t id_hi) {
  if (!check_kind(id_lo, KQ_KindCheck::kController)) return -1;
  return dispatch_commit_controller(library_context(), id_lo, id_hi);
}

int import_units(const KQ_ObjectIdList* drives, uint8_t notify, KQ_ObjectIdList* out) {
  if (drives == nullptr || drives->count <= 0) return record_library_error(0x24);
  if (out == nullptr) return record_library_error(0x07);
  return dispatch_import_units(library_context(), drives, notify, out);
}

int rescan_controller(uint32_t id_lo, uint32_t id_hi, uint8_t notify, KQ_ObjectIdList* units,
                      KQ_ObjectIdList* drives) {
  if (!check_kind(id_lo, KQ_KindCheck::kController)) return -1;
  if (units == nullptr || drives == nullptr) return record_library_error(0x07);
  return dispatch_rescan_controller(library_context(), id_lo, id_hi, notify, units, drives);
}

