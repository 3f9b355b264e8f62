#include "library/api/api_units.h"

#include "library/dispatch/dispatch_units.h"
#include "library/dispatch/family_dispatch.h"
#include "library/messages/last_error.h"
#include "library/os/library_context.h"

namespace {

// A unit operation given another kind of ID fails before any request.
bool IsUnit(uint32_t lo) { return check_kind(lo, KQ_KindCheck::kUnit); }

// Status and progress also answer for a RAID-6 element.
bool IsUnitOrElement(uint32_t lo) {
  if (id_kind(lo) == kKindRaid6Parity) return true;
  return IsUnit(lo);
}

bool IsLun(uint32_t lo) {
  if (id_kind(lo) == kKindLun) return true;
  record_library_error(0x6C);
  return false;
}

}  // namespace

int get_unit_list(uint32_t id_lo, uint32_t id_hi, KQ_ObjectIdList* list) {
  if (!check_kind(id_lo, KQ_KindCheck::kController)) return -1;
  return dispatch_get_unit_list(library_context(), id_lo, id_hi, list);
}

int get_unit_flags(uint32_t id_lo, uint32_t id_hi, uint8_t* flags) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_get_unit_flags(library_context(), id_lo, id_hi, flags);
}

int get_unit_status(uint32_t id_lo, uint32_t id_hi, uint8_t* status) {
  if (!IsUnitOrElement(id_lo)) return -1;
  return dispatch_get_unit_status(library_context(), id_lo, id_hi, status);
}

int get_unit_percent_complete(uint32_t id_lo, uint32_t id_hi,
                              int32_t* percent) {
  if (!IsUnitOrElement(id_lo)) return -1;
  return dispatch_get_unit_percent_complete(library_context(), id_lo, id_hi,
                                            percent);
}

int get_unit_number(uint32_t id_lo, uint32_t id_hi, uint32_t* number) {
  if (!IsUnit(id_lo)) return -1;
  *number = id_hi & 0xFF;
  return 0;
}

int get_unit_type(uint32_t id_lo, uint32_t id_hi, uint32_t* type) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_get_unit_type(library_context(), id_lo, id_hi, type);
}

int get_unit_capacity(uint32_t id_lo, uint32_t id_hi, uint64_t* blocks) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_get_unit_capacity(library_context(), id_lo, id_hi, blocks);
}

int get_unit_write_cache(uint32_t id_lo, uint32_t id_hi, uint8_t* enabled) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_get_unit_write_cache(library_context(), id_lo, id_hi,
                                       enabled);
}

int get_subunit_list(uint32_t id_lo, uint32_t id_hi, KQ_ObjectIdList* list) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_get_subunit_list(library_context(), id_lo, id_hi, list);
}

int get_subunit_count(uint32_t id_lo, uint32_t id_hi, uint32_t* count) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_get_subunit_count(library_context(), id_lo, id_hi, count);
}

int get_unit_parity_list(uint32_t id_lo, uint32_t id_hi,
                         KQ_ObjectIdList* list) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_get_unit_parity_list(library_context(), id_lo, id_hi, list);
}

int get_unit_parity_count(uint32_t id_lo, uint32_t id_hi, uint32_t* count) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_get_unit_parity_count(library_context(), id_lo, id_hi,
                                        count);
}

int get_unit_lun_list(uint32_t id_lo, uint32_t id_hi, KQ_ObjectIdList* list) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_get_unit_lun_list(library_context(), id_lo, id_hi, list);
}

int get_lun_capacity(uint32_t id_lo, uint32_t id_hi, uint64_t* sectors) {
  if (!IsLun(id_lo)) return -1;
  return dispatch_get_lun_capacity(library_context(), id_lo, id_hi, sectors);
}

int get_lun_attribute(uint32_t id_lo, uint32_t id_hi, uint8_t* flags) {
  if (!IsLun(id_lo)) return -1;
  return dispatch_get_lun_attribute(library_context(), id_lo, id_hi, flags);
}

int get_unit_initialized(uint32_t id_lo, uint32_t id_hi, uint8_t* answer) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_get_unit_initialized(library_context(), id_lo, id_hi,
                                       answer);
}

int get_unit_task_running(uint32_t id_lo, uint32_t id_hi, uint8_t* answer) {
  if (!IsUnitOrElement(id_lo)) return -1;
  return dispatch_get_unit_task_running(library_context(), id_lo, id_hi,
                                        answer);
}

int get_unit_lun_count(uint32_t id_lo, uint32_t id_hi, uint32_t* count) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_get_unit_lun_count(library_context(), id_lo, id_hi, count);
}

int get_unit_queuing(uint32_t id_lo, uint32_t id_hi, uint8_t* enabled) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_get_unit_queuing(library_context(), id_lo, id_hi, enabled);
}

int enable_unit_queuing(uint32_t id_lo, uint32_t id_hi) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_set_unit_queuing(library_context(), id_lo, id_hi, 1);
}

int disable_unit_queuing(uint32_t id_lo, uint32_t id_hi) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_set_unit_queuing(library_context(), id_lo, id_hi, 0);
}

int get_unit_lun_count_checked(uint32_t id_lo, uint32_t id_hi, uint8_t* count) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_get_unit_lun_count_checked(library_context(), id_lo, id_hi, count);
}

int get_unit_member_drive_id(uint32_t id_lo, uint32_t id_hi, KQ_ObjectId* drive) {
  if (!IsUnitOrElement(id_lo)) return -1;
  return dispatch_get_unit_member_drive_id(library_context(), id_lo, id_hi, drive);
}
