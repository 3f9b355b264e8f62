#include "library/api/api_unit_settings.h"

#include "library/api/api_unit_durasafe.h"
#include "library/dispatch/dispatch_enclosures.h"
#include "library/dispatch/dispatch_unit_settings.h"
#include "library/dispatch/family_dispatch.h"
#include "library/messages/last_error.h"
#include "library/os/library_context.h"

namespace {

bool IsUnit(uint32_t lo) { return check_kind(lo, KQ_KindCheck::kUnit); }
bool IsDrive(uint32_t lo) { return check_kind(lo, KQ_KindCheck::kDrive); }
bool IsPort(uint32_t lo) { return check_kind(lo, KQ_KindCheck::kPort); }

}  // namespace

int get_unit_auto_verify(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_get_unit_auto_verify(library_context(), id_lo, id_hi, out);
}

int get_unit_ignore_ecc(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_get_unit_ignore_ecc(library_context(), id_lo, id_hi, out);
}

int get_unit_name(uint32_t id_lo, uint32_t id_hi, char* out) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_get_unit_name(library_context(), id_lo, id_hi, out);
}

int get_unit_serial_number(uint32_t id_lo, uint32_t id_hi, char* out) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_get_unit_serial_number(library_context(), id_lo, id_hi, out);
}

int get_unit_durasafe_mode(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  uint8_t first = 0, second = 0, third = 0;
  if (get_unit_durasafe_param21(id_lo, id_hi, &first) != 0 ||
      get_unit_durasafe_param22(id_lo, id_hi, &second) != 0 ||
      get_unit_durasafe_param23(id_lo, id_hi, &third) != 0) {
    return -1;
  }
  // The settings the three mode setters write; anything else is 255.
  if (first == 1 && second == 2 && third == 1) *out = 0;
  else if (first == 0 && second == 2 && third == 2) *out = 1;
  else if (first == 0 && second == 1 && third == 0) *out = 2;
  else *out = 255;
  return 0;
}

int get_unit_identify(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return dispatch_get_unit_identify(library_context(), id_lo, id_hi, out);
}

int get_unit_stripe_size(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_get_unit_stripe_size(library_context(), id_lo, id_hi, out);
}

int get_unit_drive_list(uint32_t id_lo, uint32_t id_hi, KQ_ObjectIdList* out) {
  if (!IsUnit(id_lo)) return -1;
  return dispatch_get_unit_drive_list(library_context(), id_lo, id_hi, out);
}

int get_drive_unit_id(uint32_t id_lo, uint32_t id_hi, KQ_ObjectId* out) {
  if (!IsDrive(id_lo)) return -1;
  return dispatch_get_drive_unit_id(library_context(), id_lo, id_hi, out);
}

int get_drive_ncq_supported(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  if (!IsDrive(id_lo)) return -1;
  return dispatch_get_drive_ncq_supported(library_context(), id_lo, id_hi, out);
}

int get_drive_ncq_enabled(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  if (!IsDrive(id_lo)) return -1;
  return dispatch_get_drive_ncq_enabled(library_context(), id_lo, id_hi, out);
}

int get_drive_link_speed_supported(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  if (!IsDrive(id_lo)) return -1;
  return dispatch_get_drive_link_speed_supported(library_context(), id_lo, id_hi, out);
}

int get_drive_link_speed(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  if (!IsDrive(id_lo)) return -1;
  return dispatch_get_drive_link_speed(library_context(), id_lo, id_hi, out);
}

int get_drive_link_speeds(uint32_t id_lo, uint32_t id_hi, uint8_t* supported,
                          uint8_t* current) {
  if (!IsDrive(id_lo)) return -1;
  uint8_t both[2] = {};
  if (dispatch_get_drive_link_speed_supported(library_context(), id_lo, id_hi, &both[0]) != 0 ||
      dispatch_get_drive_link_speed(library_context(), id_lo, id_hi, &both[1]) != 0) {
    return -1;
  }
  *supported = both[0];
  *current = both[1];
  return 0;
}

int get_port_phy(uint32_t id_lo, uint32_t id_hi, KQ_ObjectId* out) {
  if (!IsPort(id_lo)) return -1;
  return dispatch_get_port_phy(library_context(), id_lo, id_hi, out);
}

int get_port_slot(uint32_t id_lo, uint32_t id_hi, KQ_ObjectId* out) {
  if (!IsPort(id_lo)) return -1;
  return dispatch_get_port_slot(library_context(), id_lo, id_hi, out);
}

int get_port_identify(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  if (!IsPort(id_lo)) return -1;
  return dispatch_get_port_identify(library_context(), id_lo, id_hi, out);
}

int set_port_identify(uint32_t id_lo, uint32_t id_hi, uint32_t on) {
  if (!IsPort(id_lo)) return -1;
  return dispatch_set_port_identify(library_context(), id_lo, id_hi, static_cast<uint8_t>(on));
}

int get_controller_io_count(uint32_t id_lo, uint32_t id_hi, uint16_t* out) {
  if (!check_kind(id_lo, KQ_KindCheck::kController)) return -1;
  return dispatch_get_controller_io_count(library_context(), id_lo, id_hi, out);
}

int get_controller_iostat(uint32_t id_lo, uint32_t id_hi, KQ_ControllerIoStat* out) {
  if (!check_kind(id_lo, KQ_KindCheck::kController)) return -1;
  return dispatch_get_controller_iostat(library_context(), id_lo, id_hi, out);
}

int get_controller_port_io_counts(uint32_t id_lo, uint32_t id_hi, uint16_t* out) {
  return dispatch_get_controller_port_io_counts(library_context(), id_lo, id_hi, out);
}
