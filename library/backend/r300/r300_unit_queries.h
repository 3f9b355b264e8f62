// R300-family yes/no questions: drive on a port, port or phy index, unit
// initialised, background task running; and the driver's compatibility
// record.
// Offers: drive_present, drive_status_nonzero, port_index_exists,
// phy_index_exists, read_driver_compat_info, r300_get_unit_initialized,
// r300_get_unit_task_running.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_UNIT_QUERIES_H_
#define KQ_LIBRARY_BACKEND_R300_R300_UNIT_QUERIES_H_

#include <cstdint>

class KQ_R300BackendState;

/// 0x80 when a drive is on the port (bit 7 of its port-map byte), else 0;
/// ports of 128 and above are never asked for.
int drive_present(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                  uint32_t port);
/// 1 when the port's status byte is not 0.
int drive_status_nonzero(const KQ_R300BackendState* be, uint32_t lo,
                         uint32_t hi, uint32_t port);
/// 1 when the index is below the controller's port count.
int port_index_exists(const KQ_R300BackendState* be, uint32_t lo,
                      uint32_t hi, uint32_t index);
/// 1 when the index is below the controller's phy count.
int phy_index_exists(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                     uint32_t index);
/// The driver's 128-byte compatibility record (control code 0x101).
int read_driver_compat_info(const KQ_R300BackendState* be, uint32_t lo,
                            uint32_t hi, uint8_t* out);
/// 1 when the node is initialised (RAID 10 / RAID 50: every sub-unit).
int r300_get_unit_initialized(const KQ_R300BackendState* be, uint32_t lo,
                              uint32_t hi, uint8_t* out);
/// 1 when the node's background task runs, 0 when it is paused.
int r300_get_unit_task_running(const KQ_R300BackendState* be, uint32_t lo,
                               uint32_t hi, uint8_t* out);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_UNIT_QUERIES_H_
