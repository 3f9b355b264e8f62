// Dispatchers of the unit maintenance operations: settings changes,
// flush, verify, rebuild, pause and resume.
#ifndef KQ_LIBRARY_DISPATCH_DISPATCH_UNIT_MAINTENANCE_H_
#define KQ_LIBRARY_DISPATCH_DISPATCH_UNIT_MAINTENANCE_H_

#include <cstdint>

#include "library/os/object_id.h"

struct KQ_LibraryContext;

int dispatch_set_unit_write_cache(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, bool on);
int dispatch_set_unit_auto_verify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                  uint8_t value);
int dispatch_set_unit_ignore_ecc(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                 uint8_t value);
int dispatch_set_unit_name(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, const char* name);
/// Bit 0x01 of the unit's flag byte set or cleared (no public entry).
int dispatch_set_unit_policy_bit0(KQ_LibraryContext* c, uint32_t lo, uint32_t hi);
int dispatch_clear_unit_policy_bit0(KQ_LibraryContext* c, uint32_t lo, uint32_t hi);
int dispatch_flush_unit_write_cache(KQ_LibraryContext* c, uint32_t lo, uint32_t hi);
/// 0 start, 1 stop.
int dispatch_verify_unit(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint32_t operation);
int dispatch_pause_unit_rebuild(KQ_LibraryContext* c, uint32_t lo, uint32_t hi);
int dispatch_resume_unit_rebuild(KQ_LibraryContext* c, uint32_t lo, uint32_t hi);
/// One drive: the R100 rebuild, or the R300 ignore-ECC write and rebuild.
int dispatch_rebuild_unit_onto(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                               const KQ_ObjectIdList* one, uint8_t ignore_ecc);

/// Delete (0x80 on both families) or export (R100 0, R300 0x40).
int dispatch_delete_unit(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t notify);
int dispatch_export_unit(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t notify);
/// R100 only.
int dispatch_set_controller_media_scan(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                       uint8_t on);
/// The family is that of the first drive (its ID as a controller's).
int dispatch_import_units(KQ_LibraryContext* c, const KQ_ObjectIdList* drives, uint8_t notify,
                          KQ_ObjectIdList* out);
int dispatch_rescan_controller(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t notify,
                               KQ_ObjectIdList* units, KQ_ObjectIdList* drives);
int dispatch_set_controller_verify_rate(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                        int32_t rate);
/// Nothing to send on any family; 0.
int dispatch_commit_controller(KQ_LibraryContext* c, uint32_t lo, uint32_t hi);

#endif  // KQ_LIBRARY_DISPATCH_DISPATCH_UNIT_MAINTENANCE_H_
