/*
 * Turns controller, unit, port and phy numbers into 8-byte object IDs and takes such IDs apart
 * again. Builders check ranges on the full 32-bit arguments, start from an ID of all 0xFF bytes,
 * fill in the bytes their kind uses and hand the result to Deliver. Decoders compare byte 0 with
 * the expected kind before they write anything, then copy single bytes out through Put. Both sides
 * skip a null out pointer, so a caller may ask for part of an answer or just for the check. Apart
 * from the error record, nothing is kept between calls.
 */
#include "library/os/id_codec.h"

#include "library/messages/last_error.h"

namespace {

constexpr uint32_t kNone = 0xFF;
constexpr uint8_t kEnclosureBias = 64;

// Lets 0xFF through as "no number" besides the values below the limit: with a limit of 128, 127
// and 255 pass, while 128 and 256 do not.
bool InRange(uint32_t value, uint32_t limit) {
  return value < limit || value == kNone;
}

// Bytes the builder does not set later stay 0xFF, the mark of an unused byte. The cast keeps the
// low byte alone, so the controller number must have been checked before.
KQ_ObjectId Blank(uint8_t kind, uint32_t controller) {
  KQ_ObjectId id = KQ_ObjectId::Empty();
  id.bytes[0] = kind;
  id.bytes[1] = static_cast<uint8_t>(controller);
  return id;
}

int Deliver(const KQ_ObjectId& id, KQ_ObjectId* out) {
  if (out != nullptr) *out = id;
  return 0;
}

// Controller and index kinds (drive, port, phy): both checks share a code.
int MakeIndexed(uint8_t kind, uint32_t controller, uint32_t index,
                uint32_t code, KQ_ObjectId* out) {
  // The test has to come before the casts to a byte: an index of 256 would otherwise be stored as
  // 0.
  if (controller > 15 || !InRange(index, 128)) {
    return record_library_error(code);
  }
  KQ_ObjectId id = Blank(kind, controller);
  // Kind 3, controller 1 and index 7 give the bytes 03 01 07 followed by five FF, so the low word
  // is 0xFF070103.
  id.bytes[2] = static_cast<uint8_t>(index);
  return Deliver(id, out);
}

void Put(uint8_t* out, uint8_t value) {
  if (out != nullptr) *out = value;
}

int Unpack(uint8_t kind, uint32_t code, uint32_t id_lo, uint32_t id_hi,
           uint8_t* controller, uint8_t* enclosure, uint8_t* index) {
  const KQ_ObjectId id = KQ_ObjectId::FromWords(id_lo, id_hi);
  if (id.bytes[0] != kind) return record_library_error(code);
  // An ID without an enclosure counts as empty as a whole: the controller too comes out as 0xFF,
  // even if byte 1 holds a number.
  if (id.bytes[4] == kNone) {
    Put(controller, kNone);
    Put(enclosure, kNone);
    Put(index, kNone);
    return 0;
  }
  Put(controller, id.bytes[1]);
  // Byte 4 carries the enclosure number plus 64, so a stored 66 comes out as enclosure 2.
  Put(enclosure, static_cast<uint8_t>(id.bytes[4] - kEnclosureBias));
  Put(index, id.bytes[2]);
  return 0;
}

// Controller number and byte 2 of a kind with one index.
int DecodeIndexed(uint8_t kind, uint32_t code, uint32_t id_lo,
                  uint8_t* controller, uint8_t* index) {
  if (id_kind(id_lo) != kind) return record_library_error(code);
  Put(controller, id_controller(id_lo));
  // For the low word 0xFF070103 the shift leaves 0xFF07 and the cast keeps 7.
  Put(index, static_cast<uint8_t>(id_lo >> 16));
  return 0;
}

}  // namespace

int make_controller_id(uint32_t controller, KQ_ObjectId* out) {
  // The limit is 16 here, while the unit, drive, port and phy builders stop at 15.
  if (controller > 16) return record_library_error(0x08);
  return Deliver(Blank(kKindController, controller), out);
}

int make_unit_id(uint32_t controller, uint32_t level3, uint32_t unit,
                 uint32_t level1, uint32_t level2, KQ_ObjectId* out) {
  if (controller > 15 || !InRange(unit, 32)) return record_library_error(0x09);
  KQ_ObjectId id = Blank(kKindUnit, controller);
  id.bytes[4] = static_cast<uint8_t>(unit);
  uint8_t depth = 1;
  const uint32_t levels[] = {level1, level2, level3};
  // The first level of 32 or more ends the walk, and deeper ones are ignored: levels 3, 0xFF, 5
  // store just the 3 in byte 5, and bytes 6 and 7 stay 0xFF.
  for (int i = 0; i < 3 && levels[i] < 32; ++i) {
    id.bytes[5 + i] = static_cast<uint8_t>(levels[i]);
    ++depth;
  }
  // Depth counts the unit itself plus the levels stored, so it runs from 1 to 4. Controller 0,
  // unit 5 without levels gives the words 0x01FF0002 and 0xFFFFFF05.
  id.bytes[3] = depth;
  return Deliver(id, out);
}

