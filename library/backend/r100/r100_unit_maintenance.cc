/*
 * Carries out maintenance on units and drives by checking the current state and then sending
 * command packets through r100_send_packet or its sibling senders. Unit operations first read the
 * type, status or presence through the r100_units calls, and a request that does not fit is
 * refused with a library error before the controller is changed. Rebuilding is the longest path:
 * find the failed member, judge the new drive, wrap a free drive in a unit of its own, hand that
 * unit over and start the task. The drive reads at the end all pass through r100_send_ata_command.
 * Nothing is kept between calls, so each check is only as fresh as its last read.
 */
#include "library/backend/r100/r100_unit_maintenance.h"

#include <cstring>

#include "library/backend/r100/r100_command.h"
#include "library/backend/r100/r100_drives.h"
#include "library/backend/r100/r100_id_words.h"
#include "library/backend/r100/r100_unit_create.h"
#include "library/backend/r100/r100_units.h"
#include "library/messages/last_error.h"
#include "library/os/byte_order.h"
#include "library/os/driver_transport.h"
#include "library/os/id_codec.h"
#include "library/os/library_context.h"
#include "library/os/os_notify.h"

namespace {

using r100::IdBytes;

constexpr uint8_t kVerifyOpcode = 0x05;
constexpr uint8_t kFlushOpcode = 0x0E;
constexpr uint8_t kAtaOpcode = 0x11;
constexpr uint8_t kMediaScanOpcode = 0x18;
constexpr uint8_t kAtaDataOpcode = 0xB1;
constexpr uint8_t kStatusOk = 0xFF;
constexpr uint8_t kStatusVerifying = 0xFB;
constexpr uint8_t kStatusDegraded = 0xEF;
constexpr uint8_t kStatusRebuilding = 0xDF;
constexpr uint8_t kTaskPause = 2;
constexpr uint8_t kTaskStart = 4;
constexpr uint8_t kModeRebuild = 2;
constexpr uint8_t kModeRebuildIgnoreEcc = 3;
constexpr uint32_t kSector = 512;
constexpr uint64_t kReserve = 2048;

int Fail(uint32_t code) { return record_library_error(code); }

// Only the unit number of the ID goes into the packet. Byte 7 is the one field the callers vary: 0
// for a flush, 1 or 0x80 for a verify. No data buffer travels with it.
int SendUnitCommand(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t opcode,
                    uint8_t b7) {
  uint8_t packet[kR100PacketSize] = {};
  packet[0] = opcode;
  packet[1] = 2;
  packet[3] = IdBytes(lo, hi).unit();
  packet[7] = b7;
  return r100_send_packet(be, lo, hi, packet, nullptr, 0, kR100Command);
}

// The bound keeps bits that stand for no member from being chosen: mask 0x000C gives 2 with a
// bound of 16, but -1 with a bound of 2.
int LowestBit(uint32_t mask, uint32_t below) {
  for (uint32_t bit = 0; bit < below && bit < 16; ++bit)
    if (mask & (1u << bit)) return static_cast<int>(bit);
  return -1;
}

// A CBOD unit of one drive, so that the rebuild can take it.
int MakeCbod(const KQ_R100BackendState* be, const KQ_ObjectId& drive, KQ_ObjectId* out) {
  KQ_ObjectIdList one;
  reset_id_list(&one);
  append_id(&one, drive);
  // Notify is 0, so the operating system is not told of this helper unit. The creation checks run
  // again here, so the call can fail even after the caller has accepted the drive.
  return r100_create_unit(be, drive.lo(), drive.hi(), &one, 12, 0, 0, out);
}

// The member position to rebuild and the (sub-)unit that holds it.
int FindMember(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t status,
               KQ_ObjectId* target, uint8_t* position, uint8_t* subunit) {
  uint8_t desc[kR100DescriptorSize] = {};
  if (r100_read_unit_descriptor(be, lo, hi, desc) != 0) return -1;
  const uint8_t type = desc[1];
  // One bit per member, set for a member that is out of service; r100_get_unit_raw_status reads
  // the same mask as 0xEF or 0xFF.
  const uint32_t mask = load_le16(desc + 3);
  *target = KQ_ObjectId::FromWords(lo, hi);
  *subunit = 0;
  if (type == 1 || type == 2 || type == 5) {
    if (status == kStatusRebuilding) return Fail(0x32);
    // These types have one flat row of members, so the bit number is the position itself: mask
    // 0x0004 means position 2. The target stays the whole unit and the sub-unit 0.
    const int bit = LowestBit(mask, 16);
    if (bit < 0) return Fail(0x31);
    *position = static_cast<uint8_t>(bit);
    return 0;
  }
  if (type != 6) return Fail(0x34);
  // The limit of 10 in the loop is the tighter one: the sub-unit status bytes fill 14 to 23 and
  // the first block starts at 24.
  const uint32_t subs = desc[0] < 13 ? desc[0] : 13;
  bool rebuilding = false;
  for (uint32_t s = 0; s < subs && s < 10; ++s) {
    const uint8_t sub_status = desc[14 + s];
    // Setting the low two bits folds 0xEC to 0xEF into one value, the same range
    // r100_unit_status_from_raw reports as degraded.
    if ((sub_status | 3) == kStatusDegraded) {
      const uint8_t* block = desc + 24 + 36 * s;
      // A block has room for two entries, so its mask is searched no further than that. Positions
      // count through all pairs: sub-unit 1 with bit 1 set gives 1 * 2 + 1 = 3.
      const uint32_t members = block[0] < 2 ? block[0] : 2;
      const int bit = LowestBit(load_le16(block + 3), members);
      if (bit < 0) return Fail(0x31);
      *position = static_cast<uint8_t>(s * members + static_cast<uint32_t>(bit));
      *subunit = static_cast<uint8_t>(s);
      const IdBytes id(lo, hi);
      // The target narrows to the sub-unit, so that the size check looks at the drives of this
      // pair and not at the whole unit.
      return make_unit_id(id.controller(), 0xFF, id.unit(), s, 0xFF, target);
    }
    // The scan goes on after a rebuilding sub-unit, because a later one may be degraded and can
    // still be taken. The flag only chooses the error when none is found.
    if (sub_status == kStatusRebuilding) rebuilding = true;
  }
  return Fail(rebuilding ? 0x32 : 0x31);
}

// The smallest member size of the (sub-)unit being rebuilt: what the unit
// takes of each member drive, read through the drive's own member ID.
int SmallestMember(const KQ_R100BackendState* be, const KQ_ObjectId& target,
                   uint64_t* smallest) {
  KQ_ObjectIdList drives;
  reset_id_list(&drives);
  if (r100_get_unit_drive_list(be, target.lo(), target.hi(), &drives) != 0) return -1;
  *smallest = UINT64_MAX;
  for (int32_t i = 0; i < drives.count && i < 128; ++i) {
    KQ_ObjectId member = KQ_ObjectId::Empty();
    uint64_t capacity = 0;
    if (r100_get_drive_unit_id(be, drives.ids[i].lo(), drives.ids[i].hi(), &member) != 0 ||
        member.bytes[4] == 0xFF ||
        r100_get_unit_capacity(be, member.lo(), member.hi(), &capacity) != 0) {
      continue;  // a member whose drive is gone cannot be read; the others bound the size
    }
    if (capacity < *smallest) *smallest = capacity;
  }
  // When no member could be read the result is still UINT64_MAX with a return of 0; the caller
  // takes that value as "no size to compare with", not as a size.
  return 0;
}

}  // namespace

