// The cached description of one SES enclosure, filled by the enclosure
// list from each LUN's configuration page.
// Offers: KQ_ElementKind (the element kinds the record counts),
// KQ_ElementGroup, KQ_ElementEntry (one LUN), KQ_EnclosureRecord,
// element_kind_of_type().
#ifndef KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_RECORD_H_
#define KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_RECORD_H_

#include <cstddef>
#include <cstdint>

/// The element kinds an entry counts, in the record's order.
enum KQ_ElementKind : uint8_t {
  kElementDevice = 0,       // SES types 0x01 and 0x17
  kElementCooling = 1,      // 0x03
  kElementTemperature = 2,  // 0x04
  kElementPowerSupply = 3,  // 0x02
  kElementDoorLock = 4,     // 0x05
  kElementAlarm = 5,        // 0x06
  kElementEnclosure = 6,    // 0x0E
  kElementVoltage = 7,      // 0x12
  kElementType18 = 8,       // 0x18
  kElementKinds = 9,
  kElementOther = 0xFF,
};

/// The kind of an SES element type, kElementOther for the rest.
KQ_ElementKind element_kind_of_type(uint8_t type);

/// One type descriptor header of a known kind: its elements start after
/// the overall element at `first` (counted in 4-byte elements of page 2).
struct KQ_ElementGroup {
  uint8_t kind;
  uint8_t count;
  uint16_t first;
};

/// One LUN (sub-enclosure) of an SES enclosure.
struct KQ_ElementEntry {
  static constexpr size_t kMaxGroups = 64;

  uint8_t target;
  uint8_t lun;
  uint8_t logical_id[8];
  char vendor[8];
  char product[16];
  char revision[4];
  int32_t headers;
  /// Elements per kind, all headers of the kind added.
  uint16_t counts[kElementKinds];
  /// Each header of a known kind keeps its own place, so that a kind
  /// listed twice maps its elements to the right bytes.
  uint8_t group_count;
  KQ_ElementGroup groups[kMaxGroups];
};

/// One enclosure of one controller (index controller x 16 + position).
struct KQ_EnclosureRecord {
  uint32_t global_number;
  uint8_t flags;  // bit 0 valid
  uint8_t target_kind;
  uint8_t protocol;
  uint8_t entry_count;
  KQ_ElementEntry entries[8];

  bool valid() const { return (flags & 1) != 0; }
};

#endif  // KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_RECORD_H_
