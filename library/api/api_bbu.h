// Public entry points of the battery backup unit reads and commands.
#ifndef KQ_LIBRARY_API_API_BBU_H_
#define KQ_LIBRARY_API_API_BBU_H_

#include <cstdint>

/// Battery backup unit: status word.
int get_bbu_status_word(uint32_t id_lo, uint32_t id_hi, uint32_t* out);
/// Battery backup unit: 1 when a unit is present.
int get_bbu_present(uint32_t id_lo, uint32_t id_hi, int32_t* out);
/// Battery backup unit: 1 when the unit holds a battery.
int get_bbu_battery_present(uint32_t id_lo, uint32_t id_hi, int32_t* out);
/// Battery backup unit: 8 when ready, else 0.
int get_bbu_ready(uint32_t id_lo, uint32_t id_hi, int32_t* out);
/// Battery backup unit: voltage state 0-4, -1 unknown.
int get_bbu_voltage_status(uint32_t id_lo, uint32_t id_hi, int32_t* out);
/// Battery backup unit: temperature state 0-4, -1 unknown.
int get_bbu_temperature_status(uint32_t id_lo, uint32_t id_hi, int32_t* out);
/// Battery backup unit: status word bit 11.
int get_bbu_status_bit11(uint32_t id_lo, uint32_t id_hi, int32_t* out);
/// Battery backup unit: status word bit 14.
int get_bbu_status_bit14(uint32_t id_lo, uint32_t id_hi, int32_t* out);
/// Battery backup unit: serial number text into 32 bytes.
int get_bbu_serial_number(uint32_t id_lo, uint32_t id_hi, char* out);
/// Battery backup unit: firmware version text into 32 bytes.
int get_bbu_firmware_version(uint32_t id_lo, uint32_t id_hi, char* out);
/// Battery backup unit: boot loader version text into 32 bytes.
int get_bbu_boot_loader_version(uint32_t id_lo, uint32_t id_hi, char* out);
/// Battery backup unit: pCB revision.
int get_bbu_pcb_revision(uint32_t id_lo, uint32_t id_hi, uint32_t* out);
/// Battery backup unit: parameter 7 text into 64 bytes.
int get_bbu_parameter7_text(uint32_t id_lo, uint32_t id_hi, char* out);
/// Battery backup unit: battery installation date into 16 bytes.
int get_bbu_install_date(uint32_t id_lo, uint32_t id_hi, char* out);
/// Battery backup unit: last capacity test date into 16 bytes.
int get_bbu_last_capacity_test_date(uint32_t id_lo, uint32_t id_hi, char* out);
/// Battery backup unit: estimated backup capacity in hours.
int get_bbu_backup_capacity(uint32_t id_lo, uint32_t id_hi, uint32_t* out);
/// Battery backup unit: parameter 11.
int get_bbu_parameter11(uint32_t id_lo, uint32_t id_hi, uint32_t* out);
/// Battery backup unit: status code 0-9, -1 unknown.
int get_bbu_status(uint32_t id_lo, uint32_t id_hi, int32_t* out);
/// Battery backup unit: enabled flag.
int get_bbu_online_state(uint32_t id_lo, uint32_t id_hi, uint32_t* out);
/// Battery backup unit: starts a battery capacity test.
int start_bbu_battery_test(uint32_t id_lo, uint32_t id_hi);
/// Battery backup unit: the initialisation request; there is nothing to
/// send, so it does nothing and returns 0.
int initialize_bbu(uint32_t id_lo, uint32_t id_hi);
/// Battery backup unit: enables the unit (online).
int enable_bbu(uint32_t id_lo, uint32_t id_hi);
/// Battery backup unit: disables the unit (offline).
int disable_bbu(uint32_t id_lo, uint32_t id_hi);

#endif  // KQ_LIBRARY_API_API_BBU_H_
