#include "library/backend/enclosure/enclosure_ids.h"

#include "library/backend/enclosure/ses_pages.h"
#include "library/messages/last_error.h"
#include "library/os/device_manager.h"
#include "library/os/expected_size_table.h"
#include "library/os/id_codec.h"
#include "library/os/library_context.h"
#include "library/os/param_request.h"

namespace {

constexpr uint32_t kNone = 0xFF;
constexpr uint8_t kEnclosureBias = 64;

KQ_ElementIdMapper g_element_mapper = ses_map_element_id;

bool InRange(uint32_t value, uint32_t limit) {
  return value < limit || value == kNone;
}

int Deliver(const KQ_ObjectId& id, KQ_ObjectId* out) {
  if (out != nullptr) *out = id;
  return 0;
}

// The enclosure protocol into byte 7, as get_enclosure_protocol reads it:
// R355VA and later only. The two older families are refused with 0x02 as
// every call of that class is, and the ID stays good; so does a failed
// read, which leaves 0xFF.
void ReadProtocol(uint32_t controller, KQ_ObjectId* id) {
  KQ_ObjectId controller_id = KQ_ObjectId::Empty();
  make_controller_id(controller, &controller_id);
  switch (lookup_controller_family(library_context(), controller_id.lo(),
                                   controller_id.hi())) {
    case kFamilyR100:
    case kFamilyR300:
      record_library_error(0x02);
      return;
    case kFamilyR355VA:
    case kFamilyR400: {
      uint8_t protocol = 0;
      if (get_param_on(device_manager(), controller_id.lo(), &protocol,
                       sizeof protocol, kTableEnclosures, 2,
                       expected_size(KQ_SizeTableUser::kR300,
                                     kTableEnclosures, 2)) == 0) {
        id->bytes[7] = protocol;
      }
      return;
    }
    default:
      return;
  }
}

int MakeElement(uint8_t kind, uint32_t enc_lo, uint32_t enc_hi,
                uint32_t index, uint32_t limit, uint32_t code,
                KQ_ObjectId* out) {
  KQ_ObjectId id = KQ_ObjectId::FromWords(enc_lo, enc_hi);
  // Byte 4 of 0xFF (no enclosure) wraps far above 15 here.
  const uint8_t enclosure = static_cast<uint8_t>(id.bytes[4] - kEnclosureBias);
  if (id.bytes[1] > 15 || enclosure > 15) return record_library_error(0x5C);
  if (!InRange(index, limit)) return record_library_error(code);
  id.bytes[0] = kind;
  id.bytes[2] = static_cast<uint8_t>(index);
  if (id.bytes[7] == 1 && g_element_mapper != nullptr &&
      g_element_mapper(library_context(), &id) != 0) {
    return -1;
  }
  return Deliver(id, out);
}

}  // namespace

int make_enclosure_id(uint32_t controller, uint32_t enclosure,
                      KQ_ObjectId* out) {
  if (controller > 15 || !InRange(enclosure, 16)) {
    return record_library_error(0x5C);
  }
  KQ_ObjectId id = KQ_ObjectId::Empty();
  id.bytes[0] = kKindEnclosure;
  id.bytes[1] = static_cast<uint8_t>(controller);
  if (enclosure != kNone) {
    id.bytes[4] = static_cast<uint8_t>(kEnclosureBias + enclosure);
    ReadProtocol(controller, &id);
  }
  return Deliver(id, out);
}

int make_fan_id(uint32_t enc_lo, uint32_t enc_hi, uint32_t index,
                KQ_ObjectId* out) {
  return MakeElement(kKindFan, enc_lo, enc_hi, index, 16, 0x5D, out);
}

int make_door_id(uint32_t enc_lo, uint32_t enc_hi, uint32_t index,
                 KQ_ObjectId* out) {
  return MakeElement(kKindDoorLock, enc_lo, enc_hi, index, 16, 0x5E, out);
}

int make_alarm_id(uint32_t enc_lo, uint32_t enc_hi, uint32_t index,
                  KQ_ObjectId* out) {
  return MakeElement(kKindAlarm, enc_lo, enc_hi, index, 16, 0x5F, out);
}

int make_slot_id(uint32_t enc_lo, uint32_t enc_hi, uint32_t index,
                 KQ_ObjectId* out) {
  return MakeElement(kKindDriveSlot, enc_lo, enc_hi, index, 128, 0x60, out);
}

int make_temp_sensor_id(uint32_t enc_lo, uint32_t enc_hi, uint32_t index,
                        KQ_ObjectId* out) {
  return MakeElement(kKindTempSensor, enc_lo, enc_hi, index, 32, 0x6E, out);
}

int make_power_supply_id(uint32_t enc_lo, uint32_t enc_hi, uint32_t index,
                         KQ_ObjectId* out) {
  return MakeElement(kKindPowerSupply, enc_lo, enc_hi, index, 16, 0x75, out);
}

void set_element_id_mapper(KQ_ElementIdMapper mapper) {
  g_element_mapper = mapper;
}
