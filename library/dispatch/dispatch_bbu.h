// Dispatchers of the battery backup unit reads and commands.
#ifndef KQ_LIBRARY_DISPATCH_DISPATCH_BBU_H_
#define KQ_LIBRARY_DISPATCH_DISPATCH_BBU_H_

#include <cstdint>

struct KQ_LibraryContext;

/// Battery backup unit: status word.
int dispatch_get_bbu_status_word(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                 uint32_t* out);
/// Battery backup unit: 1 when a unit is present.
int dispatch_get_bbu_present(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                             int32_t* out);
/// Battery backup unit: 1 when the unit holds a battery.
int dispatch_get_bbu_battery_present(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                     int32_t* out);
/// Battery backup unit: 8 when ready, else 0.
int dispatch_get_bbu_ready(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                           int32_t* out);
/// Battery backup unit: voltage state 0-4, -1 unknown.
int dispatch_get_bbu_voltage_status(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                    int32_t* out);
/// Battery backup unit: temperature state 0-4, -1 unknown.
int dispatch_get_bbu_temperature_status(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        int32_t* out);
/// Battery backup unit: status word bit 11.
int dispatch_get_bbu_status_bit11(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  int32_t* out);
/// Battery backup unit: status word bit 14.
int dispatch_get_bbu_status_bit14(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  int32_t* out);
/// Battery backup unit: serial number text into 32 bytes.
int dispatch_get_bbu_serial_number(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                   char* out);
/// Battery backup unit: firmware version text into 32 bytes.
int dispatch_get_bbu_firmware_version(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                      char* out);
/// Battery backup unit: boot loader version text into 32 bytes.
int dispatch_get_bbu_boot_loader_version(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                         char* out);
/// Battery backup unit: pCB revision.
int dispatch_get_bbu_pcb_revision(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  uint32_t* out);
/// Battery backup unit: parameter 7 text into 64 bytes.
int dispatch_get_bbu_parameter7_text(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                     char* out);
/// Battery backup unit: battery installation date into 16 bytes.
int dispatch_get_bbu_install_date(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  char* out);
/// Battery backup unit: last capacity test date into 16 bytes.
int dispatch_get_bbu_last_capacity_test_date(KQ_LibraryContext* context, uint32_t id_lo,
                                             uint32_t id_hi, char* out);
/// Battery backup unit: estimated backup capacity in hours.
int dispatch_get_bbu_backup_capacity(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                     uint32_t* out);
/// Battery backup unit: parameter 11.
int dispatch_get_bbu_parameter11(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                 uint32_t* out);
/// Battery backup unit: status code 0-9, -1 unknown.
int dispatch_get_bbu_status(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                            int32_t* out);
/// Battery backup unit: enabled flag.
int dispatch_get_bbu_online_state(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  uint32_t* out);
/// Battery backup unit: starts a battery capacity test.
int dispatch_start_bbu_battery_test(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi);
/// Battery backup unit: the same command with sub-code 0 (no public entry).
int dispatch_start_bbu_operation0(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi);
/// Battery backup unit: sets the enabled flag.
int dispatch_enable_bbu(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi);
/// Battery backup unit: clears the enabled flag.
int dispatch_disable_bbu(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi);

#endif  // KQ_LIBRARY_DISPATCH_DISPATCH_BBU_H_