int make_drive_id(uint32_t controller, uint32_t port, KQ_ObjectId* out) {
  return MakeIndexed(kKindPort, controller, port, 0x0A, out);
}

int make_port_id(uint32_t controller, uint32_t port, KQ_ObjectId* out) {
  return MakeIndexed(kKindPort, controller, port, 0x0B, out);
}

int make_phy_id(uint32_t controller, uint32_t phy, KQ_ObjectId* out) {
  return MakeIndexed(kKindPhy, controller, phy, 0x0B, out);
}

int decode_controller_id(uint32_t id_lo, uint32_t /*id_hi*/,
                         uint8_t* controller) {
  if (id_kind(id_lo) != kKindController) return record_library_error(0x08);
  Put(controller, id_controller(id_lo));
  return 0;
}

// The depth in byte 3 is not handed out; a level that was never set reads as 0xFF.
int decode_unit_id(uint32_t id_lo, uint32_t id_hi, uint8_t* controller,
                   uint8_t* level3, uint8_t* unit, uint8_t* level1,
                   uint8_t* level2) {
  const KQ_ObjectId id = KQ_ObjectId::FromWords(id_lo, id_hi);
  if (id.bytes[0] != kKindUnit) return record_library_error(0x09);
  Put(controller, id.bytes[1]);
  Put(level3, id.bytes[7]);
  Put(unit, id.bytes[4]);
  Put(level1, id.bytes[5]);
  Put(level2, id.bytes[6]);
  return 0;
}

// An ID from make_port_id passes here as well, since drives and ports share a kind; the two
// decoders differ just in the error code.
int decode_drive_id(uint32_t id_lo, uint32_t /*id_hi*/, uint8_t* controller,
                    uint8_t* port) {
  return DecodeIndexed(kKindPort, 0x0A, id_lo, controller, port);
}

int decode_port_id(uint32_t id_lo, uint32_t /*id_hi*/, uint8_t* controller,
                   uint8_t* port) {
  return DecodeIndexed(kKindPort, 0x0B, id_lo, controller, port);
}

int decode_phy_id(uint32_t id_lo, uint32_t /*id_hi*/, uint8_t* controller,
                  uint8_t* phy) {
  return DecodeIndexed(kKindPhy, 0x0B, id_lo, controller, phy);
}

int unpack_enclosure_id(uint32_t id_lo, uint32_t id_hi, uint8_t* controller,
                        uint8_t* enclosure) {
  return Unpack(kKindEnclosure, 0x5C, id_lo, id_hi, controller, enclosure,
                nullptr);
}

int unpack_fan_id(uint32_t id_lo, uint32_t id_hi, uint8_t* controller,
                  uint8_t* enclosure, uint8_t* index) {
  return Unpack(kKindFan, 0x5D, id_lo, id_hi, controller, enclosure, index);
}

int unpack_door_id(uint32_t id_lo, uint32_t id_hi, uint8_t* controller,
                   uint8_t* enclosure, uint8_t* index) {
  return Unpack(kKindDoorLock, 0x5E, id_lo, id_hi, controller, enclosure,
                index);
}

int unpack_alarm_id(uint32_t id_lo, uint32_t id_hi, uint8_t* controller,
                    uint8_t* enclosure, uint8_t* index) {
  return Unpack(kKindAlarm, 0x5F, id_lo, id_hi, controller, enclosure, index);
}

int unpack_slot_id(uint32_t id_lo, uint32_t id_hi, uint8_t* controller,
                   uint8_t* enclosure, uint8_t* index) {
  return Unpack(kKindDriveSlot, 0x60, id_lo, id_hi, controller, enclosure,
                index);
}

int unpack_temp_sensor_id(uint32_t id_lo, uint32_t id_hi, uint8_t* controller,
                          uint8_t* enclosure, uint8_t* index) {
  return Unpack(kKindTempSensor, 0x6E, id_lo, id_hi, controller, enclosure,
                index);
}

int unpack_power_supply_id(uint32_t id_lo, uint32_t id_hi,
                           uint8_t* controller, uint8_t* enclosure,
                           uint8_t* index) {
  return Unpack(kKindPowerSupply, 0x75, id_lo, id_hi, controller, enclosure,
                index);
}

int get_element_enclosure_id(uint32_t id_lo, uint32_t id_hi,
                             KQ_ObjectId* out) {
  KQ_ObjectId id = KQ_ObjectId::FromWords(id_lo, id_hi);
  // The kind is overwritten without a check, and the other seven bytes carry over unchanged, byte
  // 2 included.
  id.bytes[0] = kKindEnclosure;
  return Deliver(id, out);
}
