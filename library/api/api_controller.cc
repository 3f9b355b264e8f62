/*
 * Gives callers plain functions for a controller's identity texts, counts, rates, schedules and
 * settings, so that they need not handle the library context. Calls go to the dispatch function of
 * the same name with library_context() added, and its return value comes back untouched;
 * get_controller_setting_42 gets there through its twin. Arguments are not checked here, so buffer
 * sizes, slot numbers and pointers are passed on exactly as given.
 */
#include "library/api/api_controller.h"

#include "library/dispatch/dispatch_controller.h"
#include "library/os/library_context.h"

// The model needs 64 bytes, while the serial number and the version texts of the controller need
// 32. The size is not passed along, so a buffer meant for one of those is too small here.
int get_controller_model(uint32_t id_lo, uint32_t id_hi, char* text) {
  return dispatch_get_controller_model(library_context(), id_lo, id_hi, text);
}

int get_controller_serial_number(uint32_t id_lo, uint32_t id_hi, char* text) {
  return dispatch_get_controller_serial_number(library_context(), id_lo, id_hi, text);
}

int get_controller_pcb_version(uint32_t id_lo, uint32_t id_hi, char* text) {
  return dispatch_get_controller_pcb_version(library_context(), id_lo, id_hi, text);
}

int get_controller_achip_version(uint32_t id_lo, uint32_t id_hi, char* text) {
  return dispatch_get_controller_achip_version(library_context(), id_lo, id_hi, text);
}

int get_controller_pchip_version(uint32_t id_lo, uint32_t id_hi, char* text) {
  return dispatch_get_controller_pchip_version(library_context(), id_lo, id_hi, text);
}

int get_controller_firmware_version(uint32_t id_lo, uint32_t id_hi, char* text) {
  return dispatch_get_controller_firmware_version(library_context(), id_lo, id_hi, text);
}

int get_controller_bios_version(uint32_t id_lo, uint32_t id_hi, char* text) {
  return dispatch_get_controller_bios_version(library_context(), id_lo, id_hi, text);
}

int get_controller_boot_loader_version(uint32_t id_lo, uint32_t id_hi, char* text) {
  return dispatch_get_controller_boot_loader_version(library_context(), id_lo, id_hi, text);
}

// The limit of 20 characters is not applied at this level; a longer text is handed on as it is.
int set_controller_serial_number(uint32_t id_lo, uint32_t id_hi, const char* serial) {
  return dispatch_set_controller_serial_number(library_context(), id_lo, id_hi, serial);
}

int get_controller_memory_size(uint32_t id_lo, uint32_t id_hi, uint32_t* size) {
  return dispatch_get_controller_memory_size(library_context(), id_lo, id_hi, size);
}

int get_controller_port_count(uint32_t id_lo, uint32_t id_hi, uint32_t* count) {
  return dispatch_get_controller_port_count(library_context(), id_lo, id_hi, count);
}

int get_controller_drive_count(uint32_t id_lo, uint32_t id_hi, uint32_t* count) {
  return dispatch_get_controller_drive_count(library_context(), id_lo, id_hi, count);
}

int get_controller_unit_count(uint32_t id_lo, uint32_t id_hi, uint32_t* count) {
  return dispatch_get_controller_unit_count(library_context(), id_lo, id_hi, count);
}

// The rates are signed, unlike the counts above, so the caller's variable has to be an int32_t.
int get_controller_rebuild_rate(uint32_t id_lo, uint32_t id_hi, int32_t* rate) {
  return dispatch_get_controller_rebuild_rate(library_context(), id_lo, id_hi, rate);
}

int get_controller_verify_rate(uint32_t id_lo, uint32_t id_hi, int32_t* rate) {
  return dispatch_get_controller_verify_rate(library_context(), id_lo, id_hi, rate);
}

int get_controller_selftest_flags(uint32_t id_lo, uint32_t id_hi, uint16_t* flags) {
  return dispatch_get_controller_selftest_flags(library_context(), id_lo, id_hi, flags);
}

