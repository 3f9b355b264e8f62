// Battery backup unit reads of the R300 families (table 0x8006).
// Every query but the enabled flag checks, in order: enabled (0x5A),
// status word readable, unit present (0x4A), battery present (0x4B).
#ifndef KQ_LIBRARY_BACKEND_R300_R300_BBU_H_
#define KQ_LIBRARY_BACKEND_R300_R300_BBU_H_

#include <cstdint>

#include "library/backend/r300/r300_backend_state.h"

/// Enabled flag, parameter 64.
int r300_get_bbu_online_state(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                              uint32_t* out);
/// Status word, parameter 2.
int r300_get_bbu_status_word(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                             uint32_t* out);
/// 1 when the status word says a unit is present (bit 31).
int r300_get_bbu_present(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out);
/// Bit 30: the unit holds a battery.
int r300_get_bbu_battery_present(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                 int32_t* out);
/// 8 when bit 3 is set, else 0.
int r300_get_bbu_ready(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out);
/// Status code 0-9 of parameter 65, -1 for anything else.
int r300_get_bbu_status(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out);
/// Texts into the caller's 32-byte buffer, not trimmed.
int r300_get_bbu_serial_number(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, char* out);
int r300_get_bbu_firmware_version(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                  char* out);
int r300_get_bbu_boot_loader_version(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     char* out);
/// PCB revision, parameter 6.
int r300_get_bbu_pcb_revision(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                              uint32_t* out);
/// Parameter 7 into the caller's 64-byte buffer.
int r300_get_bbu_parameter7_text(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                 char* out);
/// Voltage and temperature states 0-4, -1 for the field values 5-7.
int r300_get_bbu_voltage_status(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                int32_t* out);
int r300_get_bbu_temperature_status(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    int32_t* out);
int r300_get_bbu_status_bit11(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                              int32_t* out);
int r300_get_bbu_status_bit14(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                              int32_t* out);
/// Date texts into the caller's 16-byte buffer.
int r300_get_bbu_install_date(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, char* out);
int r300_get_bbu_last_capacity_test_date(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                         char* out);
/// Estimated backup capacity in hours, parameter 10.
int r300_get_bbu_backup_capacity(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                 uint32_t* out);
/// Parameter 11, passed on uninterpreted.
int r300_get_bbu_parameter11(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                             uint32_t* out);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_BBU_H_
