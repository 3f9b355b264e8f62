#include "library/api/api_limits.h"

#include "library/api/api_controller.h"
#include "library/dispatch/dispatch_limits.h"
#include "library/os/library_context.h"

int get_controller_feature_flags(uint32_t id_lo, uint32_t id_hi, uint8_t* flags) {
  return dispatch_get_controller_feature_flags(library_context(), id_lo, id_hi, flags);
}

int get_controller_sata_link_limit(uint32_t id_lo, uint32_t id_hi, uint8_t* limit) {
  return dispatch_get_controller_sata_link_limit(library_context(), id_lo, id_hi, limit);
}

int set_controller_sata_link_limit(uint32_t id_lo, uint32_t id_hi, uint32_t limit) {
  return dispatch_set_controller_sata_link_limit(library_context(), id_lo, id_hi, limit);
}

int get_controller_sas_link_limit(uint32_t id_lo, uint32_t id_hi, uint8_t* limit) {
  return dispatch_get_controller_sas_link_limit(library_context(), id_lo, id_hi, limit);
}

int set_controller_sas_link_limit(uint32_t id_lo, uint32_t id_hi, uint32_t limit) {
  return dispatch_set_controller_sas_link_limit(library_context(), id_lo, id_hi, limit);
}

int get_controller_phy_count(uint32_t id_lo, uint32_t id_hi, uint32_t* count) {
  return dispatch_get_controller_phy_count(library_context(), id_lo, id_hi, count);
}

int get_drive_interface_type(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return dispatch_get_drive_interface_type(library_context(), id_lo, id_hi, out);
}

int get_drive_port_count(uint32_t id_lo, uint32_t id_hi, uint32_t* out) {
  return dispatch_get_drive_port_count(library_context(), id_lo, id_hi, out);
}

int get_drive_connection_count(uint32_t id_lo, uint32_t id_hi, uint32_t* out) {
  return dispatch_get_drive_connection_count(library_context(), id_lo, id_hi, out);
}

int get_drive_reallocated_sectors(uint32_t id_lo, uint32_t id_hi, uint32_t* out) {
  return dispatch_get_drive_reallocated_sectors(library_context(), id_lo, id_hi, out);
}

int get_drive_power_on_hours(uint32_t id_lo, uint32_t id_hi, uint32_t* out) {
  return dispatch_get_drive_power_on_hours(library_context(), id_lo, id_hi, out);
}

int get_drive_temperature(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_drive_temperature(library_context(), id_lo, id_hi, out);
}

int get_drive_spindle_speed(uint32_t id_lo, uint32_t id_hi, uint32_t* out) {
  return dispatch_get_drive_spindle_speed(library_context(), id_lo, id_hi, out);
}

int get_drive_wwn(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return dispatch_get_drive_wwn(library_context(), id_lo, id_hi, out);
}

int get_phy_sas_address(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return dispatch_get_phy_sas_address(library_context(), id_lo, id_hi, out);
}

int get_phy_device_type(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return dispatch_get_phy_device_type(library_context(), id_lo, id_hi, out);
}

int get_phy_link_speed_supported(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return dispatch_get_phy_link_speed_supported(library_context(), id_lo, id_hi, out);
}

int get_phy_link_speed(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return dispatch_get_phy_link_speed(library_context(), id_lo, id_hi, out);
}

int get_phy_link_speed_control(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return dispatch_get_phy_link_speed_control(library_context(), id_lo, id_hi, out);
}

int set_phy_link_speed_control(uint32_t id_lo, uint32_t id_hi, uint32_t speed) {
  return dispatch_set_phy_link_speed_control(library_context(), id_lo, id_hi, speed);
}

int get_controller_max_units_supported(uint32_t id_lo, uint32_t id_hi, uint32_t* out) {
  return dispatch_get_controller_max_units_supported(library_context(), id_lo, id_hi, out);
}

int get_controller_max_active_units(uint32_t id_lo, uint32_t id_hi, uint32_t* out) {
  return dispatch_get_controller_max_active_units(library_context(), id_lo, id_hi, out);
}

int get_controller_max_drives_per_unit(uint32_t id_lo, uint32_t id_hi, uint32_t* out) {
  return dispatch_get_controller_max_drives_per_unit(library_context(), id_lo, id_hi, out);
}

int get_controller_max_units(uint32_t id_lo, uint32_t id_hi, uint32_t* out) {
  return get_controller_max_units_supported(id_lo, id_hi, out);
}

int get_controller_max_drives(uint32_t id_lo, uint32_t id_hi, uint32_t* out) {
  return get_controller_port_count(id_lo, id_hi, out);
}