int get_controller_task_param8(uint32_t id_lo, uint32_t id_hi, uint16_t* value) {
  return dispatch_get_controller_task_param8(library_context(), id_lo, id_hi, value);
}

// Fills two outputs for one slot. The slot number is not compared with the seven slots of the
// schedule here. To read the whole schedule, get_controller_schedule_table does it in one call.
int get_controller_rebuild_task(uint32_t id_lo, uint32_t id_hi, uint32_t slot, uint16_t* start,
                                uint16_t* duration) {
  return dispatch_get_controller_rebuild_task(library_context(), id_lo, id_hi, slot, start,
                                              duration);
}

int get_controller_verify_task(uint32_t id_lo, uint32_t id_hi, uint32_t slot, uint16_t* start,
                               uint16_t* duration) {
  return dispatch_get_controller_verify_task(library_context(), id_lo, id_hi, slot, start,
                                             duration);
}

int get_controller_task_param11(uint32_t id_lo, uint32_t id_hi, uint32_t* value) {
  return dispatch_get_controller_task_param11(library_context(), id_lo, id_hi, value);
}

// Counterpart of get_controller_task_param11, taking the new value directly instead of through a
// pointer.
int set_controller_task_param11(uint32_t id_lo, uint32_t id_hi, uint32_t value) {
  return dispatch_set_controller_task_param11(library_context(), id_lo, id_hi, value);
}

// Has a start but no duration, unlike the rebuild and verify tasks.
int get_controller_selftest_task(uint32_t id_lo, uint32_t id_hi, uint32_t slot, uint16_t* start) {
  return dispatch_get_controller_selftest_task(library_context(), id_lo, id_hi, slot, start);
}

// The caller owns the table, which receives all the slots together.
int get_controller_schedule_table(uint32_t id_lo, uint32_t id_hi, KQ_ScheduleTable* table) {
  return dispatch_get_controller_schedule_table(library_context(), id_lo, id_hi, table);
}

int get_controller_spinups_allowed(uint32_t id_lo, uint32_t id_hi, uint32_t* count) {
  return dispatch_get_controller_spinups_allowed(library_context(), id_lo, id_hi, count);
}

int get_controller_stagger_time(uint32_t id_lo, uint32_t id_hi, uint32_t* time) {
  return dispatch_get_controller_stagger_time(library_context(), id_lo, id_hi, time);
}

int get_controller_setting42(uint32_t id_lo, uint32_t id_hi, uint32_t* value) {
  return dispatch_get_controller_setting42(library_context(), id_lo, id_hi, value);
}

// Hands over the policy as a raw byte, without turning it into a yes or no.
int get_controller_auto_rebuild_policy(uint32_t id_lo, uint32_t id_hi, uint8_t* policy) {
  return dispatch_get_controller_auto_rebuild_policy(library_context(), id_lo, id_hi, policy);
}

// Calls its twin rather than the dispatch layer, so the two names cannot drift apart when the read
// changes.
int get_controller_setting_42(uint32_t id_lo, uint32_t id_hi, uint32_t* value) {
  return get_controller_setting42(id_lo, id_hi, value);
}

// Needs 128 bytes. A 32-byte buffer, enough for the firmware or BIOS version, would be overrun by
// a longer driver text.
int get_driver_version(uint32_t id_lo, uint32_t id_hi, char* text) {
  return dispatch_get_driver_version(library_context(), id_lo, id_hi, text);
}

// Counts from the units' drive lists, so a drive that belongs to no unit is left out and the
// result can be lower than get_controller_drive_count.
int get_controller_active_drive_count(uint32_t id_lo, uint32_t id_hi, uint32_t* count) {
  return dispatch_get_controller_active_drive_count(library_context(), id_lo, id_hi, count);
}

// A sum over drives, not a number of drives: two drives with 3 and 2 connections give 5.
int get_controller_connection_count(uint32_t id_lo, uint32_t id_hi, uint32_t* count) {
  return dispatch_get_controller_connection_count(library_context(), id_lo, id_hi, count);
}
