// R300-family unit maintenance: setting changes of the unit table
// 0x300 + unit, flush, verify and rebuild.
// Offers: r300_enable/disable_unit_write_cache, r300_set_unit_policy_bit0,
// r300_clear_unit_policy_bit0, r300_set_unit_auto_verify,
// r300_set_unit_ignore_ecc, r300_set_unit_name,
// r300_flush_unit_write_cache, r300_verify_unit, r300_rebuild_unit,
// r300_delete_unit_command, r300_make_cbod_unit.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_UNIT_MAINTENANCE_H_
#define KQ_LIBRARY_BACKEND_R300_R300_UNIT_MAINTENANCE_H_

#include <cstdint>

#include "library/os/object_id.h"

class KQ_R300BackendState;

/// Bit 0x04 of parameter 13, read and written under the driver lock.
int r300_enable_unit_write_cache(const KQ_R300BackendState* be, uint32_t lo,
                                 uint32_t hi);
int r300_disable_unit_write_cache(const KQ_R300BackendState* be, uint32_t lo,
                                  uint32_t hi);
/// Bit 0x01 of parameter 13, likewise under the driver lock.
int r300_set_unit_policy_bit0(const KQ_R300BackendState* be, uint32_t lo,
                              uint32_t hi);
int r300_clear_unit_policy_bit0(const KQ_R300BackendState* be, uint32_t lo,
                                uint32_t hi);
/// Parameter 14.
int r300_set_unit_auto_verify(const KQ_R300BackendState* be, uint32_t lo,
                              uint32_t hi, uint8_t value);
/// Parameter 15; redundant types (1, 2, 5, 6, 7, 8, 32) only, else 0x52.
int r300_set_unit_ignore_ecc(const KQ_R300BackendState* be, uint32_t lo,
                             uint32_t hi, uint8_t value);
/// Parameter 17, a 21-byte field that always ends in a zero byte.
int r300_set_unit_name(const KQ_R300BackendState* be, uint32_t lo,
                       uint32_t hi, const char* name);
int r300_flush_unit_write_cache(const KQ_R300BackendState* be, uint32_t lo,
                                uint32_t hi);
/// 0 starts (the unit must be OK), 1 stops (it must be verifying).
int r300_verify_unit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                     uint32_t operation);
/// Rebuilds the unit onto the first drive of the list.
int r300_rebuild_unit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                      const KQ_ObjectIdList* drives);
/// The delete/export command (flag 0x80, 0x40 or 0) for the ID's unit.
int r300_delete_unit_command(const KQ_R300BackendState* be, uint32_t lo,
                             uint32_t hi, uint8_t flag);
/// Deletes (0x80) or exports (0x40) a present unit (else 0x3B); with
/// `notify` the operating system is told first of a unit it knows.
int r300_delete_unit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                     uint8_t notify, uint8_t flag);
/// Makes a CBOD unit of the drive; its unit ID goes to `out`.
int r300_make_cbod_unit(const KQ_R300BackendState* be, uint32_t drive_lo,
                        uint32_t drive_hi, KQ_ObjectId* out);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_UNIT_MAINTENANCE_H_
