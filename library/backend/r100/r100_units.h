// R100 unit reads: the unit descriptor (unit table 0x300+unit), type,
// capacity, sub-units, status, progress, the unit list and write cache.
#ifndef KQ_LIBRARY_BACKEND_R100_R100_UNITS_H_
#define KQ_LIBRARY_BACKEND_R100_R100_UNITS_H_

#include <cstdint>

#include "library/os/object_id.h"
#include "library/backend/r100/r100_backend_state.h"

/// Largest descriptor the controller returns.
const uint32_t kR100DescriptorSize = 512;

/// 1 when the unit's raw status is readable and not 0, else 0.
int r100_is_unit_present(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint32_t unit);
/// As r100_is_unit_present, but -1 (the read's error recorded) when the
/// status cannot be read, so that a failed read is not taken for no unit.
int r100_unit_presence(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint32_t unit);
/// The whole descriptor (depth 1) or the part a deeper ID names, at the
/// start of the caller's 512-byte buffer.
int r100_read_unit_descriptor(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                              uint8_t* out);
int r100_get_unit_type(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint32_t* out);
int r100_get_unit_capacity(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint64_t* out);
int r100_get_subunit_count(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint32_t* out);
/// IDs one level down; an ID deeper than depth 2 is library error 0x2C.
int r100_get_subunit_list(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                          KQ_ObjectIdList* out);
/// Stripe size in KB for RAID 0, 5 and 10; -1 for unstriped types.
int r100_get_unit_stripe_size(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                              int32_t* out);
int r100_get_unit_raw_status(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t* out);
/// The raw status mapped to a unit status (0x11 when not known).
int r100_get_unit_status(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t* out);
/// The raw status without bit 7.
int r100_get_unit_flags(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t* out);
/// Maps a raw status byte to a unit status.
uint8_t r100_unit_status_from_raw(uint8_t raw);
/// Units 0-15 that are present, as depth-1 unit IDs.
int r100_get_unit_list(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                       KQ_ObjectIdList* out);
/// Progress of the unit's background task in whole percent.
int r100_get_unit_percent_complete(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                   int32_t* out);
int r100_get_unit_write_cache(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                              uint8_t* out);
int r100_enable_unit_write_cache(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi);
int r100_disable_unit_write_cache(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi);

#endif  // KQ_LIBRARY_BACKEND_R100_R100_UNITS_H_
