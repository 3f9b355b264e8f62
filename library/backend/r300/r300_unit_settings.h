// R300-family reads of a unit's settings (unit table 0x300 + unit) and of
// its stripe size and drives.
// Offers: r300_get_unit_auto_verify, r300_get_unit_ignore_ecc,
// r300_get_unit_name, r300_get_unit_serial_number,
// r300_get_unit_stripe_size,
// r300_get_unit_drive_list, r300_get_drive_unit_id.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_UNIT_SETTINGS_H_
#define KQ_LIBRARY_BACKEND_R300_R300_UNIT_SETTINGS_H_

#include <cstdint>

#include "library/os/object_id.h"

class KQ_R300BackendState;

int r300_get_unit_auto_verify(const KQ_R300BackendState* be, uint32_t lo,
                              uint32_t hi, uint8_t* out);
/// Only for unit types 1, 2, 5, 6, 7, 8 and 32, else library error 0x52.
int r300_get_unit_ignore_ecc(const KQ_R300BackendState* be, uint32_t lo,
                             uint32_t hi, uint8_t* out);
/// 21-byte fields; the text always ends within them.
int r300_get_unit_name(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                       char* out);
int r300_get_unit_serial_number(const KQ_R300BackendState* be, uint32_t lo,
                                uint32_t hi, char* out);
/// KB; types 0, 5, 6, 7 and 8 only, else library error 0x3C.
int r300_get_unit_stripe_size(const KQ_R300BackendState* be, uint32_t lo,
                              uint32_t hi, int32_t* out);
/// Drive IDs of every drive below the unit, each once, in tree order.
int r300_get_unit_drive_list(const KQ_R300BackendState* be, uint32_t lo,
                             uint32_t hi, KQ_ObjectIdList* out);
/// The unit or sub-unit the drive on a port belongs to; unit byte 0xFF
/// for none. An empty port is library error 0x3E.
int r300_get_drive_unit_id(const KQ_R300BackendState* be, uint32_t lo,
                           uint32_t hi, KQ_ObjectId* out);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_UNIT_SETTINGS_H_
