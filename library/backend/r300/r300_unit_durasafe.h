// The three DuraSafe parameters of a unit (unit table 0x300 + unit):
// parameter 21, one byte, and the words 22 and 23, which hold 0, 1 or 256.
// Offers: r300_get_unit_durasafe_param21 / 22 / 23,
// r300_set_unit_durasafe_param21 / 22 / 23.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_UNIT_DURASAFE_H_
#define KQ_LIBRARY_BACKEND_R300_R300_UNIT_DURASAFE_H_

#include <cstdint>

class KQ_R300BackendState;

/// Parameter 21 as it is stored.
int r300_get_unit_durasafe_param21(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                   uint8_t* out);
int r300_set_unit_durasafe_param21(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                   uint8_t value);
/// A stored word below 256 reads as its bit 0, 256 or more as state 2.
int r300_get_unit_durasafe_param22(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                   uint8_t* out);
int r300_get_unit_durasafe_param23(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                   uint8_t* out);
/// State 0 is stored as 0, 1 as 1, any other state as 256.
int r300_set_unit_durasafe_param22(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                   uint8_t state);
int r300_set_unit_durasafe_param23(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                   uint8_t state);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_UNIT_DURASAFE_H_
