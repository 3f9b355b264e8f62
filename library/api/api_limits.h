// Public entry points of the controller limits, link limits, drive and phy attributes.
#ifndef KQ_LIBRARY_API_API_LIMITS_H_
#define KQ_LIBRARY_API_API_LIMITS_H_

#include <cstdint>

/// The 8 feature-flag bytes.
int get_controller_feature_flags(uint32_t id_lo, uint32_t id_hi, uint8_t* flags);
/// SATA link speed limit.
int get_controller_sata_link_limit(uint32_t id_lo, uint32_t id_hi, uint8_t* limit);
/// Writes the SATA link speed limit.
int set_controller_sata_link_limit(uint32_t id_lo, uint32_t id_hi, uint32_t limit);
/// SAS link speed limit.
int get_controller_sas_link_limit(uint32_t id_lo, uint32_t id_hi, uint8_t* limit);
/// Writes the SAS link speed limit.
int set_controller_sas_link_limit(uint32_t id_lo, uint32_t id_hi, uint32_t limit);
/// Number of phys.
int get_controller_phy_count(uint32_t id_lo, uint32_t id_hi, uint32_t* count);
/// Drive interface type.
int get_drive_interface_type(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
/// Drive port count.
int get_drive_port_count(uint32_t id_lo, uint32_t id_hi, uint32_t* out);
/// Drive connection count.
int get_drive_connection_count(uint32_t id_lo, uint32_t id_hi, uint32_t* out);
/// Drive reallocated sectors.
int get_drive_reallocated_sectors(uint32_t id_lo, uint32_t id_hi, uint32_t* out);
/// Drive power on hours.
int get_drive_power_on_hours(uint32_t id_lo, uint32_t id_hi, uint32_t* out);
/// Drive temperature.
int get_drive_temperature(uint32_t id_lo, uint32_t id_hi, int32_t* out);
/// Drive spindle speed.
int get_drive_spindle_speed(uint32_t id_lo, uint32_t id_hi, uint32_t* out);
/// Drive wwn.
int get_drive_wwn(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
/// Phy sas address.
int get_phy_sas_address(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
/// Phy device type.
int get_phy_device_type(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
/// Phy link speed supported.
int get_phy_link_speed_supported(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
/// Phy link speed.
int get_phy_link_speed(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
/// Phy link speed control.
int get_phy_link_speed_control(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
/// Writes the phy link speed control.
int set_phy_link_speed_control(uint32_t id_lo, uint32_t id_hi, uint32_t speed);
/// Maximum units supported of the controller.
int get_controller_max_units_supported(uint32_t id_lo, uint32_t id_hi, uint32_t* out);
/// Maximum active units of the controller.
int get_controller_max_active_units(uint32_t id_lo, uint32_t id_hi, uint32_t* out);
/// Maximum drives per unit of the controller.
int get_controller_max_drives_per_unit(uint32_t id_lo, uint32_t id_hi, uint32_t* out);
/// Maximum units of the controller.
int get_controller_max_units(uint32_t id_lo, uint32_t id_hi, uint32_t* out);
/// Maximum drives of the controller.
int get_controller_max_drives(uint32_t id_lo, uint32_t id_hi, uint32_t* out);

#endif  // KQ_LIBRARY_API_API_LIMITS_H_
