#include "library/dispatch/dispatch_controller.h"

#include "library/backend/r100/r100_controller.h"
#include "library/backend/r100/r100_events.h"
#include "library/backend/r300/r300_attributes.h"
#include "library/backend/r300/r300_controller_sums.h"
#include "library/backend/r300/r300_driver_version.h"
#include "library/backend/r300/r300_schedule.h"
#include "library/dispatch/backend_objects.h"
#include "library/dispatch/family_dispatch.h"

int dispatch_get_controller_model(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  char* text) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kA)) {
    case KQ_Route::kR100:
      return r100_get_controller_model(&KQ_R100Backend, id_lo, id_hi, text);
    case KQ_Route::kR300:
      return r300_get_controller_model(&KQ_R300Backend, id_lo, id_hi, text);
    default:
      return -1;
  }
}

int dispatch_get_controller_serial_number(KQ_LibraryContext* context, uint32_t id_lo,
                                          uint32_t id_hi, char* text) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kA)) {
    case KQ_Route::kR100:
      return r100_get_controller_serial_number(&KQ_R100Backend, id_lo, id_hi, text);
    case KQ_Route::kR300:
      return r300_get_controller_serial_number(&KQ_R300Backend, id_lo, id_hi, text);
    default:
      return -1;
  }
}

int dispatch_get_controller_pcb_version(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        char* text) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kA)) {
    case KQ_Route::kR100:
      return r100_get_controller_pcb_version(&KQ_R100Backend, id_lo, id_hi, text);
    case KQ_Route::kR300:
      return r300_get_controller_pcb_version(&KQ_R300Backend, id_lo, id_hi, text);
    default:
      return -1;
  }
}

int dispatch_get_controller_achip_version(KQ_LibraryContext* context, uint32_t id_lo,
                                          uint32_t id_hi, char* text) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kB)) {
    case KQ_Route::kR100:
      return r100_get_controller_achip_version(&KQ_R100Backend, id_lo, id_hi, text);
    case KQ_Route::kR300:
      return r300_get_controller_achip_version(&KQ_R300Backend, id_lo, id_hi, text);
    default:
      return -1;
  }
}

int dispatch_get_controller_pchip_version(KQ_LibraryContext* context, uint32_t id_lo,
                                          uint32_t id_hi, char* text) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kA)) {
    case KQ_Route::kR100:
      return r100_get_controller_pchip_version(&KQ_R100Backend, id_lo, id_hi, text);
    case KQ_Route::kR300:
      return r300_get_controller_pchip_version(&KQ_R300Backend, id_lo, id_hi, text);
    default:
      return -1;
  }
}

int dispatch_get_controller_firmware_version(KQ_LibraryContext* context, uint32_t id_lo,
                                             uint32_t id_hi, char* text) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kA)) {
    case KQ_Route::kR100:
      return r100_get_controller_firmware_version(&KQ_R100Backend, id_lo, id_hi, text);
    case KQ_Route::kR300:
      return r300_get_controller_firmware_version(&KQ_R300Backend, id_lo, id_hi, text);
    default:
      return -1;
  }
}

int dispatch_get_controller_bios_version(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         char* text) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kB)) {
    case KQ_Route::kR100:
      return r100_get_controller_bios_version(&KQ_R100Backend, id_lo, id_hi, text);
    case KQ_Route::kR300:
      return r300_get_controller_bios_version(&KQ_R300Backend, id_lo, id_hi, text);
    default:
      return -1;
  }
}

int dispatch_get_controller_boot_loader_version(KQ_LibraryContext* context, uint32_t id_lo,
                                                uint32_t id_hi, char* text) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kA)) {
    case KQ_Route::kR100:
      return r100_get_controller_boot_loader_version(&KQ_R100Backend, id_lo, id_hi, text);
    case KQ_Route::kR300:
      return r300_get_controller_boot_loader_version(&KQ_R300Backend, id_lo, id_hi, text);
    default:
      return -1;
  }
}

