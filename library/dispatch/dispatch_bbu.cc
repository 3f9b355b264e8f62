#include "library/dispatch/dispatch_bbu.h"

#include "library/backend/r300/r300_bbu.h"
#include "library/dispatch/backend_objects.h"
#include "library/dispatch/family_dispatch.h"

int dispatch_get_bbu_status_word(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                 uint32_t* out) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kC)) {
    case KQ_Route::kR300:
      return r300_get_bbu_status_word(&KQ_R300Backend, id_lo, id_hi, out);
    default:
      return -1;
  }
}

int dispatch_get_bbu_present(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                             int32_t* out) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kC)) {
    case KQ_Route::kR300:
      return r300_get_bbu_present(&KQ_R300Backend, id_lo, id_hi, out);
    default:
      return -1;
  }
}

int dispatch_get_bbu_battery_present(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                     int32_t* out) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kC)) {
    case KQ_Route::kR300:
      return r300_get_bbu_battery_present(&KQ_R300Backend, id_lo, id_hi, out);
    default:
      return -1;
  }
}

int dispatch_get_bbu_ready(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                           int32_t* out) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kC)) {
    case KQ_Route::kR300:
      return r300_get_bbu_ready(&KQ_R300Backend, id_lo, id_hi, out);
    default:
      return -1;
  }
}

int dispatch_get_bbu_voltage_status(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                    int32_t* out) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kC)) {
    case KQ_Route::kR300:
      return r300_get_bbu_voltage_status(&KQ_R300Backend, id_lo, id_hi, out);
    default:
      return -1;
  }
}

int dispatch_get_bbu_temperature_status(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        int32_t* out) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kC)) {
    case KQ_Route::kR300:
      return r300_get_bbu_temperature_status(&KQ_R300Backend, id_lo, id_hi, out);
    default:
      return -1;
  }
}

int dispatch_get_bbu_status_bit11(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  int32_t* out) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kC)) {
    case KQ_Route::kR300:
      return r300_get_bbu_status_bit11(&KQ_R300Backend, id_lo, id_hi, out);
    default:
      return -1;
  }
}

int dispatch_get_bbu_status_bit14(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  int32_t* out) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kC)) {
    case KQ_Route::kR300:
      return r300_get_bbu_status_bit14(&KQ_R300Backend, id_lo, id_hi, out);
    default:
      return -1;
  }
}

int dispatch_get_bbu_serial_number(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                   char* out) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kC)) {
    case KQ_Route::kR300:
      return r300_get_bbu_serial_number(&KQ_R300Backend, id_lo, id_hi, out);
    default:
      return -1;
  }
}

int dispatch_get_bbu_firmware_version(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                      char* out) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kC)) {
    case KQ_Route::kR300:
      return r300_get_bbu_firmware_version(&KQ_R300Backend, id_lo, id_hi, out);
    default:
      return -1;
  }
}

int dispatch_get_bbu_boot_loader_version(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         char* out) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kC)) {
    case KQ_Route::kR300:
      return r300_get_bbu_boot_loader_version(&KQ_R300Backend, id_lo, id_hi, out);
    default:
      return -1;
  }
}

int dispatch_get_bbu_pcb_revision(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  uint32_t* out) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kC)) {
    case KQ_Route::kR300:
      return r300_get_bbu_pcb_revision(&KQ_R300Backend, id_lo, id_hi, out);
    default:
      return -1;
  }
}

int dispatch_get_bbu_parameter7_text(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                     char* out) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kC)) {
    case KQ_Route::kR300:
      return r300_get_bbu_parameter7_text(&KQ_R300Backend, id_lo, id_hi, out);
    default:
      return -1;
  }
}

int dispatch_get_bbu_install_date(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  char* out) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kC)) {
    case KQ_Route::kR300:
      return r300_get_bbu_install_date(&KQ_R300Backend, id_lo, id_hi, out);
    default:
      return -1;
  }
}

int dispatch_get_bbu_last_capacity_test_date(KQ_LibraryContext* context, uint32_t id_lo,
                                             uint32_t id_hi, char* out) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kC)) {
    case KQ_Route::kR300:
      return r300_get_bbu_last_capacity_test_date(&KQ_R300Backend, id_lo, id_hi, out);
    default:
      return -1;
  }
}

int dispatch_get_bbu_backup_capacity(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                     uint32_t* out) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kC)) {
    case KQ_Route::kR300:
      return r300_get_bbu_backup_capacity(&KQ_R300Backend, id_lo, id_hi, out);
    default:
      return -1;
  }
}

int dispatch_get_bbu_parameter11(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                 uint32_t* out) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kC)) {
    case KQ_Route::kR300:
      return r300_get_bbu_parameter11(&KQ_R300Backend, id_lo, id_hi, out);
    default:
      return -1;
  }
}

int dispatch_get_bbu_status(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                            int32_t* out) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kC)) {
    case KQ_Route::kR300:
      return r300_get_bbu_status(&KQ_R300Backend, id_lo, id_hi, out);
    default:
      return -1;
  }
}

int dispatch_get_bbu_online_state(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  uint32_t* out) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kC)) {
    case KQ_Route::kR300:
      return r300_get_bbu_online_state(&KQ_R300Backend, id_lo, id_hi, out);
    default:
      return -1;
  }
}