int r100_flush_unit_write_cache(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi) {
  uint32_t type = 0;
  if (r100_get_unit_type(be, lo, hi, &type) != 0) return -1;
  if (type == 12 || type == 13) return Fail(0x2A);
  return SendUnitCommand(be, lo, hi, kFlushOpcode, 0);
}

int r100_verify_unit(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                     uint32_t operation) {
  uint32_t type = 0;
  if (r100_get_unit_type(be, lo, hi, &type) != 0) return -1;
  // Verifying compares redundant data, so only the mirrored and parity types pass; RAID 0 and the
  // single-drive types are refused.
  if (type != 5 && type != 1 && type != 2 && type != 6) return Fail(0x49);
  uint8_t status = 0;
  if (r100_get_unit_status(be, lo, hi, &status) != 0) return -1;
  // The status compared is the folded one, so any raw byte from 0xFC up counts as OK here,
  // whatever its low bits are.
  if (status != (operation == 0 ? kStatusOk : kStatusVerifying)) return Fail(0x48);
  if (SendUnitCommand(be, lo, hi, kVerifyOpcode, operation == 0 ? 1 : 0x80) != 0) return -1;
  // Stopping takes the one command. Starting also sends a task start for the unit, and the result
  // of that second step is what the caller gets.
  if (operation != 0) return 0;
  return r100_send_task_control(be, lo, hi, IdBytes(lo, hi).unit(), kTaskStart, 0, 0);
}