int dispatch_set_controller_serial_number(KQ_LibraryContext* context, uint32_t id_lo,
                                          uint32_t id_hi, const char* serial) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kA)) {
    case KQ_Route::kR100:
      return r100_set_controller_serial_number(&KQ_R100Backend, id_lo, id_hi, serial);
    case KQ_Route::kR300:
      return r300_set_controller_serial_number(&KQ_R300Backend, id_lo, id_hi, serial);
    default:
      return -1;
  }
}

int dispatch_get_controller_memory_size(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        uint32_t* size) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kA)) {
    case KQ_Route::kR100:
      return r100_get_controller_memory_size(&KQ_R100Backend, id_lo, id_hi, size);
    case KQ_Route::kR300:
      return r300_get_controller_memory_size(&KQ_R300Backend, id_lo, id_hi, size);
    default:
      return -1;
  }
}

int dispatch_get_controller_port_count(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                       uint32_t* count) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kB)) {
    case KQ_Route::kR100:
      return r100_get_controller_port_count(&KQ_R100Backend, id_lo, id_hi, count);
    case KQ_Route::kR300:
      return r300_get_controller_port_count(&KQ_R300Backend, id_lo, id_hi, count);
    default:
      return -1;
  }
}

int dispatch_get_controller_drive_count(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        uint32_t* count) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kB)) {
    case KQ_Route::kR100:
      return r100_get_controller_drive_count(&KQ_R100Backend, id_lo, id_hi, count);
    case KQ_Route::kR300:
      return r300_get_controller_drive_count(&KQ_R300Backend, id_lo, id_hi, count);
    default:
      return -1;
  }
}

int dispatch_get_controller_unit_count(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                       uint32_t* count) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kB)) {
    case KQ_Route::kR100:
      return r100_get_controller_unit_count(&KQ_R100Backend, id_lo, id_hi, count);
    case KQ_Route::kR300:
      return r300_get_controller_unit_count(&KQ_R300Backend, id_lo, id_hi, count);
    default:
      return -1;
  }
}

int dispatch_get_controller_rebuild_rate(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         int32_t* rate) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kB)) {
    case KQ_Route::kR100:
      return r100_get_controller_task_rate(&KQ_R100Backend, id_lo, id_hi, rate);
    case KQ_Route::kR300:
      return r300_get_controller_rebuild_rate(&KQ_R300Backend, id_lo, id_hi, rate);
    default:
      return -1;
  }
}

int dispatch_get_controller_verify_rate(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        int32_t* rate) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kB)) {
    case KQ_Route::kR100:
      return r100_get_controller_task_rate(&KQ_R100Backend, id_lo, id_hi, rate);
    case KQ_Route::kR300:
      return r300_get_controller_verify_rate(&KQ_R300Backend, id_lo, id_hi, rate);
    default:
      return -1;
  }
}

int dispatch_get_controller_selftest_flags(KQ_LibraryContext* context, uint32_t id_lo,
                                           uint32_t id_hi, uint16_t* flags) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kD)) {
    case KQ_Route::kR300:
      return r300_get_controller_selftest_flags(&KQ_R300Backend, id_lo, id_hi, flags);
    default:
      return -1;
  }
}

int dispatch_get_controller_task_param8(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        uint16_t* value) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kD)) {
    case KQ_Route::kR300:
      return r300_get_controller_task_param8(&KQ_R300Backend, id_lo, id_hi, value);
    default:
      return -1;
  }
}

int dispatch_get_controller_rebuild_task(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         uint32_t slot, uint16_t* start, uint16_t* duration) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kD)) {
    case KQ_Route::kR300:
      return r300_get_controller_rebuild_task(&KQ_R300Backend, id_lo, id_hi,
                                              static_cast<uint16_t>(slot), start, duration);
    default:
      return -1;
  }
}

