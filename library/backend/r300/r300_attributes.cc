#include "library/backend/r300/r300_attributes.h"

#include <cstring>

#include "library/backend/r300/param_access.h"
#include "library/messages/last_error.h"
#include "library/os/trim_whitespace.h"

namespace {

const uint32_t kInfoTable = 0x402;
const uint32_t kSettingsTable = 0x403;

// Copies a block of bytes as they came, only on success.
int GetBytes(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t table,
             uint32_t param, uint32_t size, uint8_t* out) {
  uint8_t value[8] = {};
  if (get_param(be, lo, hi, value, sizeof value, table, param, size) != 0) return -1;
  std::memcpy(out, value, size);
  return 0;
}

int GetText(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t param, uint32_t size,
            char* out, uint32_t width) {
  char text[64] = {};
  if (get_param(be, lo, hi, text, width, kInfoTable, param, size) != 0) return -1;
  // The zeroed buffer is wider than any text parameter, so it is terminated.
  trim_whitespace(text);
  std::memcpy(out, text, width);
  return 0;
}

uint32_t AsController(uint32_t lo) { return (lo & ~0xFFu) | 1u; }
uint32_t Number(uint32_t lo) { return (lo >> 16) & 0xFF; }
uint32_t PhyTable(uint32_t lo) { return 0x80 + Number(lo); }
uint32_t DriveTable(uint32_t lo) { return 0x200 + Number(lo); }

int GetPhyByte(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t param,
               uint8_t* out) {
  return GetBytes(be, AsController(lo), hi, PhyTable(lo), param, 1, out);
}

int GetDriveUnsigned(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t param,
                     uint32_t size, uint32_t* out) {
  return get_number(be, AsController(lo), hi, DriveTable(lo), param, size, out);
}

}  // namespace

int r300_get_controller_model(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, char* out) {
  return GetText(be, lo, hi, 8, 16, out, 64);
}

int r300_get_controller_serial_number(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                      char* out) {
  return GetText(be, lo, hi, 9, 20, out, 32);
}

int r300_get_controller_pcb_version(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    char* out) {
  return GetText(be, lo, hi, 5, 8, out, 32);
}

int r300_get_controller_achip_version(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                      char* out) {
  return GetText(be, lo, hi, 6, 8, out, 32);
}

int r300_get_controller_pchip_version(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                      char* out) {
  return GetText(be, lo, hi, 7, 8, out, 32);
}

int r300_get_controller_firmware_version(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                         char* out) {
  return GetText(be, lo, hi, 3, 16, out, 32);
}

int r300_get_controller_bios_version(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     char* out) {
  return GetText(be, lo, hi, 4, 16, out, 32);
}

int r300_get_controller_boot_loader_version(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                            char* out) {
  return GetText(be, lo, hi, 2, 16, out, 32);
}

int r300_set_controller_serial_number(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                      const char* serial) {
  // A shorter text is padded with zeros rather than sending what lies past it.
  char value[20] = {};
  if (serial != nullptr) std::memcpy(value, serial, strnlen(serial, sizeof value));
  return set_param(be, lo, hi, value, sizeof value, kInfoTable, 9, 20);
}

int r300_get_controller_memory_size(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    uint32_t* out) {
  return get_number(be, lo, hi, kInfoTable, 10, 4, out);
}

int r300_get_controller_feature_flags(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                      uint8_t* out) {
  return GetBytes(be, lo, hi, kInfoTable, 21, 8, out);
}

int r300_get_controller_port_count(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                   uint32_t* out) {
  return get_number(be, lo, hi, kSettingsTable, 3, 1, out);
}

int r300_get_controller_spinups_allowed(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                        uint32_t* out) {
  return get_number(be, lo, hi, kSettingsTable, 7, 1, out);
}

int r300_get_controller_stagger_time(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     uint32_t* out) {
  return get_number(be, lo, hi, kSettingsTable, 8, 1, out);
}

int r300_get_controller_auto_rebuild_policy(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                            uint8_t* out) {
  return get_param(be, lo, hi, out, 1, kSettingsTable, 28, 1);
}

