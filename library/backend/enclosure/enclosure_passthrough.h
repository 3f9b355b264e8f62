// The SCSI pass-through to a target of the controller as the public
// interface offers it: the caller's CDB and data, as they are.
// Offers: r300_send_scsi_command, r300_send_enclosure_scsi_command.
#ifndef KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_PASSTHROUGH_H_
#define KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_PASSTHROUGH_H_

#include <cstdint>

class KQ_R300BackendState;

/// A 16-byte CDB (changed in place as enclosure_scsi_command says) to the
/// target of the ID; without a CDB, or a positive length without data,
/// 0x7A.
int r300_send_scsi_command(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t* cdb,
                           void* data, uint32_t length, uint8_t lun);
/// enclosure_scsi_command_sense: the SCSI status, and the sense data when
/// it is not 0.
int r300_send_enclosure_scsi_command(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     const uint8_t* cdb, uint32_t cdb_length, uint8_t* status,
                                     uint8_t* sense, uint32_t sense_size, void* data,
                                     uint32_t length, uint8_t lun);

#endif  // KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_PASSTHROUGH_H_
