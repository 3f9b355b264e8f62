// SCSI commands to an enclosure target through the controller (firmware
// command 0x10), INQUIRY, the probe of one enclosure position, the
// enclosure list and the controller's enclosure table (table 8).
// Offers: enclosure_scsi_command, enclosure_scsi_command_sense,
// enclosure_inquiry, probe_enclosure_target, r300_get_enclosure_list,
// r300_get_enclosure_count, r300_get_enclosure_protocol,
// r300_set_enclosure_protocol, r300_get_enclosure_config_block,
// r300_set_enclosure_config_block, enclosure_target_kinds.
#ifndef KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_TRANSPORT_H_
#define KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_TRANSPORT_H_

#include <cstdint>

#include "library/os/object_id.h"

class KQ_R300BackendState;

/// Byte 4 of an enclosure ID: 64 + the position.
constexpr uint8_t kEnclosureTargetBias = 64;
constexpr uint8_t kProtocolSafte = 0;
constexpr uint8_t kProtocolSes = 1;
/// Table 8 parameter 4: SES target with several LUNs, with one LUN.
constexpr uint8_t kTargetSesLuns = 1;
constexpr uint8_t kTargetSesOneLun = 2;
/// Data buffer of every enclosure read.
constexpr uint32_t kEnclosureBuffer = 2048;

/// One 16-byte CDB to the target of the ID (byte 4, 7), data both ways.
/// Bits 12-14 of the LUN word go into CDB byte 1 and the CDB is copied
/// back. 0 or -1.
int enclosure_scsi_command(uint32_t lo, uint32_t hi, uint8_t* cdb, void* data,
                           uint32_t length, uint8_t lun);
/// As enclosure_scsi_command; CDB length 1-16 and a data buffer for a
/// positive length (else 0x7A). The SCSI status goes to `status`; when it
/// is not 0, up to min(sense_size, 128) bytes of sense data to `sense`.
int enclosure_scsi_command_sense(uint32_t lo, uint32_t hi, const uint8_t* cdb,
                                 uint32_t cdb_length, uint8_t* status,
                                 uint8_t* sense, uint32_t sense_size,
                                 void* data, uint32_t length, uint8_t lun);
/// INQUIRY (allocation 255) into a buffer cleared first.
int enclosure_inquiry(uint32_t lo, uint32_t hi, uint8_t* buffer,
                      uint32_t length, uint8_t lun);
/// 1 when an enclosure answers at the position, else 0; `luns` is the
/// number of SES LUNs that answered (kind 1), else 0.
int probe_enclosure_target(uint32_t controller_lo, uint32_t controller_hi,
                           uint8_t position, uint8_t protocol, uint8_t kind,
                           int* luns);

int r300_get_enclosure_list(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                            KQ_ShortIdList* out);
int r300_get_enclosure_count(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                             int32_t* out);
int r300_get_enclosure_protocol(KQ_R300BackendState* be, uint32_t lo,
                                uint32_t hi, uint8_t* out);
int r300_set_enclosure_protocol(KQ_R300BackendState* be, uint32_t lo,
                                uint32_t hi, const uint8_t* value);
int r300_get_enclosure_config_block(KQ_R300BackendState* be, uint32_t lo,
                                    uint32_t hi, uint8_t* block);
int r300_set_enclosure_config_block(KQ_R300BackendState* be, uint32_t lo,
                                    uint32_t hi, const uint8_t* block);
/// Table 8 parameter 4: the target kind of each of the 32 positions.
int enclosure_target_kinds(uint32_t lo, uint32_t hi, uint8_t* kinds);

#endif  // KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_TRANSPORT_H_
