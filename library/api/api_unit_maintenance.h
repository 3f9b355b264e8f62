// Public entry points of unit maintenance: setting changes, flush,
// verify, rebuild, pause and resume.
#ifndef KQ_LIBRARY_API_API_UNIT_MAINTENANCE_H_
#define KQ_LIBRARY_API_API_UNIT_MAINTENANCE_H_

#include <cstdint>

#include "library/os/object_id.h"

int enable_unit_write_cache(uint32_t id_lo, uint32_t id_hi);
int disable_unit_write_cache(uint32_t id_lo, uint32_t id_hi);
int enable_unit_auto_verify(uint32_t id_lo, uint32_t id_hi);
int disable_unit_auto_verify(uint32_t id_lo, uint32_t id_hi);
/// Whether a rebuild goes on over ECC errors; redundant units only.
int enable_unit_ignore_ecc(uint32_t id_lo, uint32_t id_hi);
int disable_unit_ignore_ecc(uint32_t id_lo, uint32_t id_hi);
/// At most 20 characters are sent.
int set_unit_name(uint32_t id_lo, uint32_t id_hi, const char* name);
/// 0 protect, 1 balance, 2 perform; any other mode does nothing.
int set_unit_durasafe_mode(uint32_t id_lo, uint32_t id_hi, uint8_t mode);
/// The slot identify of every drive of the unit.
int set_unit_identify(uint32_t id_lo, uint32_t id_hi, uint8_t on);
int flush_unit_write_cache(uint32_t id_lo, uint32_t id_hi);
int start_unit_verify(uint32_t id_lo, uint32_t id_hi);
int stop_unit_verify(uint32_t id_lo, uint32_t id_hi);
/// Rebuilds the unit onto the listed drives, one after the other.
int rebuild_unit(uint32_t id_lo, uint32_t id_hi, const KQ_ObjectIdList* drives,
                 uint8_t ignore_ecc);
/// R100 family only.
int pause_unit_rebuild(uint32_t id_lo, uint32_t id_hi);
int resume_unit_rebuild(uint32_t id_lo, uint32_t id_hi);

/// Takes the unit out of the configuration; its data is lost.
int delete_unit(uint32_t id_lo, uint32_t id_hi, uint8_t notify);
/// Takes the unit out of the configuration; its drives keep it.
int export_unit(uint32_t id_lo, uint32_t id_hi, uint8_t notify);
/// Exports the unit, then takes each of its drives offline.
int remove_unit(uint32_t id_lo, uint32_t id_hi, uint8_t notify);
/// Brings the units on the drives into the configuration; their IDs go to
/// `out`. An empty list is 0x24.
int import_units(const KQ_ObjectIdList* drives, uint8_t notify, KQ_ObjectIdList* out);
/// Takes in new drives and the units on them: the new units and the new
/// drives that belong to none of them.
int rescan_controller(uint32_t id_lo, uint32_t id_hi, uint8_t notify, KQ_ObjectIdList* units,
                      KQ_ObjectIdList* drives);
/// The media scan of an R100 controller.
int start_controller_media_scan(uint32_t id_lo, uint32_t id_hi);
int stop_controller_media_scan(uint32_t id_lo, uint32_t id_hi);
/// Pending changes are written by the controllers themselves: 0.
int commit_controller(uint32_t id_lo, uint32_t id_hi);

#endif  // KQ_LIBRARY_API_API_UNIT_MAINTENANCE_H_
