// Public entry points of the controller identity, counts, rates and schedules.
#ifndef KQ_LIBRARY_API_API_CONTROLLER_H_
#define KQ_LIBRARY_API_API_CONTROLLER_H_

#include <cstdint>

#include "library/os/kq_schedule_table.h"

/// The controller's model text, trimmed, into 64 bytes.
int get_controller_model(uint32_t id_lo, uint32_t id_hi, char* text);
/// The controller's serial number text, trimmed, into 32 bytes.
int get_controller_serial_number(uint32_t id_lo, uint32_t id_hi, char* text);
/// The controller's pcb version text, trimmed, into 32 bytes.
int get_controller_pcb_version(uint32_t id_lo, uint32_t id_hi, char* text);
/// The controller's achip version text, trimmed, into 32 bytes.
int get_controller_achip_version(uint32_t id_lo, uint32_t id_hi, char* text);
/// The controller's pchip version text, trimmed, into 32 bytes.
int get_controller_pchip_version(uint32_t id_lo, uint32_t id_hi, char* text);
/// The controller's firmware version text, trimmed, into 32 bytes.
int get_controller_firmware_version(uint32_t id_lo, uint32_t id_hi, char* text);
/// The controller's bios version text, trimmed, into 32 bytes.
int get_controller_bios_version(uint32_t id_lo, uint32_t id_hi, char* text);
/// The controller's boot loader version text, trimmed, into 32 bytes.
int get_controller_boot_loader_version(uint32_t id_lo, uint32_t id_hi, char* text);
/// Writes the serial number (at most 20 characters).
int set_controller_serial_number(uint32_t id_lo, uint32_t id_hi, const char* serial);
/// Controller memory size.
int get_controller_memory_size(uint32_t id_lo, uint32_t id_hi, uint32_t* size);
/// Number of ports of the controller.
int get_controller_port_count(uint32_t id_lo, uint32_t id_hi, uint32_t* count);
/// Number of drives of the controller.
int get_controller_drive_count(uint32_t id_lo, uint32_t id_hi, uint32_t* count);
/// Number of units of the controller.
int get_controller_unit_count(uint32_t id_lo, uint32_t id_hi, uint32_t* count);
/// Rebuild rate 1-5.
int get_controller_rebuild_rate(uint32_t id_lo, uint32_t id_hi, int32_t* rate);
/// Verify rate 1-5 (R100: the one task rate).
int get_controller_verify_rate(uint32_t id_lo, uint32_t id_hi, int32_t* rate);
/// Self-test enable flags.
int get_controller_selftest_flags(uint32_t id_lo, uint32_t id_hi, uint16_t* flags);
/// Task scheduler parameter 8.
int get_controller_task_param8(uint32_t id_lo, uint32_t id_hi, uint16_t* value);
/// One schedule slot's rebuild start and duration.
int get_controller_rebuild_task(uint32_t id_lo, uint32_t id_hi, uint32_t slot, uint16_t* start,
                                uint16_t* duration);
/// One schedule slot's verify start and duration.
int get_controller_verify_task(uint32_t id_lo, uint32_t id_hi, uint32_t slot, uint16_t* start,
                               uint16_t* duration);
/// Task scheduler parameter 11.
int get_controller_task_param11(uint32_t id_lo, uint32_t id_hi, uint32_t* value);
/// Writes task scheduler parameter 11.
int set_controller_task_param11(uint32_t id_lo, uint32_t id_hi, uint32_t value);
/// One schedule slot's self-test start.
int get_controller_selftest_task(uint32_t id_lo, uint32_t id_hi, uint32_t slot, uint16_t* start);
/// All seven schedule slots.
int get_controller_schedule_table(uint32_t id_lo, uint32_t id_hi, KQ_ScheduleTable* table);
/// Number of drives spun up at once.
int get_controller_spinups_allowed(uint32_t id_lo, uint32_t id_hi, uint32_t* count);
/// Spin-up stagger time.
int get_controller_stagger_time(uint32_t id_lo, uint32_t id_hi, uint32_t* time);
/// Settings parameter 42.
int get_controller_setting42(uint32_t id_lo, uint32_t id_hi, uint32_t* value);
/// Auto-rebuild policy byte.
int get_controller_auto_rebuild_policy(uint32_t id_lo, uint32_t id_hi, uint8_t* policy);
/// Settings parameter 42 (the same as get_controller_setting42).
int get_controller_setting_42(uint32_t id_lo, uint32_t id_hi, uint32_t* value);
/// The driver's version text into 128 bytes.
int get_driver_version(uint32_t id_lo, uint32_t id_hi, char* text);
/// Number of drives in units: the drive lists of the controller's units.
int get_controller_active_drive_count(uint32_t id_lo, uint32_t id_hi, uint32_t* count);
/// The sum of the drives' connection counts.
int get_controller_connection_count(uint32_t id_lo, uint32_t id_hi, uint32_t* count);

#endif  // KQ_LIBRARY_API_API_CONTROLLER_H_
