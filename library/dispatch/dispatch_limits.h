// Dispatchers of the controller limits, link limits, drive and phy attributes.
#ifndef KQ_LIBRARY_DISPATCH_DISPATCH_LIMITS_H_
#define KQ_LIBRARY_DISPATCH_DISPATCH_LIMITS_H_

#include <cstdint>

struct KQ_LibraryContext;

/// The 8 feature-flag bytes.
int dispatch_get_controller_feature_flags(KQ_LibraryContext* context, uint32_t id_lo,
                                          uint32_t id_hi, uint8_t* flags);
/// SATA link speed limit.
int dispatch_get_controller_sata_link_limit(KQ_LibraryContext* context, uint32_t id_lo,
                                            uint32_t id_hi, uint8_t* limit);
/// Writes the SATA link speed limit.
int dispatch_set_controller_sata_link_limit(KQ_LibraryContext* context, uint32_t id_lo,
                                            uint32_t id_hi, uint32_t limit);
/// SAS link speed limit.
int dispatch_get_controller_sas_link_limit(KQ_LibraryContext* context, uint32_t id_lo,
                                           uint32_t id_hi, uint8_t* limit);
/// Writes the SAS link speed limit.
int dispatch_set_controller_sas_link_limit(KQ_LibraryContext* context, uint32_t id_lo,
                                           uint32_t id_hi, uint32_t limit);
/// Number of phys.
int dispatch_get_controller_phy_count(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                      uint32_t* count);
/// Drive interface type.
int dispatch_get_drive_interface_type(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                      uint8_t* out);
/// Drive port count.
int dispatch_get_drive_port_count(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  uint32_t* out);
/// Drive connection count.
int dispatch_get_drive_connection_count(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        uint32_t* out);
/// Drive reallocated sectors.
int dispatch_get_drive_reallocated_sectors(KQ_LibraryContext* context, uint32_t id_lo,
                                           uint32_t id_hi, uint32_t* out);
/// Drive power on hours.
int dispatch_get_drive_power_on_hours(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                      uint32_t* out);
/// Drive temperature.
int dispatch_get_drive_temperature(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                   int32_t* out);
/// Drive spindle speed.
int dispatch_get_drive_spindle_speed(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                     uint32_t* out);
/// Drive wwn.
int dispatch_get_drive_wwn(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                           uint8_t* out);
/// Phy sas address.
int dispatch_get_phy_sas_address(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                 uint8_t* out);
/// Phy device type.
int dispatch_get_phy_device_type(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                 uint8_t* out);
/// Phy link speed supported.
int dispatch_get_phy_link_speed_supported(KQ_LibraryContext* context, uint32_t id_lo,
                                          uint32_t id_hi, uint8_t* out);
/// Phy link speed.
int dispatch_get_phy_link_speed(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                uint8_t* out);
/// Phy link speed control.
int dispatch_get_phy_link_speed_control(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        uint8_t* out);
/// Writes the phy link speed control.
int dispatch_set_phy_link_speed_control(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        uint32_t speed);
/// Maximum units supported: the port count, or the R400's own setting.
int dispatch_get_controller_max_units_supported(KQ_LibraryContext* context, uint32_t id_lo,
                                                uint32_t id_hi, uint32_t* out);
/// Maximum active units: the port count, or the R400's own setting.
int dispatch_get_controller_max_active_units(KQ_LibraryContext* context, uint32_t id_lo,
                                             uint32_t id_hi, uint32_t* out);
/// Maximum drives per unit: the port count, or the R400's own setting.
int dispatch_get_controller_max_drives_per_unit(KQ_LibraryContext* context, uint32_t id_lo,
                                                uint32_t id_hi, uint32_t* out);

#endif  // KQ_LIBRARY_DISPATCH_DISPATCH_LIMITS_H_
