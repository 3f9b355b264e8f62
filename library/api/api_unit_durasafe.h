// Public entry points of a unit's DuraSafe setting (families 6 and 8): the
// three parameters one by one, and the three modes, each written as its
// three parameters. A unit ID is needed (else 0x09).
#ifndef KQ_LIBRARY_API_API_UNIT_DURASAFE_H_
#define KQ_LIBRARY_API_API_UNIT_DURASAFE_H_

#include <cstdint>

/// Parameter 21 as stored; 22 and 23 as 0, 1 or 2 (a stored 256 or more).
int get_unit_durasafe_param21(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
int get_unit_durasafe_param22(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
int get_unit_durasafe_param23(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
int enable_unit_durasafe_param21(uint32_t id_lo, uint32_t id_hi);
int disable_unit_durasafe_param21(uint32_t id_lo, uint32_t id_hi);
int enable_unit_durasafe_param22(uint32_t id_lo, uint32_t id_hi);
int disable_unit_durasafe_param22(uint32_t id_lo, uint32_t id_hi);
/// State 2, stored as 256.
int set_unit_durasafe_param22_state2(uint32_t id_lo, uint32_t id_hi);
int enable_unit_durasafe_param23(uint32_t id_lo, uint32_t id_hi);
int disable_unit_durasafe_param23(uint32_t id_lo, uint32_t id_hi);
int set_unit_durasafe_param23_state2(uint32_t id_lo, uint32_t id_hi);

/// Parameters 21, 22, 23 written as 1, 2, 1 (protect), 0, 2, 2 (balance)
/// or 0, 1, 0 (perform); the first failed write ends it.
int set_unit_durasafe_protect(uint32_t id_lo, uint32_t id_hi);
int set_unit_durasafe_balance(uint32_t id_lo, uint32_t id_hi);
int set_unit_durasafe_perform(uint32_t id_lo, uint32_t id_hi);

#endif  // KQ_LIBRARY_API_API_UNIT_DURASAFE_H_