int r300_get_controller_sata_link_limit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                        uint8_t* out) {
  return GetBytes(be, lo, hi, kSettingsTable, 37, 1, out);
}

int r300_set_controller_sata_link_limit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                        uint32_t value) {
  return set_byte(be, lo, hi, kSettingsTable, 37, value);
}

int r300_get_controller_sas_link_limit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                       uint8_t* out) {
  return GetBytes(be, lo, hi, kSettingsTable, 38, 1, out);
}

int r300_set_controller_sas_link_limit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                       uint32_t value) {
  return set_byte(be, lo, hi, kSettingsTable, 38, value);
}

int r300_get_controller_max_units_supported(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                            uint32_t* out) {
  return get_number(be, lo, hi, kSettingsTable, 39, 2, out);
}

int r300_get_controller_max_drives_per_unit(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                            uint32_t* out) {
  return get_number(be, lo, hi, kSettingsTable, 40, 2, out);
}

int r300_get_controller_max_active_units(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                         uint32_t* out) {
  return get_number(be, lo, hi, kSettingsTable, 41, 2, out);
}

int r300_get_controller_setting42(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                  uint32_t* out) {
  return get_number(be, lo, hi, kSettingsTable, 42, 1, out);
}

int r300_get_controller_phy_count(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                  uint32_t* out) {
  return get_number(be, lo, hi, 1, 2, 1, out);
}

int r300_get_controller_drive_count(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    uint32_t* out) {
  return get_number(be, lo, hi, 2, 2, 2, out);
}

int r300_get_controller_unit_count(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                   uint32_t* out) {
  return get_number(be, lo, hi, 3, 2, 2, out);
}

int r300_get_phy_sas_address(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                             uint8_t* out) {
  return GetBytes(be, AsController(lo), hi, PhyTable(lo), 6, 8, out);
}

int r300_get_phy_device_type(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                             uint8_t* out) {
  return GetPhyByte(be, lo, hi, 5, out);
}

int r300_get_phy_link_speed_supported(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                      uint8_t* out) {
  return GetPhyByte(be, lo, hi, 2, out);
}

int r300_get_phy_link_speed(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t* out) {
  return GetPhyByte(be, lo, hi, 3, out);
}

int r300_get_phy_link_speed_control(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    uint8_t* out) {
  return GetPhyByte(be, lo, hi, 4, out);
}

int r300_set_phy_link_speed_control(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    uint32_t value) {
  return set_byte(be, AsController(lo), hi, PhyTable(lo), 4, value);
}

int r300_get_drive_reallocated_sectors(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                       uint32_t* out) {
  return GetDriveUnsigned(be, lo, hi, 19, 2, out);
}

int r300_get_drive_power_on_hours(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                  uint32_t* out) {
  return GetDriveUnsigned(be, lo, hi, 20, 2, out);
}

int r300_get_drive_temperature(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                               int32_t* out) {
  int16_t value = 0;
  if (get_param(be, AsController(lo), hi, &value, sizeof value, DriveTable(lo), 22, 2) != 0)
    return -1;
  *out = value;
  return 0;
}

int r300_get_drive_interface_type(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                  uint8_t* out) {
  return GetBytes(be, AsController(lo), hi, DriveTable(lo), 24, 1, out);
}

int r300_get_drive_port_count(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                              uint32_t* out) {
  return GetDriveUnsigned(be, lo, hi, 25, 1, out);
}

int r300_get_drive_connection_count(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                    uint32_t* out) {
  return GetDriveUnsigned(be, lo, hi, 26, 1, out);
}

int r300_get_drive_wwn(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t* out) {
  return GetBytes(be, AsController(lo), hi, DriveTable(lo), 27, 8, out);
}

int r300_get_drive_param30(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t* out) {
  return GetDriveUnsigned(be, lo, hi, 30, 1, out);
}

int r300_get_drive_param31(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t* out) {
  return GetDriveUnsigned(be, lo, hi, 31, 1, out);
}

int r300_get_drive_spindle_speed(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                 uint32_t* out) {
  return GetDriveUnsigned(be, lo, hi, 33, 2, out);
}
