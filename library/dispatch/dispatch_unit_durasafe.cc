#include "library/dispatch/dispatch_unit_durasafe.h"

#include "library/backend/r300/r300_unit_durasafe.h"
#include "library/dispatch/dispatch_route.h"

int dispatch_get_unit_durasafe_param21(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                       uint8_t* out) {
  return dispatch_r355va(c, lo, hi, KQ_FamilyClass::kE, r300_get_unit_durasafe_param21, out);
}

int dispatch_get_unit_durasafe_param22(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                       uint8_t* out) {
  return dispatch_r355va(c, lo, hi, KQ_FamilyClass::kE, r300_get_unit_durasafe_param22, out);
}

int dispatch_get_unit_durasafe_param23(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                       uint8_t* out) {
  return dispatch_r355va(c, lo, hi, KQ_FamilyClass::kE, r300_get_unit_durasafe_param23, out);
}

int dispatch_set_unit_durasafe_param21(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                       uint32_t value) {
  return dispatch_r355va(c, lo, hi, KQ_FamilyClass::kE, r300_set_unit_durasafe_param21,
                         static_cast<uint8_t>(value));
}

int dispatch_set_unit_durasafe_param22(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                       uint32_t state) {
  return dispatch_r355va(c, lo, hi, KQ_FamilyClass::kE, r300_set_unit_durasafe_param22,
                         static_cast<uint8_t>(state));
}

int dispatch_set_unit_durasafe_param23(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                       uint32_t state) {
  return dispatch_r355va(c, lo, hi, KQ_FamilyClass::kE, r300_set_unit_durasafe_param23,
                         static_cast<uint8_t>(state));
}
