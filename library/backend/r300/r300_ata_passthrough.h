// R300-family ATA pass-through to the drive on a port, and the SMART and
// IDENTIFY reads built on it.
// Offers: KQ_AtaRegisters, ata_timeout_code, r300_send_drive_ata_command_ext,
// r300_get_drive_smart_data, r300_get_drive_identify_data.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_ATA_PASSTHROUGH_H_
#define KQ_LIBRARY_BACKEND_R300_R300_ATA_PASSTHROUGH_H_

#include <cstdint>

class KQ_R300BackendState;

/// Bytes of one sector, the data of SMART READ DATA and IDENTIFY DEVICE.
constexpr uint32_t kAtaSectorSize = 512;

/// Time-out code of the packet: 0 up to 9 seconds, else seconds / 10
/// with the seconds capped at 150.
uint8_t ata_timeout_code(uint32_t seconds);

/// Sends one ATA command; the seven registers are copied back from the
/// returned packet in every case. With a buffer the transfer is sector
/// count x 512 bytes (131072 for a count of 0): the buffer must hold it.
int r300_send_drive_ata_command_ext(const KQ_R300BackendState* be,
                                    uint32_t lo, uint32_t hi,
                                    uint8_t protocol, uint16_t param_word,
                                    uint16_t* features, uint16_t* count,
                                    uint16_t* lba_low, uint16_t* lba_mid,
                                    uint16_t* lba_high, uint8_t* device,
                                    uint8_t* command, void* buffer,
                                    uint32_t timeout);
/// 512 bytes of SMART READ DATA.
int r300_get_drive_smart_data(const KQ_R300BackendState* be, uint32_t lo,
                              uint32_t hi, uint8_t* out);
/// 512 bytes of IDENTIFY DEVICE.
int r300_get_drive_identify_data(const KQ_R300BackendState* be, uint32_t lo,
                                 uint32_t hi, uint8_t* out);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_ATA_PASSTHROUGH_H_
