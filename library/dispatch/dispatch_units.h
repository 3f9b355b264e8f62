// Dispatchers of the unit reads (and the unit queuing flag).
// Offers: dispatch_get_unit_list, dispatch_get_unit_policy_bit0_off,
// dispatch_get_unit_write_cache, dispatch_get_unit_flags,
// dispatch_get_unit_status, dispatch_get_unit_percent_complete,
// dispatch_get_unit_type, dispatch_get_unit_capacity,
// dispatch_get_unit_lun_count, dispatch_get_unit_queuing,
// dispatch_set_unit_queuing, dispatch_get_subunit_list,
// dispatch_get_subunit_count, dispatch_get_unit_parity_list,
// dispatch_get_unit_parity_count, dispatch_get_unit_lun_list,
// dispatch_get_lun_capacity, dispatch_get_lun_attribute,
// dispatch_get_unit_initialized, dispatch_get_unit_task_running,
// dispatch_get_unit_lun_count_checked, dispatch_get_unit_raid6_member_list,
// dispatch_get_unit_member_drive_id.
#ifndef KQ_LIBRARY_DISPATCH_DISPATCH_UNITS_H_
#define KQ_LIBRARY_DISPATCH_DISPATCH_UNITS_H_

#include <cstdint>

#include "library/os/object_id.h"

struct KQ_LibraryContext;

int dispatch_get_unit_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                           KQ_ObjectIdList* out);
int dispatch_get_unit_policy_bit0_off(KQ_LibraryContext* c, uint32_t lo,
                                      uint32_t hi, uint8_t* out);
int dispatch_get_unit_write_cache(KQ_LibraryContext* c, uint32_t lo,
                                  uint32_t hi, uint8_t* out);
int dispatch_get_unit_flags(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                            uint8_t* out);
int dispatch_get_unit_status(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                             uint8_t* out);
int dispatch_get_unit_percent_complete(KQ_LibraryContext* c, uint32_t lo,
                                       uint32_t hi, int32_t* out);
int dispatch_get_unit_type(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                           uint32_t* out);
int dispatch_get_unit_capacity(KQ_LibraryContext* c, uint32_t lo,
                               uint32_t hi, uint64_t* out);
int dispatch_get_unit_lun_count(KQ_LibraryContext* c, uint32_t lo,
                                uint32_t hi, uint32_t* out);
int dispatch_get_unit_queuing(KQ_LibraryContext* c, uint32_t lo,
                              uint32_t hi, uint8_t* out);
/// Shared by enable_unit_queuing (1) and disable_unit_queuing (0).
int dispatch_set_unit_queuing(KQ_LibraryContext* c, uint32_t lo,
                              uint32_t hi, uint32_t value);
int dispatch_get_subunit_list(KQ_LibraryContext* c, uint32_t lo,
                              uint32_t hi, KQ_ObjectIdList* out);
int dispatch_get_subunit_count(KQ_LibraryContext* c, uint32_t lo,
                               uint32_t hi, uint32_t* out);
int dispatch_get_unit_parity_list(KQ_LibraryContext* c, uint32_t lo,
                                  uint32_t hi, KQ_ObjectIdList* out);
int dispatch_get_unit_parity_count(KQ_LibraryContext* c, uint32_t lo,
                                   uint32_t hi, uint32_t* out);
int dispatch_get_unit_lun_list(KQ_LibraryContext* c, uint32_t lo,
                               uint32_t hi, KQ_ObjectIdList* out);
int dispatch_get_lun_capacity(KQ_LibraryContext* c, uint32_t lo,
                              uint32_t hi, uint64_t* out);
int dispatch_get_lun_attribute(KQ_LibraryContext* c, uint32_t lo,
                               uint32_t hi, uint8_t* out);
int dispatch_get_unit_initialized(KQ_LibraryContext* c, uint32_t lo,
                                  uint32_t hi, uint8_t* out);
int dispatch_get_unit_task_running(KQ_LibraryContext* c, uint32_t lo,
                                   uint32_t hi, uint8_t* out);

/// Parameter 16 of a unit the presence map shows (else 0x3F); families
/// 6 and 8.
int dispatch_get_unit_lun_count_checked(KQ_LibraryContext* c, uint32_t lo,
                                        uint32_t hi, uint8_t* out);
/// The RAID-6 member places of a unit; families 6 and 8.
int dispatch_get_unit_raid6_member_list(KQ_LibraryContext* c, uint32_t lo,
                                        uint32_t hi, KQ_ObjectIdList* out);
/// The drive a RAID-6 member place names; families 6 and 8.
int dispatch_get_unit_member_drive_id(KQ_LibraryContext* c, uint32_t lo,
                                      uint32_t hi, KQ_ObjectId* out);

#endif  // KQ_LIBRARY_DISPATCH_DISPATCH_UNITS_H_
