// Public entry points: a unit's settings, stripe size and drives; a
// drive's unit, queuing and link attributes; the phy and slot of a port;
// the pending I/O counts.
#ifndef KQ_LIBRARY_API_API_UNIT_SETTINGS_H_
#define KQ_LIBRARY_API_API_UNIT_SETTINGS_H_

#include <cstdint>

#include "library/os/kq_controller_io_stat.h"
#include "library/os/object_id.h"

/// 1 when the unit's auto-verify is on.
int get_unit_auto_verify(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
/// 1 when a rebuild goes on over ECC errors; redundant types only.
int get_unit_ignore_ecc(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
/// The unit's name and serial number, in fields of 21 bytes.
int get_unit_name(uint32_t id_lo, uint32_t id_hi, char* out);
int get_unit_serial_number(uint32_t id_lo, uint32_t id_hi, char* out);
/// 0 protect, 1 balance, 2 perform, 255 none of these.
int get_unit_durasafe_mode(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
/// 1 when the slot of every drive of the unit has identify on (families
/// 6 and 8); set_unit_identify (api_unit_maintenance.h) sets them all.
int get_unit_identify(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
/// Stripe size in KB.
int get_unit_stripe_size(uint32_t id_lo, uint32_t id_hi, int32_t* out);
/// Drive IDs of all drives below a unit or sub-unit.
int get_unit_drive_list(uint32_t id_lo, uint32_t id_hi, KQ_ObjectIdList* out);
/// The unit or sub-unit a drive belongs to; unit byte 0xFF for none.
int get_drive_unit_id(uint32_t id_lo, uint32_t id_hi, KQ_ObjectId* out);
int get_drive_ncq_supported(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
int get_drive_ncq_enabled(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
/// 1 1.5 Gbps, 2 3.0 Gbps, 3 both.
int get_drive_link_speed_supported(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
int get_drive_link_speed(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
/// Both link speed codes, supported and current; neither is written
/// unless both were read.
int get_drive_link_speeds(uint32_t id_lo, uint32_t id_hi, uint8_t* supported,
                          uint8_t* current);
/// The phy a port is linked to.
int get_port_phy(uint32_t id_lo, uint32_t id_hi, KQ_ObjectId* out);
/// The enclosure drive slot a port is cabled to.
int get_port_slot(uint32_t id_lo, uint32_t id_hi, KQ_ObjectId* out);
/// The identify state of the slot holding the port's drive.
/// Identify of the enclosure slot that holds the port's drive (0x65 without one).
int get_port_identify(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
int set_port_identify(uint32_t id_lo, uint32_t id_hi, uint32_t on);
/// The controller's own pending I/O count.
int get_controller_io_count(uint32_t id_lo, uint32_t id_hi, uint16_t* out);
/// The controller's pending I/O count and those of its 256 port numbers.
int get_controller_iostat(uint32_t id_lo, uint32_t id_hi, KQ_ControllerIoStat* out);
/// The pending I/O counts of the 256 port numbers.
int get_controller_port_io_counts(uint32_t id_lo, uint32_t id_hi, uint16_t* out);

#endif  // KQ_LIBRARY_API_API_UNIT_SETTINGS_H_
