// R300-family reads of a drive's queuing and link attributes, of the phy
// and enclosure slot a port is cabled to, and of the pending I/O counts.
// Offers: r300_get_drive_ncq_supported, r300_get_drive_ncq_enabled,
// r300_get_drive_link_speed_supported, r300_get_drive_link_speed,
// r300_get_port_phy, r300_get_port_slot, r300_get_controller_io_count,
// r300_get_controller_iostat, r300_get_controller_port_io_counts.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_DRIVE_LINKS_H_
#define KQ_LIBRARY_BACKEND_R300_R300_DRIVE_LINKS_H_

#include <cstdint>

#include "library/os/kq_controller_io_stat.h"
#include "library/os/object_id.h"

class KQ_R300BackendState;

int r300_get_drive_ncq_supported(const KQ_R300BackendState* be, uint32_t lo,
                                 uint32_t hi, uint8_t* out);
int r300_get_drive_ncq_enabled(const KQ_R300BackendState* be, uint32_t lo,
                               uint32_t hi, uint8_t* out);
int r300_get_drive_link_speed_supported(const KQ_R300BackendState* be,
                                        uint32_t lo, uint32_t hi, uint8_t* out);
int r300_get_drive_link_speed(const KQ_R300BackendState* be, uint32_t lo,
                              uint32_t hi, uint8_t* out);
/// 0x0B for a port beyond the controller's, 0x65 when no phy is linked.
int r300_get_port_phy(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                      KQ_ObjectId* out);
/// The drive slot the port's drive sits in: SES from the drive's own
/// table (the position probed when no list has found it), SAF-TE from the
/// slots' SCSI IDs; 0x65 when the port is not cabled to one.
int r300_get_port_slot(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, KQ_ObjectId* out);
/// The controller's own count (table 9 parameter 2).
int r300_get_controller_io_count(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                 uint16_t* out);
int r300_get_controller_iostat(const KQ_R300BackendState* be, uint32_t lo,
                               uint32_t hi, KQ_ControllerIoStat* out);
int r300_get_controller_port_io_counts(const KQ_R300BackendState* be,
                                       uint32_t lo, uint32_t hi, uint16_t* out);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_DRIVE_LINKS_H_
