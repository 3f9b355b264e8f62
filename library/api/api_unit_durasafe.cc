#include "library/api/api_unit_durasafe.h"

#include "library/dispatch/dispatch_unit_durasafe.h"
#include "library/dispatch/family_dispatch.h"
#include "library/os/library_context.h"

namespace {

bool IsUnit(uint32_t lo) { return check_kind(lo, KQ_KindCheck::kUnit); }

using Getter = int (*)(KQ_LibraryContext*, uint32_t, uint32_t, uint8_t*);
using Setter = int (*)(KQ_LibraryContext*, uint32_t, uint32_t, uint32_t);

int Get(Getter get, uint32_t lo, uint32_t hi, uint8_t* out) {
  if (!IsUnit(lo)) return -1;
  return get(library_context(), lo, hi, out);
}

int Set(Setter set, uint32_t lo, uint32_t hi, uint32_t value) {
  if (!IsUnit(lo)) return -1;
  return set(library_context(), lo, hi, value);
}

// One mode: parameter 21's value, then the states of 22 and 23.
int SetMode(uint32_t lo, uint32_t hi, uint32_t first, uint32_t second, uint32_t third) {
  if (!IsUnit(lo)) return -1;
  KQ_LibraryContext* c = library_context();
  if (dispatch_set_unit_durasafe_param21(c, lo, hi, first) != 0 ||
      dispatch_set_unit_durasafe_param22(c, lo, hi, second) != 0 ||
      dispatch_set_unit_durasafe_param23(c, lo, hi, third) != 0) {
    return -1;
  }
  return 0;
}

}  // namespace

int get_unit_durasafe_param21(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return Get(dispatch_get_unit_durasafe_param21, id_lo, id_hi, out);
}

int get_unit_durasafe_param22(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return Get(dispatch_get_unit_durasafe_param22, id_lo, id_hi, out);
}

int get_unit_durasafe_param23(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return Get(dispatch_get_unit_durasafe_param23, id_lo, id_hi, out);
}

int enable_unit_durasafe_param21(uint32_t id_lo, uint32_t id_hi) {
  return Set(dispatch_set_unit_durasafe_param21, id_lo, id_hi, 1);
}

int disable_unit_durasafe_param21(uint32_t id_lo, uint32_t id_hi) {
  return Set(dispatch_set_unit_durasafe_param21, id_lo, id_hi, 0);
}

int enable_unit_durasafe_param22(uint32_t id_lo, uint32_t id_hi) {
  return Set(dispatch_set_unit_durasafe_param22, id_lo, id_hi, 1);
}

int disable_unit_durasafe_param22(uint32_t id_lo, uint32_t id_hi) {
  return Set(dispatch_set_unit_durasafe_param22, id_lo, id_hi, 0);
}

int set_unit_durasafe_param22_state2(uint32_t id_lo, uint32_t id_hi) {
  return Set(dispatch_set_unit_durasafe_param22, id_lo, id_hi, 2);
}

int enable_unit_durasafe_param23(uint32_t id_lo, uint32_t id_hi) {
  return Set(dispatch_set_unit_durasafe_param23, id_lo, id_hi, 1);
}

int disable_unit_durasafe_param23(uint32_t id_lo, uint32_t id_hi) {
  return Set(dispatch_set_unit_durasafe_param23, id_lo, id_hi, 0);
}

int set_unit_durasafe_param23_state2(uint32_t id_lo, uint32_t id_hi) {
  return Set(dispatch_set_unit_durasafe_param23, id_lo, id_hi, 2);
}

int set_unit_durasafe_protect(uint32_t id_lo, uint32_t id_hi) {
  return SetMode(id_lo, id_hi, 1, 2, 1);
}

int set_unit_durasafe_balance(uint32_t id_lo, uint32_t id_hi) {
  return SetMode(id_lo, id_hi, 0, 2, 2);
}

int set_unit_durasafe_perform(uint32_t id_lo, uint32_t id_hi) {
  return SetMode(id_lo, id_hi, 0, 1, 0);
}
