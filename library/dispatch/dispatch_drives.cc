#include "library/dispatch/dispatch_drives.h"

#include "library/backend/r100/r100_drives.h"
#include "library/backend/r100/r100_unit_maintenance.h"
#include "library/backend/r300/r300_ata_passthrough.h"
#include "library/backend/r300/r300_drive_attributes.h"
#include "library/backend/r300/r300_scsi_passthrough.h"
#include "library/dispatch/dispatch_route.h"
#include "library/os/device_manager.h"

int dispatch_get_drive_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                            KQ_ObjectIdList* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_get_drive_list,
                       r300_get_drive_list, out);
}

int dispatch_get_drive_status(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                              uint8_t* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_get_drive_status,
                       r300_get_drive_status, out);
}

int dispatch_get_drive_status_list(KQ_LibraryContext* c,
                                   const KQ_ObjectIdList* list, uint8_t* out,
                                   uint32_t size) {
  const KQ_ObjectId& first = list->ids[0];
  switch (lookup_controller_family(c, first.lo(), first.hi())) {
    case kFamilyR100:
      return record_library_error(0x02);
    case kFamilyR300:
    case kFamilyR355VA:
    case kFamilyR400:
      return r300_get_drive_status_list(&KQ_R300Backend, list, out, size);
    default:
      return -1;
  }
}

int dispatch_get_drive_capacity(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                uint64_t* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_get_drive_capacity,
                       r300_get_drive_capacity, out);
}

int dispatch_get_drive_model(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                             char* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_get_drive_model,
                       r300_get_drive_model, out);
}

int dispatch_get_drive_serial_number(KQ_LibraryContext* c, uint32_t lo,
                                     uint32_t hi, char* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB,
                       r100_get_drive_serial_number,
                       r300_get_drive_serial_number, out);
}

int dispatch_get_drive_firmware_version(KQ_LibraryContext* c, uint32_t lo,
                                        uint32_t hi, char* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB,
                       r100_get_drive_firmware_version,
                       r300_get_drive_firmware_version, out);
}

int dispatch_get_drive_flags(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                             uint8_t* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kE, r300_get_drive_flags,
                       out);
}

int dispatch_send_drive_ata_command_ext(KQ_LibraryContext* c, uint32_t lo,
                                        uint32_t hi, uint32_t protocol,
                                        uint32_t param_word, uint16_t* features,
                                        uint16_t* count, uint16_t* lba_low,
                                        uint16_t* lba_mid, uint16_t* lba_high,
                                        uint8_t* device, uint8_t* command,
                                        void* buffer, uint32_t timeout) {
  const uint8_t p = static_cast<uint8_t>(protocol);
  const uint16_t word = static_cast<uint16_t>(param_word);
  // The R100 routine takes all but the time-out, which that family lacks.
  switch (route_family(c, lo, hi, KQ_FamilyClass::kB)) {
    case KQ_Route::kR100:
      return r100_send_ata_command(&KQ_R100Backend, lo, hi, p, word, features, count, lba_low,
                                   lba_mid, lba_high, device, command, buffer);
    case KQ_Route::kR300:
      return r300_send_drive_ata_command_ext(&KQ_R300Backend, lo, hi, p, word, features, count,
                                             lba_low, lba_mid, lba_high, device, command, buffer,
                                             timeout);
    default:
      return -1;
  }
}

int dispatch_get_drive_smart_data(KQ_LibraryContext* c, uint32_t lo,
                                  uint32_t hi, uint8_t* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_get_drive_smart_data,
                       r300_get_drive_smart_data, out);
}

int dispatch_get_drive_identify_data(KQ_LibraryContext* c, uint32_t lo,
                                     uint32_t hi, uint8_t* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_get_drive_identify_data,
                       r300_get_drive_identify_data, out);
}

int dispatch_get_port_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                           KQ_ObjectIdList* out) {
  return dispatch_both(c, lo, hi, KQ_FamilyClass::kB, r100_get_port_list,
                       r300_get_port_list, out);
}

int dispatch_send_drive_scsi_command(KQ_LibraryContext* c, uint32_t lo,
                                     uint32_t hi, uint32_t direction,
                                     const uint8_t* cdb, uint32_t cdb_length,
                                     uint8_t* sense, uint32_t sense_size,
                                     void* data, uint32_t length,
                                     uint32_t timeout) {
  if (!check_kind(lo, KQ_KindCheck::kDrive)) return -1;
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kF,
                       r300_send_drive_scsi_command,
                       static_cast<uint8_t>(direction), cdb, cdb_length, sense,
                       sense_size, data, length, timeout);
}
