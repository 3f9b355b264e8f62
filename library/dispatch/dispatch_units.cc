#include "library/dispatch/dispatch_units.h"

#include "library/backend/r100/r100_units.h"
#include "library/backend/r300/r300_raid6_members.h"
#include "library/backend/r300/r300_unit_luns.h"
#include "library/backend/r300/r300_unit_params.h"
#include "library/backend/r300/r300_unit_queries.h"
#include "library/backend/r300/r300_unit_status.h"
#include "library/backend/r300/r300_unit_tree.h"
#include "library/dispatch/dispatch_route.h"

int dispatch_get_unit_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                           KQ_ObjectIdList* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_get_unit_list,
                       r300_get_unit_list, out);
}

int dispatch_get_unit_policy_bit0_off(KQ_LibraryContext* c, uint32_t lo,
                                      uint32_t hi, uint8_t* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD,
                       r300_get_unit_policy_bit0_off, out);
}

int dispatch_get_unit_write_cache(KQ_LibraryContext* c, uint32_t lo,
                                  uint32_t hi, uint8_t* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_get_unit_write_cache,
                       r300_get_unit_write_cache, out);
}

int dispatch_get_unit_flags(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                            uint8_t* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_get_unit_flags,
                       r300_get_unit_flags, out);
}

int dispatch_get_unit_status(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                             uint8_t* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_get_unit_status,
                       r300_get_unit_status, out);
}

int dispatch_get_unit_percent_complete(KQ_LibraryContext* c, uint32_t lo,
                                       uint32_t hi, int32_t* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB,
                       r100_get_unit_percent_complete,
                       r300_get_unit_percent_complete, out);
}

int dispatch_get_unit_type(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                           uint32_t* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_get_unit_type,
                       r300_get_unit_type, out);
}

int dispatch_get_unit_capacity(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                               uint64_t* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_get_unit_capacity,
                       r300_get_unit_capacity, out);
}

int dispatch_get_unit_lun_count(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                uint32_t* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_get_unit_lun_count,
                       out);
}

int dispatch_get_unit_queuing(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                              uint8_t* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_get_unit_queuing,
                       out);
}

int dispatch_get_subunit_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                              KQ_ObjectIdList* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_get_subunit_list,
                       r300_get_subunit_list, out);
}

int dispatch_get_subunit_count(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                               uint32_t* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_get_subunit_count,
                       r300_get_subunit_count, out);
}

int dispatch_get_unit_parity_list(KQ_LibraryContext* c, uint32_t lo,
                                  uint32_t hi, KQ_ObjectIdList* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kE, r300_get_unit_parity_list,
                       out);
}

int dispatch_get_unit_parity_count(KQ_LibraryContext* c, uint32_t lo,
                                   uint32_t hi, uint32_t* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kE,
                       r300_get_unit_parity_count, out);
}

int dispatch_get_unit_lun_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                               KQ_ObjectIdList* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kE, r300_get_unit_lun_list,
                       out);
}

int dispatch_get_lun_capacity(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                              uint64_t* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kE, r300_get_lun_capacity,
                       out);
}

int dispatch_get_lun_attribute(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                               uint8_t* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kE, r300_get_lun_attribute,
                       out);
}

int dispatch_get_unit_initialized(KQ_LibraryContext* c, uint32_t lo,
                                  uint32_t hi, uint8_t* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_get_unit_initialized,
                       out);
}

int dispatch_get_unit_task_running(KQ_LibraryContext* c, uint32_t lo,
                                   uint32_t hi, uint8_t* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD,
                       r300_get_unit_task_running, out);
}

int dispatch_set_unit_queuing(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                              uint32_t value) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_set_unit_queuing,
                       static_cast<uint32_t>(value & 0xFF));
}

int dispatch_get_unit_lun_count_checked(KQ_LibraryContext* c, uint32_t lo,
                                        uint32_t hi, uint8_t* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kE,
                       r300_get_unit_lun_count_checked, out);
}

int dispatch_get_unit_raid6_member_list(KQ_LibraryContext* c, uint32_t lo,
                                        uint32_t hi, KQ_ObjectIdList* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kE,
                       r300_get_unit_raid6_member_list, out);
}

int dispatch_get_unit_member_drive_id(KQ_LibraryContext* c, uint32_t lo,
                                      uint32_t hi, KQ_ObjectId* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kE,
                       r300_get_unit_member_drive_id, out);
}
