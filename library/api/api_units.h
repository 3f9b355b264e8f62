// Public entry points that read units, sub-units, RAID-6 elements and LUNs.
// Offers: get_unit_list, get_unit_flags, get_unit_status,
// get_unit_percent_complete, get_unit_number, get_unit_type,
// get_unit_capacity, get_unit_write_cache, get_subunit_list,
// get_subunit_count, get_unit_parity_list, get_unit_parity_count,
// get_unit_lun_list, get_lun_capacity, get_lun_attribute,
// get_unit_initialized, get_unit_task_running, get_unit_lun_count,
// get_unit_queuing, enable_unit_queuing, disable_unit_queuing,
// get_unit_lun_count_checked, get_unit_member_drive_id.
// Each returns 0, or -1 with the last-error record saying why.
#ifndef KQ_LIBRARY_API_API_UNITS_H_
#define KQ_LIBRARY_API_API_UNITS_H_

#include <cstdint>

#include "library/os/object_id.h"

/// IDs of all units of a controller.
int get_unit_list(uint32_t id_lo, uint32_t id_hi, KQ_ObjectIdList* list);
/// Unit flag byte; bit 0: the unit is made known to the operating system.
int get_unit_flags(uint32_t id_lo, uint32_t id_hi, uint8_t* flags);
/// KQ_UnitStatus of a unit, sub-unit or RAID-6 element.
int get_unit_status(uint32_t id_lo, uint32_t id_hi, uint8_t* status);
/// Percent complete of the running task of a unit, sub-unit or element.
int get_unit_percent_complete(uint32_t id_lo, uint32_t id_hi,
                              int32_t* percent);
/// Unit number (byte 4) of a unit ID.
int get_unit_number(uint32_t id_lo, uint32_t id_hi, uint32_t* number);
/// KQ_UnitType of a unit or sub-unit.
int get_unit_type(uint32_t id_lo, uint32_t id_hi, uint32_t* type);
/// Capacity in 512-byte blocks.
int get_unit_capacity(uint32_t id_lo, uint32_t id_hi, uint64_t* blocks);
/// 1 when the unit's write cache is on.
int get_unit_write_cache(uint32_t id_lo, uint32_t id_hi, uint8_t* enabled);
/// IDs of the sub-units of a unit or sub-unit.
int get_subunit_list(uint32_t id_lo, uint32_t id_hi, KQ_ObjectIdList* list);
/// Number of sub-units.
int get_subunit_count(uint32_t id_lo, uint32_t id_hi, uint32_t* count);
/// RAID-6 element IDs (kind 11) of a unit.
int get_unit_parity_list(uint32_t id_lo, uint32_t id_hi,
                         KQ_ObjectIdList* list);
/// Number of RAID-6 elements of a unit.
int get_unit_parity_count(uint32_t id_lo, uint32_t id_hi, uint32_t* count);
/// LUN IDs (kind 12) of a unit, at most 64.
int get_unit_lun_list(uint32_t id_lo, uint32_t id_hi, KQ_ObjectIdList* list);
/// Sectors of one LUN (a kind-12 ID).
int get_lun_capacity(uint32_t id_lo, uint32_t id_hi, uint64_t* sectors);
/// Flag byte of one LUN.
int get_lun_attribute(uint32_t id_lo, uint32_t id_hi, uint8_t* flags);
/// 1 when the unit is initialised.
int get_unit_initialized(uint32_t id_lo, uint32_t id_hi, uint8_t* answer);
/// 1 when the unit's background task runs, 0 when paused.
int get_unit_task_running(uint32_t id_lo, uint32_t id_hi, uint8_t* answer);
/// Number of LUNs of a unit.
int get_unit_lun_count(uint32_t id_lo, uint32_t id_hi, uint32_t* count);
/// Number of LUNs of a unit the controller lists (else 0x3F); families 6
/// and 8.
int get_unit_lun_count_checked(uint32_t id_lo, uint32_t id_hi, uint8_t* count);
/// The drive of a RAID-6 unit's member that the unit's own descriptor
/// (a unit ID, byte 2 0xFF or 0) or its type-48 descriptor n (byte 2 n,
/// or the RAID-6 element ID n) names while it is degraded, rebuilding or
/// recovering: 0x31 when it names none, 0x02 for a unit that is no RAID 6.
int get_unit_member_drive_id(uint32_t id_lo, uint32_t id_hi, KQ_ObjectId* drive);
/// The unit's command-queuing flag.
int get_unit_queuing(uint32_t id_lo, uint32_t id_hi, uint8_t* enabled);
int enable_unit_queuing(uint32_t id_lo, uint32_t id_hi);
int disable_unit_queuing(uint32_t id_lo, uint32_t id_hi);

#endif  // KQ_LIBRARY_API_API_UNITS_H_
