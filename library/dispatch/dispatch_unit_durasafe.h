// Dispatchers of a unit's DuraSafe parameters 21, 22 and 23: families 6
// and 8, with KQ_R355VABackend.
#ifndef KQ_LIBRARY_DISPATCH_DISPATCH_UNIT_DURASAFE_H_
#define KQ_LIBRARY_DISPATCH_DISPATCH_UNIT_DURASAFE_H_

#include <cstdint>

struct KQ_LibraryContext;

int dispatch_get_unit_durasafe_param21(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                       uint8_t* out);
int dispatch_get_unit_durasafe_param22(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                       uint8_t* out);
int dispatch_get_unit_durasafe_param23(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                       uint8_t* out);
/// The value (21) or state 0, 1 or 2 (22, 23), narrowed to one byte.
int dispatch_set_unit_durasafe_param21(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                       uint32_t value);
int dispatch_set_unit_durasafe_param22(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                       uint32_t state);
int dispatch_set_unit_durasafe_param23(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                       uint32_t state);

#endif  // KQ_LIBRARY_DISPATCH_DISPATCH_UNIT_DURASAFE_H_
