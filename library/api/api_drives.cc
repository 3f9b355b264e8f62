/*
 * Puts argument checks in front of the drive reads and the raw ATA and SCSI pass-through, so that
 * a refused call returns before anything is dispatched. Calls about a single drive's data first
 * test the kind of ID; the list calls do not. The pass-through calls then compare the command with
 * a fixed set of permitted ones. Refusals return -1, with a code recorded where the check is made.
 */
#include "library/api/api_drives.h"

#include "library/api/object_id_codec.h"
#include "library/dispatch/dispatch_drives.h"
#include "library/dispatch/family_dispatch.h"
#include "library/messages/last_error.h"
#include "library/os/library_context.h"

namespace {

constexpr uint8_t kAtaIdentify = 0xEC;
constexpr uint8_t kAtaSmart = 0xB0;

// Callers return -1 straight after a false result and record no code of their own.
bool IsDrive(uint32_t lo) { return check_kind(lo, KQ_KindCheck::kDrive); }

// The commands the pass-through lets through; 0x53 or 0x54 otherwise.
bool AtaAllowed(uint16_t features, uint16_t count, uint8_t command,
                const void* buffer) {
  // Whether data moves is decided by the command itself; the caller's buffer and sector count are
  // then held against that.
  bool with_data = false;
  if (command == kAtaIdentify) {
    with_data = true;
  } else if (command == kAtaSmart) {
    // Only the low byte selects the SMART subcommand: features 0x00D1 is READ THRESHOLDS. An
    // unlisted subcommand is refused with 0x54, while an unlisted command or a buffer that does
    // not fit gets 0x53.
    switch (features & 0xFF) {
      case 0xD0:  // READ DATA
      case 0xD1:  // READ THRESHOLDS
        with_data = true;
        break;
      case 0xDA:  // RETURN STATUS
        break;
      default:
        record_library_error(0x54);
        return false;
    }
  } else {
    record_library_error(0x53);
    return false;
  }
  // The transfer follows the sector count, which must match one sector.
  if (with_data && (buffer == nullptr || count != 1)) {
    record_library_error(0x53);
    return false;
  }
  // RETURN STATUS answers in the LBA registers and moves no data, so a buffer here means the
  // caller expects something that will not come.
  if (!with_data && buffer != nullptr) {
    record_library_error(0x53);
    return false;
  }
  return true;
}

// Commands that only read from the drive.
bool ScsiAllowed(uint8_t opcode) {
  // Anything not listed is refused, so a new opcode stays blocked until it is added. WRITE (10),
  // 0x2A, ends in the default branch.
  switch (opcode) {
    case 0x00:  // TEST UNIT READY
    case 0x03:  // REQUEST SENSE
    case 0x12:  // INQUIRY
    case 0x1A:  // MODE SENSE (6)
    case 0x1C:  // RECEIVE DIAGNOSTIC RESULTS
    case 0x25:  // READ CAPACITY (10)
    case 0x4D:  // LOG SENSE
    case 0x5A:  // MODE SENSE (10)
    case 0x9E:  // SERVICE ACTION IN: READ CAPACITY (16)
    case 0xA0:  // REPORT LUNS
      return true;
    default:
      return false;
  }
}

}  // namespace

int get_drive_list(uint32_t id_lo, uint32_t id_hi, KQ_ObjectIdList* list) {
  return dispatch_get_drive_list(library_context(), id_lo, id_hi, list);
}

int get_drive_port_id(uint32_t id_lo, uint32_t id_hi, KQ_ObjectId* port) {
  uint8_t controller = 0, number = 0;
  // The port is worked out from the controller and port number inside the drive's own ID, without
  // going through the dispatch layer.
  if (decode_port_id(id_lo, id_hi, &controller, &number) != 0) return -1;
  return make_port_id(controller, number, port);
}

int get_drive_status(uint32_t id_lo, uint32_t id_hi, uint8_t* status) {
  if (!IsDrive(id_lo)) return -1;
  return dispatch_get_drive_status(library_context(), id_lo, id_hi, status);
}

int get_drive_status_list(const KQ_ObjectIdList* list, uint8_t* statuses,
                          uint32_t size) {
  // The sign is tested before the cast, since -1 would turn into 4294967295. The limit of 128
  // holds whatever the size: 129 entries are refused even with room for 200.
  if (list == nullptr || statuses == nullptr || list->count < 0 ||
      list->count > 128 || static_cast<uint32_t>(list->count) > size) {
    return record_library_error(0x7A);
  }
  // An empty list is a success that sends nothing and leaves statuses untouched. Null pointers
  // have already been refused, even for an empty list.
  if (list->count == 0) return 0;
  return dispatch_get_drive_status_list(library_context(), list, statuses,
                                        size);
}

