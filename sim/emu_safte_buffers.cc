/*
 * Translates between the SES-style status bytes kept in an enclosure's elements and SAF-TE buffers
 * and commands. Reads collect the elements of a type in list order and writes count through the
 * same order, so an index in a write names the element at that position in a read. Both sides work
 * on the same status bytes, so an accepted change shows in the next read. LUNs play no part here.
 */
#include "sim/emu_safte_buffers.h"

#include <vector>

namespace {

enum Type { kSlot = 1, kSupply = 2, kFan = 3, kTemp = 4, kDoor = 5, kAlarm = 6 };
constexpr uint8_t kDoorLocked = 0x04;  // global flags byte 1

// Type 0x17 counts as a slot here and in Nth; both must agree, or slot numbers in reads and writes
// would drift apart.
std::vector<const EmuElement*> OfType(const EmuEnclosure& e, int type) {
  std::vector<const EmuElement*> out;
  for (const EmuElement& el : e.elements)
    if (el.type == type || (type == kSlot && el.type == 0x17)) out.push_back(&el);
  return out;
}

EmuElement* Nth(EmuEnclosure* e, int type, size_t n) {
  for (EmuElement& el : e->elements) {
    if (el.type == type || (type == kSlot && el.type == 0x17)) {
      if (n == 0) return &el;
      --n;
    }
  }
  return nullptr;
}

// The low four bits hold the status code; the upper bits are flags and must not take part in the
// comparisons below.
uint8_t Code(const EmuElement& el) { return static_cast<uint8_t>(el.status[0] & 0x0F); }

uint8_t FanByte(const EmuElement& el) {
  switch (Code(el)) {
    case 1: return 0x00;
    case 2: return 0x01;
    case 5: return 0x02;
    default: return 0x80;
  }
}

uint8_t SupplyByte(const EmuElement& el) {
  switch (Code(el)) {
    case 1: return 0x00;
    case 2: return 0x10;
    case 5: return 0x20;
    default: return 0x80;
  }
}

// The stored reading is 20 above the Celsius value, and the answer is 10 above the value in the
// chosen unit. A stored 45 is 25 C and gives 35; in Fahrenheit it is 77 and gives 87.
uint8_t TemperatureByte(const EmuEnclosure& e, const EmuElement& el) {
  const int celsius = el.status[2] - 20;
  const int value = e.celsius ? celsius : celsius * 9 / 5 + 32;
  return static_cast<uint8_t>(value + 10);
}

bool Present(const EmuElement& slot) { return Code(slot) == 1; }

}  // namespace

// An unknown buffer returns false and leaves out untouched.
bool SafteBuffer(const EmuEnclosure& e, int id, Bytes* out) {
  const auto fans = OfType(e, kFan), supplies = OfType(e, kSupply), slots = OfType(e, kSlot),
             temps = OfType(e, kTemp), doors = OfType(e, kDoor), alarms = OfType(e, kAlarm);
  Bytes b;
  switch (id) {
    case 0x00:
      b.assign(64, 0);
      b[0] = static_cast<uint8_t>(fans.size());
      b[1] = static_cast<uint8_t>(supplies.size());
      b[2] = static_cast<uint8_t>(slots.size());
      b[3] = doors.empty() ? 0 : 1;
      b[4] = static_cast<uint8_t>(temps.size());
      b[5] = alarms.empty() ? 0 : 1;
      b[6] = e.celsius ? 0x80 : 0x00;
      break;
    case 0x01:
      // The order of these groups is the layout: a reader finds each one from the counts in buffer
      // 0x00. The door and alarm bytes are there even when the enclosure has neither.
      for (const EmuElement* f : fans) b.push_back(FanByte(*f));
      for (const EmuElement* s : supplies) b.push_back(SupplyByte(*s));
      for (const EmuElement* s : slots) b.push_back(static_cast<uint8_t>(s->port < 0 ? 0xFF : s->port));
      b.push_back(doors.empty() ? 0x80 : static_cast<uint8_t>(doors[0]->status[3] & 0x01));
      b.push_back(alarms.empty() ? 0x00 : ((alarms[0]->status[3] & 0x0F) != 0 ? 1 : 0));
      for (const EmuElement* t : temps) b.push_back(TemperatureByte(e, *t));
      break;
    case 0x04:
      for (const EmuElement* s : slots) {
        // Four bytes per slot, with the last one telling whether a device is in it; then come one
        // zero byte and a byte per slot for the flag that command 0x12 sets.
        b.insert(b.end(), {0, 0, 0, static_cast<uint8_t>(Present(*s) ? 0x05 : 0x00)});
      }
      b.push_back(0);
      for (const EmuElement* s : slots) b.push_back((s->status[2] & 0x02) ? 1 : 0);
      break;
    case 0x05:
      b.assign(16, 0);
      b[0] = static_cast<uint8_t>(e.global_flags);
      b[1] = static_cast<uint8_t>(e.global_flags >> 8);
      b[2] = static_cast<uint8_t>(e.global_flags >> 16);
      // Byte 1 bit 2 is the door lock, kept with the door itself.
      if (!doors.empty()) {
        // The door's status overrides the stored flag, so a door that ignored a lock command still
        // reads as it really is.
        const bool locked = (doors[0]->status[3] & 0x01) != 0;
        b[1] = static_cast<uint8_t>((b[1] & ~kDoorLocked) | (locked ? kDoorLocked : 0));
      }
      break;
    default:
      return false;
  }
  *out = b;
  return true;
}

bool ApplySafteWrite(EmuEnclosure* e, const uint8_t* data, size_t length) {
  // Four bytes cover every index read below, up to data[3] in command 0x15.
  if (length < 4) return false;
  switch (data[0]) {
    case 0x12: {
      EmuElement* slot = Nth(e, kSlot, data[1]);
      if (slot == nullptr) return false;
      // The command is accepted but has no effect, unlike a missing slot, which fails.
      if (slot->ignores_writes) return true;
      // Bit 2 of the request becomes bit 1 of the status; the other status bits stay.
      slot->status[2] = (slot->status[2] & ~0x02) | ((data[2] & 0x04) ? 0x02 : 0);
      return true;
    }
    case 0x13: {
      EmuElement* fan = Nth(e, kFan, data[1]);
      if (fan == nullptr) return false;
      if (fan->ignores_writes) return true;
      fan->status[3] = (fan->status[3] & ~0x07) | (data[2] & 0x07);
      return true;
    }
    case 0x15: {
      // The three bytes are packed low byte first: 01 04 00 becomes 0x000401, whose bit 10 is the
      // door lock.
      e->global_flags = data[1] | data[2] << 8 | data[3] << 16;
      EmuElement* door = Nth(e, kDoor, 0);
      if (door != nullptr && !door->ignores_writes) {
        door->status[3] = (door->status[3] & ~0x01) | ((data[2] & kDoorLocked) ? 1 : 0);
      }
      return true;
    }
    default:
      return false;
  }
}
