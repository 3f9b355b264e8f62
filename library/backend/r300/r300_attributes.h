// Controller, phy and drive attribute reads of the R300 families: one
// GET_PARAM (or SET_PARAM) per attribute, outputs written only on success.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_ATTRIBUTES_H_
#define KQ_LIBRARY_BACKEND_R300_R300_ATTRIBUTES_H_

#include <cstdint>

#include "library/backend/r300/r300_backend_state.h"

// Identity texts: the model into 64 bytes, every other text into 32 bytes,
// trimmed of blanks, tabs and newlines at both ends.
int r300_get_controller_model(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, char* out);
int r300_get_controller_serial_number(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                      char* out);
int r300_get_controller_pcb_version(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    char* out);
int r300_get_controller_achip_version(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                      char* out);
int r300_get_controller_pchip_version(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                      char* out);
int r300_get_controller_firmware_version(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                         char* out);
int r300_get_controller_bios_version(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     char* out);
int r300_get_controller_boot_loader_version(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                            char* out);
/// Writes the serial number: at most 20 characters of the text, zero padded.
int r300_set_controller_serial_number(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                      const char* serial);

int r300_get_controller_memory_size(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    uint32_t* out);
/// The 8 feature-flag bytes; bit 1 of the first says RAID 6 is supported.
int r300_get_controller_feature_flags(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                      uint8_t* out);
int r300_get_controller_port_count(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                   uint32_t* out);
int r300_get_controller_spinups_allowed(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                        uint32_t* out);
int r300_get_controller_stagger_time(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     uint32_t* out);
/// Reads straight into the caller's byte.
int r300_get_controller_auto_rebuild_policy(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                            uint8_t* out);
int r300_get_controller_sata_link_limit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                        uint8_t* out);
int r300_set_controller_sata_link_limit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                        uint32_t value);
int r300_get_controller_sas_link_limit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                       uint8_t* out);
int r300_set_controller_sas_link_limit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                       uint32_t value);
int r300_get_controller_max_units_supported(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                            uint32_t* out);
int r300_get_controller_max_drives_per_unit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                            uint32_t* out);
int r300_get_controller_max_active_units(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                         uint32_t* out);
int r300_get_controller_setting42(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                  uint32_t* out);
int r300_get_controller_phy_count(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                  uint32_t* out);
int r300_get_controller_drive_count(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    uint32_t* out);
int r300_get_controller_unit_count(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                   uint32_t* out);

// Phy attributes: the ID is a phy ID, the table 0x80 + phy number.
int r300_get_phy_sas_address(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t* out);
int r300_get_phy_device_type(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t* out);
int r300_get_phy_link_speed_supported(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                      uint8_t* out);
int r300_get_phy_link_speed(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t* out);
int r300_get_phy_link_speed_control(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    uint8_t* out);
int r300_set_phy_link_speed_control(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    uint32_t value);

// Drive attributes: the ID is a port or drive ID, the table 0x200 + port.
int r300_get_drive_reallocated_sectors(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                       uint32_t* out);
int r300_get_drive_power_on_hours(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                  uint32_t* out);
/// Signed 16-bit degrees widened with their sign.
int r300_get_drive_temperature(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                               int32_t* out);
int r300_get_drive_interface_type(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                  uint8_t* out);
int r300_get_drive_port_count(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                              uint32_t* out);
int r300_get_drive_connection_count(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    uint32_t* out);
int r300_get_drive_wwn(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t* out);
int r300_get_drive_param30(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t* out);
int r300_get_drive_param31(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t* out);
int r300_get_drive_spindle_speed(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                 uint32_t* out);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_ATTRIBUTES_H_