int dispatch_get_controller_verify_task(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        uint32_t slot, uint16_t* start, uint16_t* duration) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kD)) {
    case KQ_Route::kR300:
      return r300_get_controller_verify_task(&KQ_R300Backend, id_lo, id_hi,
                                             static_cast<uint16_t>(slot), start, duration);
    default:
      return -1;
  }
}

int dispatch_get_controller_task_param11(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         uint32_t* value) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kE)) {
    case KQ_Route::kR300:
      return r300_get_controller_task_param11(&KQ_R300Backend, id_lo, id_hi, value);
    default:
      return -1;
  }
}

int dispatch_set_controller_task_param11(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         uint32_t value) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kE)) {
    case KQ_Route::kR300:
      return r300_set_controller_task_param11(&KQ_R300Backend, id_lo, id_hi, value);
    default:
      return -1;
  }
}

int dispatch_get_controller_selftest_task(KQ_LibraryContext* context, uint32_t id_lo,
                                          uint32_t id_hi, uint32_t slot, uint16_t* start) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kD)) {
    case KQ_Route::kR300:
      return r300_get_controller_selftest_task(&KQ_R300Backend, id_lo, id_hi,
                                               static_cast<uint16_t>(slot), start);
    default:
      return -1;
  }
}

int dispatch_get_controller_schedule_table(KQ_LibraryContext* context, uint32_t id_lo,
                                           uint32_t id_hi, KQ_ScheduleTable* table) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kD)) {
    case KQ_Route::kR300:
      return r300_get_controller_schedule_table(&KQ_R300Backend, id_lo, id_hi, table);
    default:
      return -1;
  }
}

int dispatch_get_controller_spinups_allowed(KQ_LibraryContext* context, uint32_t id_lo,
                                            uint32_t id_hi, uint32_t* count) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kD)) {
    case KQ_Route::kR300:
      return r300_get_controller_spinups_allowed(&KQ_R300Backend, id_lo, id_hi, count);
    default:
      return -1;
  }
}

int dispatch_get_controller_stagger_time(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         uint32_t* time) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kD)) {
    case KQ_Route::kR300:
      return r300_get_controller_stagger_time(&KQ_R300Backend, id_lo, id_hi, time);
    default:
      return -1;
  }
}

int dispatch_get_controller_setting42(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                      uint32_t* value) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kE)) {
    case KQ_Route::kR300:
      return r300_get_controller_setting42(&KQ_R300Backend, id_lo, id_hi, value);
    default:
      return -1;
  }
}

int dispatch_get_controller_auto_rebuild_policy(KQ_LibraryContext* context, uint32_t id_lo,
                                                uint32_t id_hi, uint8_t* policy) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kD)) {
    case KQ_Route::kR300:
      return r300_get_controller_auto_rebuild_policy(&KQ_R300Backend, id_lo, id_hi, policy);
    default:
      return -1;
  }
}

int dispatch_get_driver_version(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                char* text) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kA)) {
    case KQ_Route::kR100:
      return r100_get_driver_version(&KQ_R100Backend, id_lo, id_hi, text);
    case KQ_Route::kR300:
      return r300_get_driver_version(&KQ_R300Backend, id_lo, id_hi, text);
    default:
      return -1;
  }
}

int dispatch_get_controller_active_drive_count(KQ_LibraryContext* context, uint32_t id_lo,
                                               uint32_t id_hi, uint32_t* count) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kD)) {
    case KQ_Route::kR300:
      return r300_get_controller_active_drive_count(&KQ_R300Backend, id_lo, id_hi, count);
    default:
      return -1;
  }
}

int dispatch_get_controller_connection_count(KQ_LibraryContext* context, uint32_t id_lo,
                                             uint32_t id_hi, uint32_t* count) {
  switch (route_family(context, id_lo, id_hi, KQ_FamilyClass::kD)) {
    case KQ_Route::kR300:
      return r300_get_controller_connection_count(&KQ_R300Backend, id_lo, id_hi, count);
    default:
      return -1;
  }
}