// The result is a number of blocks, so a caller needs the block size to get bytes.
int get_drive_capacity(uint32_t id_lo, uint32_t id_hi, uint64_t* blocks) {
  if (!IsDrive(id_lo)) return -1;
  return dispatch_get_drive_capacity(library_context(), id_lo, id_hi, blocks);
}

int get_drive_model(uint32_t id_lo, uint32_t id_hi, char* model) {
  if (!IsDrive(id_lo)) return -1;
  return dispatch_get_drive_model(library_context(), id_lo, id_hi, model);
}

int get_drive_serial_number(uint32_t id_lo, uint32_t id_hi, char* serial) {
  if (!IsDrive(id_lo)) return -1;
  return dispatch_get_drive_serial_number(library_context(), id_lo, id_hi,
                                          serial);
}

int get_drive_firmware_version(uint32_t id_lo, uint32_t id_hi,
                               char* version) {
  if (!IsDrive(id_lo)) return -1;
  return dispatch_get_drive_firmware_version(library_context(), id_lo, id_hi,
                                             version);
}

int get_drive_flags(uint32_t id_lo, uint32_t id_hi, uint8_t* flags) {
  if (!IsDrive(id_lo)) return -1;
  return dispatch_get_drive_flags(library_context(), id_lo, id_hi, flags);
}

int get_drive_smart_data(uint32_t id_lo, uint32_t id_hi, uint8_t* data) {
  if (!IsDrive(id_lo)) return -1;
  return dispatch_get_drive_smart_data(library_context(), id_lo, id_hi, data);
}

int get_drive_identify_data(uint32_t id_lo, uint32_t id_hi, uint8_t* data) {
  if (!IsDrive(id_lo)) return -1;
  return dispatch_get_drive_identify_data(library_context(), id_lo, id_hi,
                                          data);
}

int send_drive_ata_command_ext(uint32_t id_lo, uint32_t id_hi,
                               uint32_t protocol, uint32_t param_word,
                               uint16_t* features, uint16_t* count,
                               uint16_t* lba_low, uint16_t* lba_mid,
                               uint16_t* lba_high, uint8_t* device,
                               uint8_t* command, void* buffer,
                               uint32_t timeout) {
  if (!IsDrive(id_lo)) return -1;
  // Must come before AtaAllowed, which receives three of these pointers dereferenced. The buffer
  // is left out because null is correct for a command without data.
  if (features == nullptr || count == nullptr || lba_low == nullptr ||
      lba_mid == nullptr || lba_high == nullptr || device == nullptr ||
      command == nullptr) {
    return record_library_error(0x7A);
  }
  // AtaAllowed has already recorded its code, so recording another here would replace the precise
  // reason.
  if (!AtaAllowed(*features, *count, *command, buffer)) return -1;
  // The registers go down as pointers, not values, which lets the layer below write the drive's
  // answer into them.
  return dispatch_send_drive_ata_command_ext(
      library_context(), id_lo, id_hi, protocol, param_word, features, count,
      lba_low, lba_mid, lba_high, device, command, buffer, timeout);
}

int send_drive_ata_command(uint32_t id_lo, uint32_t id_hi, uint32_t protocol,
                           uint32_t param_word, uint16_t* features,
                           uint16_t* count, uint16_t* lba_low,
                           uint16_t* lba_mid, uint16_t* lba_high,
                           uint8_t* device, uint8_t* command, void* buffer) {
  // Goes through the longer form with timeout 0, so the same kind, null and command checks apply.
  return send_drive_ata_command_ext(id_lo, id_hi, protocol, param_word,
                                    features, count, lba_low, lba_mid,
                                    lba_high, device, command, buffer, 0);
}

int send_drive_scsi_command(uint32_t id_lo, uint32_t id_hi, uint32_t direction,
                            const uint8_t* cdb, uint32_t cdb_length,
                            uint8_t* sense, uint32_t sense_size, void* data,
                            uint32_t length, uint32_t timeout) {
  if (!IsDrive(id_lo)) return -1;
  // An empty command block is refused here because the next step reads its first byte.
  if (cdb == nullptr || cdb_length == 0) return record_library_error(0x7A);
  // 0x7B marks a forbidden opcode, as opposed to 0x7A for bad arguments.
  if (!ScsiAllowed(cdb[0])) return record_library_error(0x7B);
  return dispatch_send_drive_scsi_command(library_context(), id_lo, id_hi,
                                          direction, cdb, cdb_length, sense,
                                          sense_size, data, length, timeout);
}

int get_port_list(uint32_t id_lo, uint32_t id_hi, KQ_ObjectIdList* list) {
  return dispatch_get_port_list(library_context(), id_lo, id_hi, list);
}
