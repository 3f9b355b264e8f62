// Dispatchers of the controller identity, counts, rates and schedules.
#ifndef KQ_LIBRARY_DISPATCH_DISPATCH_CONTROLLER_H_
#define KQ_LIBRARY_DISPATCH_DISPATCH_CONTROLLER_H_

#include <cstdint>

#include "library/os/kq_schedule_table.h"

struct KQ_LibraryContext;

/// The controller's model text, trimmed, into 64 bytes.
int dispatch_get_controller_model(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  char* text);
/// The controller's serial number text, trimmed, into 32 bytes.
int dispatch_get_controller_serial_number(KQ_LibraryContext* context, uint32_t id_lo,
                                          uint32_t id_hi, char* text);
/// The controller's pcb version text, trimmed, into 32 bytes.
int dispatch_get_controller_pcb_version(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        char* text);
/// The controller's achip version text, trimmed, into 32 bytes.
int dispatch_get_controller_achip_version(KQ_LibraryContext* context, uint32_t id_lo,
                                          uint32_t id_hi, char* text);
/// The controller's pchip version text, trimmed, into 32 bytes.
int dispatch_get_controller_pchip_version(KQ_LibraryContext* context, uint32_t id_lo,
                                          uint32_t id_hi, char* text);
/// The controller's firmware version text, trimmed, into 32 bytes.
int dispatch_get_controller_firmware_version(KQ_LibraryContext* context, uint32_t id_lo,
                                             uint32_t id_hi, char* text);
/// The controller's bios version text, trimmed, into 32 bytes.
int dispatch_get_controller_bios_version(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         char* text);
/// The controller's boot loader version text, trimmed, into 32 bytes.
int dispatch_get_controller_boot_loader_version(KQ_LibraryContext* context, uint32_t id_lo,
                                                uint32_t id_hi, char* text);
/// Writes the serial number (at most 20 characters).
int dispatch_set_controller_serial_number(KQ_LibraryContext* context, uint32_t id_lo,
                                          uint32_t id_hi, const char* serial);
/// Controller memory size.
int dispatch_get_controller_memory_size(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        uint32_t* size);
/// Number of ports of the controller.
int dispatch_get_controller_port_count(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                       uint32_t* count);
/// Number of drives of the controller.
int dispatch_get_controller_drive_count(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        uint32_t* count);
/// Number of units of the controller.
int dispatch_get_controller_unit_count(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                       uint32_t* count);
/// Rebuild rate 1-5.
int dispatch_get_controller_rebuild_rate(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         int32_t* rate);
/// Verify rate 1-5 (R100: the one task rate).
int dispatch_get_controller_verify_rate(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        int32_t* rate);
/// Self-test enable flags.
int dispatch_get_controller_selftest_flags(KQ_LibraryContext* context, uint32_t id_lo,
                                           uint32_t id_hi, uint16_t* flags);
/// Task scheduler parameter 8.
int dispatch_get_controller_task_param8(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        uint16_t* value);
/// One schedule slot's rebuild start and duration.
int dispatch_get_controller_rebuild_task(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         uint32_t slot, uint16_t* start, uint16_t* duration);
/// One schedule slot's verify start and duration.
int dispatch_get_controller_verify_task(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        uint32_t slot, uint16_t* start, uint16_t* duration);
/// Task scheduler parameter 11.
int dispatch_get_controller_task_param11(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         uint32_t* value);
/// Writes task scheduler parameter 11.
int dispatch_set_controller_task_param11(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         uint32_t value);
/// One schedule slot's self-test start.
int dispatch_get_controller_selftest_task(KQ_LibraryContext* context, uint32_t id_lo,
                                          uint32_t id_hi, uint32_t slot, uint16_t* start);
/// All seven schedule slots.
int dispatch_get_controller_schedule_table(KQ_LibraryContext* context, uint32_t id_lo,
                                           uint32_t id_hi, KQ_ScheduleTable* table);
/// Number of drives spun up at once.
int dispatch_get_controller_spinups_allowed(KQ_LibraryContext* context, uint32_t id_lo,
                                            uint32_t id_hi, uint32_t* count);
/// Spin-up stagger time.
int dispatch_get_controller_stagger_time(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         uint32_t* time);
/// Settings parameter 42.
int dispatch_get_controller_setting42(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                      uint32_t* value);
/// Auto-rebuild policy byte.
int dispatch_get_controller_auto_rebuild_policy(KQ_LibraryContext* context, uint32_t id_lo,
                                                uint32_t id_hi, uint8_t* policy);
/// The driver's version text into 128 bytes.
int dispatch_get_driver_version(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                char* text);
/// Drives in units of the controller.
int dispatch_get_controller_active_drive_count(KQ_LibraryContext* context, uint32_t id_lo,
                                               uint32_t id_hi, uint32_t* count);
/// The sum of the drives' connection counts.
int dispatch_get_controller_connection_count(KQ_LibraryContext* context, uint32_t id_lo,
                                             uint32_t id_hi, uint32_t* count);

/// The value command that only architecture 9 takes, with
/// KQ_Arch9Backend; families 3, 4, 6 and 8 are refused (0x02). It has no
/// public entry.
int dispatch_send_controller_value_command(KQ_LibraryContext* context, uint32_t id_lo,
                                           uint32_t id_hi, uint32_t value);

#endif  // KQ_LIBRARY_DISPATCH_DISPATCH_CONTROLLER_H_
