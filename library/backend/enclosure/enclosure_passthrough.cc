#include "library/backend/enclosure/enclosure_passthrough.h"

#include "library/backend/enclosure/enclosure_transport.h"
#include "library/messages/last_error.h"

int r300_send_scsi_command(KQ_R300BackendState*, uint32_t lo, uint32_t hi, uint8_t* cdb,
                           void* data, uint32_t length, uint8_t lun) {
  if (cdb == nullptr || (length > 0 && data == nullptr)) return record_library_error(0x7A);
  return enclosure_scsi_command(lo, hi, cdb, data, length, lun);
}

int r300_send_enclosure_scsi_command(KQ_R300BackendState*, uint32_t lo, uint32_t hi,
                                     const uint8_t* cdb, uint32_t cdb_length, uint8_t* status,
                                     uint8_t* sense, uint32_t sense_size, void* data,
                                     uint32_t length, uint8_t lun) {
  return enclosure_scsi_command_sense(lo, hi, cdb, cdb_length, status, sense, sense_size, data,
                                      length, lun);
}
