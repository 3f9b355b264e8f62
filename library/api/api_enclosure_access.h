// Public entry points that reach a controller's enclosures directly: the
// SCSI pass-through, the enclosure table's configuration block and
// protocol byte. The CDB and data go as the caller gives them; nothing in
// kq_cli itself sends any.
#ifndef KQ_LIBRARY_API_API_ENCLOSURE_ACCESS_H_
#define KQ_LIBRARY_API_API_ENCLOSURE_ACCESS_H_

#include <cstdint>

/// A 16-byte CDB with its data (both ways) to the target of the ID: a
/// unit's target for a unit ID, the enclosure's for an enclosure or
/// element ID; LUN 0. The CDB comes back as sent (the LUN bits in byte 1).
/// Families 4, 6 and 8. Without a CDB, or a positive length without data,
/// 0x7A.
int send_scsi_command(uint32_t id_lo, uint32_t id_hi, uint8_t* cdb, void* data,
                      uint32_t length);
/// The same as send_scsi_command.
int send_enclosure_scsi_command_no_sense(uint32_t id_lo, uint32_t id_hi, uint8_t* cdb,
                                         void* data, uint32_t length);
/// A CDB of 1-16 bytes to an enclosure (kind 4, else 0x5C) of a family-8
/// controller: the SCSI status goes to `status`, and when it is not 0 up
/// to min(sense_size, 128) bytes of sense data to `sense`. A CDB length
/// outside 1-16, or a positive length without data, is 0x7A.
int send_scsi_command_with_sense(uint32_t id_lo, uint32_t id_hi, const uint8_t* cdb,
                                 uint32_t cdb_length, uint8_t* status, uint8_t* sense,
                                 uint32_t sense_size, void* data, uint32_t length);
/// The same as send_scsi_command_with_sense.
int send_enclosure_scsi_command(uint32_t id_lo, uint32_t id_hi, const uint8_t* cdb,
                                uint32_t cdb_length, uint8_t* status, uint8_t* sense,
                                uint32_t sense_size, void* data, uint32_t length);
/// The controller's 1024-byte enclosure configuration block (enclosure
/// table parameter 3), passed through whole; any ID of the controller;
/// families 6 and 8.
int get_enclosure_config_block(uint32_t id_lo, uint32_t id_hi, uint8_t* block);
int set_enclosure_config_block(uint32_t id_lo, uint32_t id_hi, const uint8_t* block);
/// The protocol of the controller's enclosures: 0 SAF-TE, 1 SES.
int get_controller_enclosure_protocol(uint32_t id_lo, uint32_t id_hi, uint8_t* out);

#endif  // KQ_LIBRARY_API_API_ENCLOSURE_ACCESS_H_
