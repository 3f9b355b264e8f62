// Public entry points of unit maintenance: setting changes, flush,
// verify, rebuild, pause and resume.
#ifndef KQ_LIBRARY_API_API_UNIT_MAINTENANCE_H_
#define KQ_LIBRARY_API_API_UNIT_MAINTENANCE_H_

#include <cstdint>

#include "library/api/object_id.h"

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

#endif  // KQ_LIBRARY_API_API_UNIT_MAINTENANCE_H_
