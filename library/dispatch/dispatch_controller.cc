#include "library/dispatch/dispatch_controller.h"

#include "library/backend/r100/r100_controller.h"
#include "library/backend/r100/r100_events.h"
#include "library/backend/r300/r300_attributes.h"
#include "library/backend/r300/r300_controller_commands.h"
#include "library/backend/r300/r300_controller_sums.h"
#include "library/backend/r300/r300_driver_version.h"
#include "library/backend/r300/r300_schedule.h"
#include "library/dispatch/dispatch_route.h"
#include "library/os/device_manager.h"

int dispatch_get_controller_model(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  char* text) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kA, r100_get_controller_model,
                       r300_get_controller_model, text);
}

int dispatch_get_controller_serial_number(KQ_LibraryContext* context, uint32_t id_lo,
                                          uint32_t id_hi, char* text) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kA, r100_get_controller_serial_number,
                       r300_get_controller_serial_number, text);
}

int dispatch_get_controller_pcb_version(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        char* text) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kA, r100_get_controller_pcb_version,
                       r300_get_controller_pcb_version, text);
}

int dispatch_get_controller_achip_version(KQ_LibraryContext* context, uint32_t id_lo,
                                          uint32_t id_hi, char* text) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kB, r100_get_controller_achip_version,
                       r300_get_controller_achip_version, text);
}

int dispatch_get_controller_pchip_version(KQ_LibraryContext* context, uint32_t id_lo,
                                          uint32_t id_hi, char* text) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kA, r100_get_controller_pchip_version,
                       r300_get_controller_pchip_version, text);
}

int dispatch_get_controller_firmware_version(KQ_LibraryContext* context, uint32_t id_lo,
                                             uint32_t id_hi, char* text) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kA,
                       r100_get_controller_firmware_version, r300_get_controller_firmware_version,
                       text);
}

int dispatch_get_controller_bios_version(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         char* text) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kB, r100_get_controller_bios_version,
                       r300_get_controller_bios_version, text);
}

int dispatch_get_controller_boot_loader_version(KQ_LibraryContext* context, uint32_t id_lo,
                                                uint32_t id_hi, char* text) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kA,
                       r100_get_controller_boot_loader_version,
                       r300_get_controller_boot_loader_version, text);
}

int dispatch_set_controller_serial_number(KQ_LibraryContext* context, uint32_t id_lo,
                                          uint32_t id_hi, const char* serial) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kA, r100_set_controller_serial_number,
                       r300_set_controller_serial_number, serial);
}

int dispatch_get_controller_memory_size(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        uint32_t* size) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kA, r100_get_controller_memory_size,
                       r300_get_controller_memory_size, size);
}

int dispatch_get_controller_port_count(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                       uint32_t* count) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kB, r100_get_controller_port_count,
                       r300_get_controller_port_count, count);
}

int dispatch_get_controller_drive_count(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        uint32_t* count) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kB, r100_get_controller_drive_count,
                       r300_get_controller_drive_count, count);
}

int dispatch_get_controller_unit_count(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                       uint32_t* count) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kB, r100_get_controller_unit_count,
                       r300_get_controller_unit_count, count);
}

int dispatch_get_controller_rebuild_rate(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         int32_t* rate) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kB, r100_get_controller_task_rate,
                       r300_get_controller_rebuild_rate, rate);
}

int dispatch_get_controller_verify_rate(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        int32_t* rate) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kB, r100_get_controller_task_rate,
                       r300_get_controller_verify_rate, rate);
}

int dispatch_get_controller_selftest_flags(KQ_LibraryContext* context, uint32_t id_lo,
                                           uint32_t id_hi, uint16_t* flags) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD,
                       r300_get_controller_selftest_flags, flags);
}

int dispatch_get_controller_task_param8(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        uint16_t* value) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_get_controller_task_param8,
                       value);
}

int dispatch_get_controller_rebuild_task(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         uint32_t slot, uint16_t* start, uint16_t* duration) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_get_controller_rebuild_task,
                       static_cast<uint16_t>(slot), start, duration);
}

int dispatch_get_controller_verify_task(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        uint32_t slot, uint16_t* start, uint16_t* duration) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_get_controller_verify_task,
                       static_cast<uint16_t>(slot), start, duration);
}

int dispatch_get_controller_task_param11(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         uint32_t* value) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kE, r300_get_controller_task_param11,
                       value);
}

int dispatch_set_controller_task_param11(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         uint32_t value) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kE, r300_set_controller_task_param11,
                       value);
}

int dispatch_get_controller_selftest_task(KQ_LibraryContext* context, uint32_t id_lo,
                                          uint32_t id_hi, uint32_t slot, uint16_t* start) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_get_controller_selftest_task,
                       static_cast<uint16_t>(slot), start);
}

int dispatch_get_controller_schedule_table(KQ_LibraryContext* context, uint32_t id_lo,
                                           uint32_t id_hi, KQ_ScheduleTable* table) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD,
                       r300_get_controller_schedule_table, table);
}

int dispatch_get_controller_spinups_allowed(KQ_LibraryContext* context, uint32_t id_lo,
                                            uint32_t id_hi, uint32_t* count) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD,
                       r300_get_controller_spinups_allowed, count);
}

int dispatch_get_controller_stagger_time(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         uint32_t* time) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_get_controller_stagger_time,
                       time);
}

int dispatch_get_controller_setting42(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                      uint32_t* value) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kE, r300_get_controller_setting42,
                       value);
}

int dispatch_get_controller_auto_rebuild_policy(KQ_LibraryContext* context, uint32_t id_lo,
                                                uint32_t id_hi, uint8_t* policy) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD,
                       r300_get_controller_auto_rebuild_policy, policy);
}

int dispatch_get_driver_version(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                char* text) {
  return dispatch_both(context, id_lo, id_hi, KQ_FamilyClass::kA, r100_get_driver_version,
                       r300_get_driver_version, text);
}

int dispatch_get_controller_active_drive_count(KQ_LibraryContext* context, uint32_t id_lo,
                                               uint32_t id_hi, uint32_t* count) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD,
                       r300_get_controller_active_drive_count, count);
}

int dispatch_get_controller_connection_count(KQ_LibraryContext* context, uint32_t id_lo,
                                             uint32_t id_hi, uint32_t* count) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD,
                       r300_get_controller_connection_count, count);
}

int dispatch_send_controller_value_command(KQ_LibraryContext* context, uint32_t id_lo,
                                           uint32_t id_hi, uint32_t value) {
  switch (lookup_controller_family(context, id_lo, id_hi)) {
    case kFamilyArch9:
      return r300_send_controller_value_command(&KQ_Arch9Backend, id_lo, id_hi, value);
    case kFamilyR100:
    case kFamilyR300:
    case kFamilyR355VA:
    case kFamilyR400:
      return record_library_error(0x02);
    default:
      return -1;
  }
}
