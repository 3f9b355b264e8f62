#include "library/api/api_enclosure_access.h"

#include "library/dispatch/dispatch_enclosures.h"
#include "library/os/library_context.h"

int send_scsi_command(uint32_t id_lo, uint32_t id_hi, uint8_t* cdb, void* data,
                      uint32_t length) {
  return dispatch_send_scsi_command(library_context(), id_lo, id_hi, cdb, data, length, 0);
}

int send_enclosure_scsi_command_no_sense(uint32_t id_lo, uint32_t id_hi, uint8_t* cdb,
                                         void* data, uint32_t length) {
  return send_scsi_command(id_lo, id_hi, cdb, data, length);
}

int send_scsi_command_with_sense(uint32_t id_lo, uint32_t id_hi, const uint8_t* cdb,
                                 uint32_t cdb_length, uint8_t* status, uint8_t* sense,
                                 uint32_t sense_size, void* data, uint32_t length) {
  return dispatch_send_enclosure_scsi_command(library_context(), id_lo, id_hi, cdb, cdb_length,
                                              status, sense, sense_size, data, length, 0);
}

int send_enclosure_scsi_command(uint32_t id_lo, uint32_t id_hi, const uint8_t* cdb,
                                uint32_t cdb_length, uint8_t* status, uint8_t* sense,
                                uint32_t sense_size, void* data, uint32_t length) {
  return send_scsi_command_with_sense(id_lo, id_hi, cdb, cdb_length, status, sense, sense_size,
                                      data, length);
}

int get_enclosure_config_block(uint32_t id_lo, uint32_t id_hi, uint8_t* block) {
  return dispatch_get_enclosure_parameter3_data(library_context(), id_lo, id_hi, block);
}

int set_enclosure_config_block(uint32_t id_lo, uint32_t id_hi, const uint8_t* block) {
  return dispatch_set_enclosure_parameter3_data(library_context(), id_lo, id_hi, block);
}

int get_controller_enclosure_protocol(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return dispatch_get_enclosure_protocol(library_context(), id_lo, id_hi, out);
}
