// Public entry points that read drives and ports, and the ATA pass-through.
// Offers: get_drive_list, get_drive_port_id, get_drive_status,
// get_drive_status_list, get_drive_capacity, get_drive_model,
// get_drive_serial_number, get_drive_firmware_version, get_drive_flags,
// get_drive_smart_data, get_drive_identify_data, send_drive_ata_command,
// send_drive_ata_command_ext, send_drive_scsi_command, get_port_list.
// Each returns 0, or -1 with the last-error record saying why.
#ifndef KQ_LIBRARY_API_API_DRIVES_H_
#define KQ_LIBRARY_API_API_DRIVES_H_

#include <cstdint>

#include "library/os/object_id.h"

/// Drive IDs of all ports of a controller that hold a drive.
int get_drive_list(uint32_t id_lo, uint32_t id_hi, KQ_ObjectIdList* list);
/// The port ID of a drive ID.
int get_drive_port_id(uint32_t id_lo, uint32_t id_hi, KQ_ObjectId* port);
/// Status byte of the drive on a port; 0 when there is none.
int get_drive_status(uint32_t id_lo, uint32_t id_hi, uint8_t* status);
/// Status bytes of the drives of a list, `size` bytes of room.
int get_drive_status_list(const KQ_ObjectIdList* list, uint8_t* statuses,
                          uint32_t size);
/// Capacity of a drive in blocks.
int get_drive_capacity(uint32_t id_lo, uint32_t id_hi, uint64_t* blocks);
/// Trimmed texts into buffers of 64, 32 and 32 bytes.
int get_drive_model(uint32_t id_lo, uint32_t id_hi, char* model);
int get_drive_serial_number(uint32_t id_lo, uint32_t id_hi, char* serial);
int get_drive_firmware_version(uint32_t id_lo, uint32_t id_hi,
                               char* version);
/// Drive flag byte.
int get_drive_flags(uint32_t id_lo, uint32_t id_hi, uint8_t* flags);
/// 512 bytes of SMART data into `data`.
int get_drive_smart_data(uint32_t id_lo, uint32_t id_hi, uint8_t* data);
/// 512 bytes of IDENTIFY DEVICE data into `data`.
int get_drive_identify_data(uint32_t id_lo, uint32_t id_hi, uint8_t* data);
/// ATA pass-through for the commands the library allows: IDENTIFY DEVICE
/// and the SMART reads; a command with data moves one 512-byte sector.
int send_drive_ata_command_ext(uint32_t id_lo, uint32_t id_hi,
                               uint32_t protocol, uint32_t param_word,
                               uint16_t* features, uint16_t* count,
                               uint16_t* lba_low, uint16_t* lba_mid,
                               uint16_t* lba_high, uint8_t* device,
                               uint8_t* command, void* buffer,
                               uint32_t timeout);
/// send_drive_ata_command_ext with a time-out of 0.
int send_drive_ata_command(uint32_t id_lo, uint32_t id_hi, uint32_t protocol,
                           uint32_t param_word, uint16_t* features,
                           uint16_t* count, uint16_t* lba_low,
                           uint16_t* lba_mid, uint16_t* lba_high,
                           uint8_t* device, uint8_t* command, void* buffer);
/// SCSI pass-through to a drive of an R400-family controller, for the
/// commands that only read: a CDB of another opcode is library error 0x7B.
int send_drive_scsi_command(uint32_t id_lo, uint32_t id_hi, uint32_t direction,
                            const uint8_t* cdb, uint32_t cdb_length,
                            uint8_t* sense, uint32_t sense_size, void* data,
                            uint32_t length, uint32_t timeout);
/// Port IDs of all ports of a controller.
int get_port_list(uint32_t id_lo, uint32_t id_hi, KQ_ObjectIdList* list);

#endif  // KQ_LIBRARY_API_API_DRIVES_H_
