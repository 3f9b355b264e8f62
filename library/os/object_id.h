// Object IDs of everything the library manages, and the three ID lists.
// Offers: KQ_ObjectId (8 bytes, passed as two 32-bit words), the kind
// codes, KQ_ShortIdList / KQ_TempSensorIdList / KQ_ObjectIdList with
// reset_id_list() and append_id(), id_kind()/id_controller() of a low word.
// The builders and decoders are in library/os/id_codec.h and
// library/backend/enclosure/enclosure_ids.h (both offered by
// library/api/object_id_codec.h).
#ifndef KQ_LIBRARY_OS_OBJECT_ID_H_
#define KQ_LIBRARY_OS_OBJECT_ID_H_

#include <cstdint>
#include <cstring>

#include "library/os/byte_order.h"

/// Byte 0 of every object ID.
enum KQ_ObjectKind : uint8_t {
  kKindController = 1,
  kKindUnit = 2,
  kKindPort = 3,  // also the drive on the port
  kKindEnclosure = 4,
  kKindFan = 5,
  kKindPowerSupply = 6,
  kKindDoorLock = 7,
  kKindAlarm = 8,
  kKindDriveSlot = 9,
  kKindRaid6Parity = 11,
  kKindLun = 12,
  kKindTempSensor = 13,
  kKindPhy = 14,
};

/// An 8-byte object ID; unused bytes are 0xFF.
struct KQ_ObjectId {
  uint8_t bytes[8];

  /// Bytes 0-3 as a little-endian word.
  uint32_t lo() const { return load_le32(bytes); }
  /// Bytes 4-7 as a little-endian word.
  uint32_t hi() const { return load_le32(bytes + 4); }
  /// The ID whose two words are given.
  static KQ_ObjectId FromWords(uint32_t lo, uint32_t hi) {
    KQ_ObjectId id;
    store_le32(id.bytes, lo);
    store_le32(id.bytes + 4, hi);
    return id;
  }
  /// An ID of all 0xFF bytes.
  static KQ_ObjectId Empty() {
    KQ_ObjectId id;
    std::memset(id.bytes, 0xFF, sizeof id.bytes);
    return id;
  }
};
static_assert(sizeof(KQ_ObjectId) == 8, "object IDs are 8 bytes");

/// Kind byte (byte 0) of an ID's low word.
inline uint8_t id_kind(uint32_t id_lo) { return id_lo & 0xFF; }
/// Controller number (byte 1) of an ID's low word.
inline uint8_t id_controller(uint32_t id_lo) { return (id_lo >> 8) & 0xFF; }

/// 16 IDs and a count: controllers, enclosures, alarms, fans, ...
struct KQ_ShortIdList {
  KQ_ObjectId ids[16];
  int32_t count;
};
static_assert(sizeof(KQ_ShortIdList) == 132, "layout");

/// 32 IDs and a count: temperature sensors.
struct KQ_TempSensorIdList {
  KQ_ObjectId ids[32];
  int32_t count;
};
static_assert(sizeof(KQ_TempSensorIdList) == 260, "layout");

/// 128 IDs and a count: units, ports, drives, slots, phys, LUNs.
struct KQ_ObjectIdList {
  KQ_ObjectId ids[128];
  int32_t count;
};
static_assert(sizeof(KQ_ObjectIdList) == 1028, "layout");

/// Fills the whole list with 0xFF bytes and sets the count to 0.
template <class List>
void reset_id_list(List* list) {
  std::memset(list, 0xFF, sizeof *list);
  list->count = 0;
}

/// Appends one ID; false (list unchanged) when the list is full.
template <class List>
bool append_id(List* list, const KQ_ObjectId& id) {
  const int32_t capacity = sizeof list->ids / sizeof list->ids[0];
  if (list->count < 0 || list->count >= capacity) return false;
  list->ids[list->count++] = id;
  return true;
}

#endif  // KQ_LIBRARY_OS_OBJECT_ID_H_
