/*
 * Forwards battery backup unit calls to the dispatch function of the matching name, putting
 * library_context() in front of the two halves of the caller's ID. Nothing is checked, converted
 * or cached on the way, so results land directly in the caller's memory and the dispatch return
 * value comes back unchanged. The exception is initialize_bbu, which forwards nothing.
 */
#include "library/api/api_bbu.h"

#include "library/dispatch/dispatch_bbu.h"
#include "library/os/library_context.h"

int get_bbu_status_word(uint32_t id_lo, uint32_t id_hi, uint32_t* out) {
  return dispatch_get_bbu_status_word(library_context(), id_lo, id_hi, out);
}

int get_bbu_present(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_bbu_present(library_context(), id_lo, id_hi, out);
}

int get_bbu_battery_present(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_bbu_battery_present(library_context(), id_lo, id_hi, out);
}

// The value is a masked bit rather than a 0/1 flag: a ready unit yields 8, so test for non-zero
// instead of comparing with 1.
int get_bbu_ready(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_bbu_ready(library_context(), id_lo, id_hi, out);
}

// Two results must be kept apart: the return value tells whether the read worked, while -1 in out
// is a valid answer for an unknown state.
int get_bbu_voltage_status(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_bbu_voltage_status(library_context(), id_lo, id_hi, out);
}

int get_bbu_temperature_status(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_bbu_temperature_status(library_context(), id_lo, id_hi, out);
}

int get_bbu_status_bit11(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_bbu_status_bit11(library_context(), id_lo, id_hi, out);
}

int get_bbu_status_bit14(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_bbu_status_bit14(library_context(), id_lo, id_hi, out);
}

// No buffer size travels with the pointer, so the caller must supply the full 32 bytes.
int get_bbu_serial_number(uint32_t id_lo, uint32_t id_hi, char* out) {
  return dispatch_get_bbu_serial_number(library_context(), id_lo, id_hi, out);
}

int get_bbu_firmware_version(uint32_t id_lo, uint32_t id_hi, char* out) {
  return dispatch_get_bbu_firmware_version(library_context(), id_lo, id_hi, out);
}

int get_bbu_boot_loader_version(uint32_t id_lo, uint32_t id_hi, char* out) {
  return dispatch_get_bbu_boot_loader_version(library_context(), id_lo, id_hi, out);
}

int get_bbu_pcb_revision(uint32_t id_lo, uint32_t id_hi, uint32_t* out) {
  return dispatch_get_bbu_pcb_revision(library_context(), id_lo, id_hi, out);
}

// Needs 64 bytes, twice what the serial number and version texts take.
int get_bbu_parameter7_text(uint32_t id_lo, uint32_t id_hi, char* out) {
  return dispatch_get_bbu_parameter7_text(library_context(), id_lo, id_hi, out);
}

int get_bbu_install_date(uint32_t id_lo, uint32_t id_hi, char* out) {
  return dispatch_get_bbu_install_date(library_context(), id_lo, id_hi, out);
}

int get_bbu_last_capacity_test_date(uint32_t id_lo, uint32_t id_hi, char* out) {
  return dispatch_get_bbu_last_capacity_test_date(library_context(), id_lo, id_hi, out);
}

int get_bbu_backup_capacity(uint32_t id_lo, uint32_t id_hi, uint32_t* out) {
  return dispatch_get_bbu_backup_capacity(library_context(), id_lo, id_hi, out);
}

int get_bbu_parameter11(uint32_t id_lo, uint32_t id_hi, uint32_t* out) {
  return dispatch_get_bbu_parameter11(library_context(), id_lo, id_hi, out);
}

// Delivers a single code, unlike get_bbu_status_word, which hands over the whole word of bits.
int get_bbu_status(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_bbu_status(library_context(), id_lo, id_hi, out);
}

int get_bbu_online_state(uint32_t id_lo, uint32_t id_hi, uint32_t* out) {
  return dispatch_get_bbu_online_state(library_context(), id_lo, id_hi, out);
}

int start_bbu_battery_test(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_start_bbu_battery_test(library_context(), id_lo, id_hi);
}

// Both halves of the ID are ignored, so 0 comes back even for a controller that does not exist and
// says nothing about the unit's state.
int initialize_bbu(uint32_t, uint32_t) { return 0; }

int enable_bbu(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_enable_bbu(library_context(), id_lo, id_hi);
}

int disable_bbu(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_disable_bbu(library_context(), id_lo, id_hi);
}
