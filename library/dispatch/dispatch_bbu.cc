#include "library/dispatch/dispatch_bbu.h"

#include "library/backend/r300/r300_bbu.h"
#include "library/backend/r300/r300_bbu_commands.h"
#include "library/dispatch/dispatch_route.h"

int dispatch_get_bbu_status_word(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                 uint32_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_bbu_status_word, out);
}

int dispatch_get_bbu_present(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                             int32_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_bbu_present, out);
}

int dispatch_get_bbu_battery_present(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                     int32_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_bbu_battery_present,
                       out);
}

int dispatch_get_bbu_ready(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                           int32_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_bbu_ready, out);
}

int dispatch_get_bbu_voltage_status(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                    int32_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_bbu_voltage_status, out);
}

int dispatch_get_bbu_temperature_status(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        int32_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_bbu_temperature_status,
                       out);
}

int dispatch_get_bbu_status_bit11(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  int32_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_bbu_status_bit11, out);
}

int dispatch_get_bbu_status_bit14(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  int32_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_bbu_status_bit14, out);
}

int dispatch_get_bbu_serial_number(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                   char* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_bbu_serial_number, out);
}

int dispatch_get_bbu_firmware_version(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                      char* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_bbu_firmware_version,
                       out);
}

int dispatch_get_bbu_boot_loader_version(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         char* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_bbu_boot_loader_version,
                       out);
}

int dispatch_get_bbu_pcb_revision(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  uint32_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_bbu_pcb_revision, out);
}

int dispatch_get_bbu_parameter7_text(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                     char* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_bbu_parameter7_text,
                       out);
}

int dispatch_get_bbu_install_date(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  char* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_bbu_install_date, out);
}

int dispatch_get_bbu_last_capacity_test_date(KQ_LibraryContext* context, uint32_t id_lo,
                                             uint32_t id_hi, char* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC,
                       r300_get_bbu_last_capacity_test_date, out);
}

int dispatch_get_bbu_backup_capacity(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                     uint32_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_bbu_backup_capacity,
                       out);
}

int dispatch_get_bbu_parameter11(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                 uint32_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_bbu_parameter11, out);
}

int dispatch_get_bbu_status(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                            int32_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_bbu_status, out);
}

int dispatch_get_bbu_online_state(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  uint32_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_get_bbu_online_state, out);
}

int dispatch_start_bbu_battery_test(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_start_bbu_battery_test);
}

int dispatch_start_bbu_operation0(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_start_bbu_operation0);
}

int dispatch_enable_bbu(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_enable_bbu);
}

int dispatch_disable_bbu(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kC, r300_disable_bbu);
}