namespace {

// Pause and resume share this test, so a paused rebuild must still read as 0xDF for the resume to
// be let through.
int TaskOnRebuilding(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t task) {
  uint8_t status = 0;
  if (r100_get_unit_status(be, lo, hi, &status) != 0) return -1;
  if (status != kStatusRebuilding) return Fail(0x40);
  return r100_send_task_control(be, lo, hi, IdBytes(lo, hi).unit(), task, 0, 0);
}

}  // namespace

int r100_pause_unit_rebuild(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi) {
  return TaskOnRebuilding(be, lo, hi, kTaskPause);
}

int r100_resume_unit_rebuild(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi) {
  return TaskOnRebuilding(be, lo, hi, kTaskStart);
}

int r100_rebuild_unit(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                      const KQ_ObjectIdList* drives, uint8_t ignore_ecc) {
  if (drives == nullptr || drives->count < 1) return Fail(0x24);
  uint8_t status = 0;
  if (r100_get_unit_status(be, lo, hi, &status) != 0) return -1;
  // An OK unit is turned away before its descriptor is read; FindMember then settles the finer
  // cases, such as a rebuild that is already running.
  if (status == kStatusOk) return Fail(0x31);
  KQ_ObjectId target;
  uint8_t position = 0, subunit = 0;
  if (FindMember(be, lo, hi, status, &target, &position, &subunit) != 0) return -1;

  // The drive is judged (status, unit, size) before a CBOD is made of it,
  // and a CBOD made here is taken away again when the rebuild fails.
  const KQ_ObjectId drive = drives->ids[0];
  uint8_t drive_status = 0;
  if (r100_get_drive_status(be, drive.lo(), drive.hi(), &drive_status) != 0) return -1;
  if (drive_status != kStatusOk) return Fail(0x35);
  KQ_ObjectId holder = KQ_ObjectId::Empty();
  if (r100_get_drive_unit_id(be, drive.lo(), drive.hi(), &holder) != 0) return -1;
  // 0xFF in the unit byte means that the drive belongs to no unit. This is remembered because it
  // later decides both whether a unit is made and whether it is removed.
  const bool free_drive = holder.bytes[4] == 0xFF;
  if (!free_drive) {
    uint32_t type = 0;
    // A drive in use is accepted only as a whole unit of its own (depth 1) of type 12 or 13. A
    // member of any larger unit is refused, so its data is not taken from it.
    if (holder.bytes[3] != 1 || r100_get_unit_type(be, holder.lo(), holder.hi(), &type) != 0 ||
        (type != 12 && type != 13)) {
      return Fail(0x35);
    }
  }
  uint64_t smallest = 0, capacity = 0;
  if (SmallestMember(be, target, &smallest) != 0) return -1;
  if (r100_get_drive_capacity(be, drive.lo(), drive.hi(), &capacity) != 0) return -1;
  // The first test keeps the unsigned subtraction from wrapping on a tiny drive. With a smallest
  // member of 1000000 blocks, the new drive needs at least 1002048.
  if (capacity < kReserve || (smallest != UINT64_MAX && smallest > capacity - kReserve)) {
    return Fail(0x36);
  }
  // The first change on the controller, placed after every check on the drive. From here on
  // `holder` names a single-drive unit in both cases, new or already there.
  if (free_drive && MakeCbod(be, drive, &holder) != 0) return -1;

  const uint8_t unit = IdBytes(lo, hi).unit();
  // The controller is given the failed position and the number of the unit that holds the new
  // drive, not a port. The task start below must follow it and is skipped when it fails.
  int result = r100_send_rebuild(be, lo, hi, unit, position, holder.bytes[4]);
  if (result == 0) {
    result = r100_send_task_control(be, lo, hi, unit, kTaskStart,
                                    ignore_ecc ? kModeRebuildIgnoreEcc : kModeRebuild, subunit);
  }
  // Only a unit made by this call is taken away; a CBOD or spare that already held the drive is
  // left alone.
  if (result != 0 && free_drive) {
    // The delete may record an error of its own, so the rebuild's error is put aside first and
    // restored for the caller.
    KQ_LastError saved;
    get_last_error(&saved);
    r100_send_delete_unit(be, holder.lo(), holder.hi(), 0x80);
    restore_last_error(saved);
  }
  return result == 0 ? 0 : -1;
}

