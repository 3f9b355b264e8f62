// R300-family drive getters of the drive table 0x200 + port, the port map
// of table 2, and the drive and port lists.
// Offers: r300_get_drive_capacity, r300_get_drive_model,
// r300_get_drive_serial_number, r300_get_drive_firmware_version,
// r300_get_drive_flags, r300_get_drive_status, r300_get_drive_status_list,
// r300_get_drive_list, r300_get_port_list.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_DRIVE_ATTRIBUTES_H_
#define KQ_LIBRARY_BACKEND_R300_R300_DRIVE_ATTRIBUTES_H_

#include <cstdint>

#include "library/os/object_id.h"

class KQ_R300BackendState;

/// Sizes of the caller's text buffers.
constexpr uint32_t kDriveModelSize = 64;
constexpr uint32_t kDriveSerialSize = 32;
constexpr uint32_t kDriveFirmwareSize = 32;

/// Parameter 2 (u32) widened to 64 bits.
int r300_get_drive_capacity(const KQ_R300BackendState* be, uint32_t lo,
                            uint32_t hi, uint64_t* out);
/// Texts, trimmed, into 64-, 32- and 32-byte buffers (always terminated).
int r300_get_drive_model(const KQ_R300BackendState* be, uint32_t lo,
                         uint32_t hi, char* out);
int r300_get_drive_serial_number(const KQ_R300BackendState* be, uint32_t lo,
                                 uint32_t hi, char* out);
int r300_get_drive_firmware_version(const KQ_R300BackendState* be,
                                    uint32_t lo, uint32_t hi, char* out);
/// Parameter 12.
int r300_get_drive_flags(const KQ_R300BackendState* be, uint32_t lo,
                         uint32_t hi, uint8_t* out);
/// The port's byte of the port map; port 0xFF gives 0 without a request.
int r300_get_drive_status(const KQ_R300BackendState* be, uint32_t lo,
                          uint32_t hi, uint8_t* out);
/// One port-map byte per drive of the list, in list order (0 for port
/// 0xFF), at most `size` of them.
int r300_get_drive_status_list(const KQ_R300BackendState* be,
                               const KQ_ObjectIdList* list, uint8_t* out,
                               uint32_t size);
/// Drive IDs of the ports 0-127 that hold a drive; never fails.
int r300_get_drive_list(const KQ_R300BackendState* be, uint32_t lo,
                        uint32_t hi, KQ_ObjectIdList* out);
/// Port IDs below the controller's port count; never fails.
int r300_get_port_list(const KQ_R300BackendState* be, uint32_t lo,
                       uint32_t hi, KQ_ObjectIdList* out);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_DRIVE_ATTRIBUTES_H_
