// Dispatchers of the drive and port reads and the ATA pass-through.
// Offers: dispatch_get_drive_list, dispatch_get_drive_status,
// dispatch_get_drive_status_list, dispatch_get_drive_capacity,
// dispatch_get_drive_model, dispatch_get_drive_serial_number,
// dispatch_get_drive_firmware_version, dispatch_get_drive_flags,
// dispatch_send_drive_ata_command_ext, dispatch_get_drive_smart_data,
// dispatch_get_drive_identify_data, dispatch_send_drive_scsi_command,
// dispatch_get_port_list.
#ifndef KQ_LIBRARY_DISPATCH_DISPATCH_DRIVES_H_
#define KQ_LIBRARY_DISPATCH_DISPATCH_DRIVES_H_

#include <cstdint>

#include "library/os/object_id.h"

struct KQ_LibraryContext;

int dispatch_get_drive_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                            KQ_ObjectIdList* out);
int dispatch_get_drive_status(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                              uint8_t* out);
/// The family is that of the list's first ID.
int dispatch_get_drive_status_list(KQ_LibraryContext* c,
                                   const KQ_ObjectIdList* list, uint8_t* out,
                                   uint32_t size);
int dispatch_get_drive_capacity(KQ_LibraryContext* c, uint32_t lo,
                                uint32_t hi, uint64_t* out);
int dispatch_get_drive_model(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                             char* out);
int dispatch_get_drive_serial_number(KQ_LibraryContext* c, uint32_t lo,
                                     uint32_t hi, char* out);
int dispatch_get_drive_firmware_version(KQ_LibraryContext* c, uint32_t lo,
                                        uint32_t hi, char* out);
int dispatch_get_drive_flags(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                             uint8_t* out);
/// Protocol narrowed to one byte, the parameter word to 16 bits.
int dispatch_send_drive_ata_command_ext(
    KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint32_t protocol,
    uint32_t param_word, uint16_t* features, uint16_t* count,
    uint16_t* lba_low, uint16_t* lba_mid, uint16_t* lba_high, uint8_t* device,
    uint8_t* command, void* buffer, uint32_t timeout);
int dispatch_get_drive_smart_data(KQ_LibraryContext* c, uint32_t lo,
                                  uint32_t hi, uint8_t* out);
int dispatch_get_drive_identify_data(KQ_LibraryContext* c, uint32_t lo,
                                     uint32_t hi, uint8_t* out);
/// Drive IDs only (0x0A); family 8 only.
int dispatch_send_drive_scsi_command(KQ_LibraryContext* c, uint32_t lo,
                                     uint32_t hi, uint32_t direction,
                                     const uint8_t* cdb, uint32_t cdb_length,
                                     uint8_t* sense, uint32_t sense_size,
                                     void* data, uint32_t length,
                                     uint32_t timeout);
int dispatch_get_port_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                           KQ_ObjectIdList* out);

#endif  // KQ_LIBRARY_DISPATCH_DISPATCH_DRIVES_H_