int r100_delete_unit(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint8_t notify,
                     uint8_t flag) {
  const IdBytes id(lo, hi);
  // A failed read (-1) and an absent unit (0) are kept apart: the first passes on the read's
  // error, the second records 0x3B.
  const int present = r100_unit_presence(be, lo, hi, id.unit());
  if (present < 0) return -1;
  if (present == 0) return Fail(0x3B);
  uint32_t type = 0;
  uint8_t flags = 0;
  if (r100_get_unit_type(be, lo, hi, &type) != 0 || r100_get_unit_flags(be, lo, hi, &flags) != 0) {
    return -1;
  }
  KQ_ObjectId controller = KQ_ObjectId::Empty();
  if (make_controller_id(id.controller(), &controller) != 0) return -1;
  // The notice goes out while the unit still exists, and if it fails the unit is not deleted. CBOD
  // and spare units skip it, as do units whose flag bit 0 is clear.
  if (notify != 0 && type != 12 && type != 13 && (flags & 0x01) != 0 &&
      notify_os_unit_change(library_context(), controller.lo(), controller.hi(), lo, hi,
                            kOsUnitRemoved) != 0) {
    return -1;
  }
  return r100_send_delete_unit(be, lo, hi, flag);
}

int r100_set_controller_media_scan(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                   uint8_t on) {
  uint8_t packet[kR100PacketSize] = {};
  packet[0] = kMediaScanOpcode;
  packet[1] = 2;
  packet[5] = 4;
  packet[6] = on;
  return r100_send_packet(be, lo, hi, packet, nullptr, 0, kR100Command);
}

// Each register pointer is read and written, so none may be null. Only `buffer` may be, and that
// selects the command without data.
int r100_send_ata_command(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                          uint8_t protocol, uint16_t length_word, uint16_t* features,
                          uint16_t* sector_count, uint16_t* sector_number,
                          uint16_t* cylinder_low, uint16_t* cylinder_high,
                          uint8_t* drive_head, uint8_t* command, void* buffer) {
  uint8_t packet[kR100PacketSize] = {};
  const bool with_data = buffer != nullptr;
  packet[0] = with_data ? kAtaDataOpcode : kAtaOpcode;
  packet[1] = with_data ? 7 : 5;
  packet[2] = 0xFF;
  packet[3] = IdBytes(lo, hi).port();
  packet[5] = protocol & 3;
  store_le16(packet + 6, with_data ? length_word : 8);
  uint16_t* registers[] = {features, sector_count, sector_number, cylinder_low, cylinder_high};
  // The five 16-bit registers fill bytes 8 to 17 in little-endian order; the two single-byte ones
  // follow at 18 and 19.
  for (int i = 0; i < 5; ++i) store_le16(packet + 8 + 2 * i, *registers[i]);
  packet[18] = *drive_head;
  packet[19] = *command;
  // In ATA a sector count of 0 stands for 256 sectors, hence 256 * 512 = 131072 bytes; a count of
  // 1 gives 512. The caller's buffer must be that large.
  const uint32_t length = *sector_count == 0 ? 131072u : *sector_count * kSector;
  const int result = r100_send_packet(be, lo, hi, packet, buffer, length, kR100Command);
  // The packet also carries the reply, so the registers are read back from the same offsets. After
  // a refused command they may simply hold what was sent.
  for (int i = 0; i < 5; ++i) *registers[i] = load_le16(packet + 8 + 2 * i);
  *drive_head = packet[18];
  *command = packet[19];
  return result;
}

namespace {

int ReadSector(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi, uint16_t features,
               uint16_t mid, uint16_t high, uint8_t command, uint8_t* out) {
  // The pass-through writes its registers back, so they need variables of their own; the returned
  // values are dropped here. With a count of 1, `out` must hold 512 bytes.
  uint16_t count = 1, low = 0;
  uint8_t device = 0;
  return r100_send_ata_command(be, lo, hi, 1, 13, &features, &count, &low, &mid, &high, &device,
                               &command, out);
}

}  // namespace

int r100_get_drive_smart_data(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                              uint8_t* out) {
  // SMART READ DATA: command 0xB0 with feature 0xD0. The cylinder values 0x4F and 0xC2 are the
  // signature ATA demands of SMART commands; without them the drive rejects the command.
  return ReadSector(be, lo, hi, 0xD0, 0x4F, 0xC2, 0xB0, out);
}

int r100_get_drive_identify_data(const KQ_R100BackendState* be, uint32_t lo, uint32_t hi,
                                 uint8_t* out) {
  // IDENTIFY DEVICE (0xEC) needs no signature or feature, so those registers stay 0.
  return ReadSector(be, lo, hi, 0, 0, 0, 0xEC, out);
}
