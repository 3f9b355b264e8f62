// R400-family SCSI pass-through to the drive on a port.
// Offers: r300_send_drive_scsi_command.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_SCSI_PASSTHROUGH_H_
#define KQ_LIBRARY_BACKEND_R300_R300_SCSI_PASSTHROUGH_H_

#include <cstdint>

class KQ_R300BackendState;

/// Direction bytes: bit 7 set, 128 for a command without data.
constexpr uint8_t kScsiNoData = 128;
constexpr uint8_t kScsiDirectionMax = 131;
constexpr uint32_t kScsiCdbMax = 256;
/// Sense bytes copied back after a failed command, at most.
constexpr uint32_t kScsiSenseMax = 18;

/// Sends one CDB; bad arguments are library error 0x7A. After a failed
/// command up to 18 bytes (at most sense_size) of the returned command
/// block go to `sense`.
int r300_send_drive_scsi_command(const KQ_R300BackendState* be, uint32_t lo,
                                 uint32_t hi, uint8_t direction,
                                 const uint8_t* cdb, uint32_t cdb_length,
                                 uint8_t* sense, uint32_t sense_size,
                                 void* data, uint32_t length,
                                 uint32_t timeout);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_SCSI_PASSTHROUGH_H_
