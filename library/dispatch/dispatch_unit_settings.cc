#include "library/dispatch/dispatch_unit_settings.h"

#include "library/backend/r100/r100_drives.h"
#include "library/backend/r100/r100_units.h"
#include "library/backend/r300/r300_drive_links.h"
#include "library/backend/r300/r300_unit_settings.h"
#include "library/dispatch/dispatch_route.h"

int dispatch_get_unit_auto_verify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                  uint8_t* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kC, r300_get_unit_auto_verify, out);
}

int dispatch_get_unit_ignore_ecc(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                 uint8_t* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kC, r300_get_unit_ignore_ecc, out);
}

int dispatch_get_unit_name(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, char* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kC, r300_get_unit_name, out);
}

int dispatch_get_unit_serial_number(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                    char* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kC, r300_get_unit_serial_number, out);
}

int dispatch_get_unit_stripe_size(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                  int32_t* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_get_unit_stripe_size,
                       r300_get_unit_stripe_size, out);
}

int dispatch_get_unit_drive_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                 KQ_ObjectIdList* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_get_unit_drive_list,
                       r300_get_unit_drive_list, out);
}

int dispatch_get_drive_unit_id(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                               KQ_ObjectId* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_get_drive_unit_id,
                       r300_get_drive_unit_id, out);
}

int dispatch_get_drive_ncq_supported(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                     uint8_t* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kE, r300_get_drive_ncq_supported, out);
}

int dispatch_get_drive_ncq_enabled(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                   uint8_t* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kE, r300_get_drive_ncq_enabled, out);
}

int dispatch_get_drive_link_speed_supported(KQ_LibraryContext* c, uint32_t lo,
                                            uint32_t hi, uint8_t* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kE, r300_get_drive_link_speed_supported,
                       out);
}

int dispatch_get_drive_link_speed(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                  uint8_t* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kE, r300_get_drive_link_speed, out);
}

int dispatch_get_port_phy(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                          KQ_ObjectId* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kF, r300_get_port_phy, out);
}

int dispatch_get_port_slot(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                           KQ_ObjectId* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kC, r300_get_port_slot, out);
}

int dispatch_get_controller_io_count(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                     uint16_t* out) {
  return dispatch_r355va(c, lo, hi, KQ_FamilyClass::kE, r300_get_controller_io_count, out);
}

int dispatch_get_controller_iostat(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                   KQ_ControllerIoStat* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kE, r300_get_controller_iostat, out);
}

int dispatch_get_controller_port_io_counts(KQ_LibraryContext* c, uint32_t lo,
                                           uint32_t hi, uint16_t* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kE, r300_get_controller_port_io_counts,
                       out);
}
