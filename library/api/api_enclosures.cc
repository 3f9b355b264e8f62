#include "library/api/api_enclosures.h"

#include "library/api/object_id_codec.h"
#include "library/dispatch/dispatch_enclosures.h"
#include "library/messages/last_error.h"
#include "library/os/device_manager.h"
#include "library/os/library_context.h"

int get_enclosure_list(uint32_t id_lo, uint32_t id_hi, KQ_ShortIdList* out) {
  return dispatch_get_enclosure_list(library_context(), id_lo, id_hi, out);
}

int get_all_enclosure_list(KQ_ShortIdList* out) {
  KQ_ShortIdList result;
  reset_id_list(&result);
  KQ_ShortIdList controllers;
  reset_id_list(&controllers);
  if (list_controller_ids(library_context(), &controllers) != 0) return -1;
  for (int32_t i = 0; i < controllers.count && i < 16; ++i) {
    const KQ_ObjectId& c = controllers.ids[i];
    if (lookup_controller_family(library_context(), c.lo(), c.hi()) <= 5) continue;
    KQ_ShortIdList one;
    reset_id_list(&one);
    if (dispatch_get_enclosure_list(library_context(), c.lo(), c.hi(), &one) != 0) return -1;
    for (int32_t k = 0; k < one.count && k < 16; ++k) {
      // More enclosures than the list holds fail the call rather than
      // silently leaving some out.
      if (!append_id(&result, one.ids[k])) return record_library_error(0x74);
    }
  }
  *out = result;
  return 0;
}

int get_all_enclosure_count(int32_t* out) {
  KQ_ShortIdList all;
  if (get_all_enclosure_list(&all) != 0) return -1;
  *out = all.count;
  return 0;
}

int get_enclosure_count(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_enclosure_count(library_context(), id_lo, id_hi, out);
}

int get_enclosure_protocol(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return dispatch_get_enclosure_protocol(library_context(), id_lo, id_hi, out);
}

int set_enclosure_protocol(uint32_t id_lo, uint32_t id_hi, const uint8_t* value) {
  return dispatch_set_enclosure_protocol(library_context(), id_lo, id_hi, value);
}

int get_enclosure_parameter3_data(uint32_t id_lo, uint32_t id_hi, uint8_t* block) {
  return dispatch_get_enclosure_parameter3_data(library_context(), id_lo, id_hi, block);
}

int set_enclosure_parameter3_data(uint32_t id_lo, uint32_t id_hi, const uint8_t* block) {
  return dispatch_set_enclosure_parameter3_data(library_context(), id_lo, id_hi, block);
}

int get_enclosure_logical_id(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return dispatch_get_enclosure_logical_id(library_context(), id_lo, id_hi, out);
}

int get_enclosure_vendor(uint32_t id_lo, uint32_t id_hi, char* out) {
  return dispatch_get_enclosure_vendor(library_context(), id_lo, id_hi, out);
}

int get_enclosure_product_id(uint32_t id_lo, uint32_t id_hi, char* out) {
  return dispatch_get_enclosure_product_id(library_context(), id_lo, id_hi, out);
}

int get_enclosure_product_revision(uint32_t id_lo, uint32_t id_hi, char* out) {
  return dispatch_get_enclosure_product_revision(library_context(), id_lo, id_hi, out);
}

int get_enclosure_serial_number(uint32_t id_lo, uint32_t id_hi, uint8_t* out, uint32_t* length) {
  return dispatch_get_enclosure_serial_number(library_context(), id_lo, id_hi, out, length);
}

int get_enclosure_help_text(uint32_t id_lo, uint32_t id_hi, char* out, uint32_t* size) {
  return dispatch_get_enclosure_help_text(library_context(), id_lo, id_hi, out, size);
}

int get_enclosure_status(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_enclosure_status(library_context(), id_lo, id_hi, out);
}

int get_enclosure_identify(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return dispatch_get_enclosure_identify(library_context(), id_lo, id_hi, out);
}

int get_identify_support(uint32_t id_lo, uint32_t id_hi, int32_t* supported) {
  return dispatch_get_identify_support(library_context(), id_lo, id_hi, supported);
}

int get_fan_count(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_fan_count(library_context(), id_lo, id_hi, out);
}

int get_fan_list(uint32_t id_lo, uint32_t id_hi, KQ_ShortIdList* out) {
  return dispatch_get_fan_list(library_context(), id_lo, id_hi, out);
}

int get_fan_status(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_fan_status(library_context(), id_lo, id_hi, out);
}

int get_fan_state(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_fan_status(library_context(), id_lo, id_hi, out);
}

int get_fan_speed_step(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return dispatch_get_fan_speed_step(library_context(), id_lo, id_hi, out);
}

int get_fan_rpm(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_fan_rpm(library_context(), id_lo, id_hi, out);
}

int get_fan_identify(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return dispatch_get_fan_identify(library_context(), id_lo, id_hi, out);
}

int get_door_count(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_door_count(library_context(), id_lo, id_hi, out);
}

int get_door_list(uint32_t id_lo, uint32_t id_hi, KQ_ShortIdList* out) {
  return dispatch_get_door_list(library_context(), id_lo, id_hi, out);
}

int get_door_lock_state(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_door_lock_state(library_context(), id_lo, id_hi, out);
}

int get_alarm_count(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_alarm_count(library_context(), id_lo, id_hi, out);
}

int get_alarm_list(uint32_t id_lo, uint32_t id_hi, KQ_ShortIdList* out) {
  return dispatch_get_alarm_list(library_context(), id_lo, id_hi, out);
}

int get_alarm_status(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_alarm_status(library_context(), id_lo, id_hi, out);
}

int get_slot_count(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_slot_count(library_context(), id_lo, id_hi, out);
}

int get_slot_list(uint32_t id_lo, uint32_t id_hi, KQ_ObjectIdList* out) {
  return dispatch_get_slot_list(library_context(), id_lo, id_hi, out);
}

int get_slot_status(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_slot_status(library_context(), id_lo, id_hi, out);
}

int get_slot_identify(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return dispatch_get_slot_identify(library_context(), id_lo, id_hi, out);
}

int get_slot_port(uint32_t id_lo, uint32_t id_hi, KQ_ObjectId* out) {
  return dispatch_get_slot_port(library_context(), id_lo, id_hi, out);
}

int get_temp_sensor_count(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_temp_sensor_count(library_context(), id_lo, id_hi, out);
}

int get_temp_sensor_list(uint32_t id_lo, uint32_t id_hi, KQ_TempSensorIdList* out) {
  return dispatch_get_temp_sensor_list(library_context(), id_lo, id_hi, out);
}

int get_temp_sensor_status(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_temp_sensor_status(library_context(), id_lo, id_hi, out);
}

int get_temp_sensor_threshold_flags(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return dispatch_get_temp_sensor_threshold_flags(library_context(), id_lo, id_hi, out);
}

int get_temp_sensor_temperature(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_temp_sensor_temperature(library_context(), id_lo, id_hi, out);
}

int get_temp_sensor_identify(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return dispatch_get_temp_sensor_identify(library_context(), id_lo, id_hi, out);
}

int get_power_supply_count(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_power_supply_count(library_context(), id_lo, id_hi, out);
}

int get_power_supply_list(uint32_t id_lo, uint32_t id_hi, KQ_ShortIdList* out) {
  return dispatch_get_power_supply_list(library_context(), id_lo, id_hi, out);
}

int get_power_supply_status(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_power_supply_status(library_context(), id_lo, id_hi, out);
}

int get_power_supply_state(uint32_t id_lo, uint32_t id_hi, int32_t* out) {
  return dispatch_get_power_supply_status(library_context(), id_lo, id_hi, out);
}

int get_power_supply_dc_flags(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return dispatch_get_power_supply_dc_flags(library_context(), id_lo, id_hi, out);
}

int get_power_supply_identify(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  return dispatch_get_power_supply_identify(library_context(), id_lo, id_hi, out);
}

int set_enclosure_identify(uint32_t id_lo, uint32_t id_hi, uint32_t on) {
  return dispatch_set_enclosure_identify(library_context(), id_lo, id_hi, static_cast<uint8_t>(on));
}

int set_fan_identify(uint32_t id_lo, uint32_t id_hi, uint32_t on) {
  return dispatch_set_fan_identify(library_context(), id_lo, id_hi, static_cast<uint8_t>(on));
}

int set_slot_identify(uint32_t id_lo, uint32_t id_hi, uint32_t on) {
  return dispatch_set_slot_identify(library_context(), id_lo, id_hi, static_cast<uint8_t>(on));
}

int set_temp_sensor_identify(uint32_t id_lo, uint32_t id_hi, uint32_t on) {
  return dispatch_set_temp_sensor_identify(library_context(), id_lo, id_hi, static_cast<uint8_t>(on));
}

int set_power_supply_identify(uint32_t id_lo, uint32_t id_hi, uint32_t on) {
  return dispatch_set_power_supply_identify(library_context(), id_lo, id_hi, static_cast<uint8_t>(on));
}

int set_fan_speed_step(uint32_t id_lo, uint32_t id_hi, uint32_t step) {
  return dispatch_set_fan_speed_step(library_context(), id_lo, id_hi, static_cast<uint8_t>(step));
}

int enable_fan(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_enable_fan(library_context(), id_lo, id_hi);
}

int disable_fan(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_disable_fan(library_context(), id_lo, id_hi);
}

int enable_alarm_sound(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_enable_alarm_sound(library_context(), id_lo, id_hi);
}

int disable_alarm_sound(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_disable_alarm_sound(library_context(), id_lo, id_hi);
}

int enable_power_supply(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_enable_power_supply(library_context(), id_lo, id_hi);
}

int disable_power_supply(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_disable_power_supply(library_context(), id_lo, id_hi);
}

int lock_door(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_lock_door(library_context(), id_lo, id_hi);
}

int unlock_door(uint32_t id_lo, uint32_t id_hi) {
  return dispatch_unlock_door(library_context(), id_lo, id_hi);
}

namespace {

int PowerState(int (*status)(uint32_t, uint32_t, int32_t*), uint32_t lo, uint32_t hi,
               int32_t* state) {
  int32_t code = 0;
  if (status(lo, hi, &code) != 0) return -1;
  *state = code == 0 ? 0 : code == 3 ? 1 : 128;
  return 0;
}

uint8_t Global(const KQ_ObjectId& id) {
  if (id.bytes[4] == 0xFF) return 0xFF;
  return static_cast<uint8_t>((id.bytes[1] & 0x0F) * 16 + static_cast<uint8_t>(id.bytes[4] - 64));
}

int DecodeElement(uint8_t kind, uint32_t code, uint32_t lo, uint32_t hi, uint8_t* global,
                  uint8_t* index) {
  const KQ_ObjectId id = KQ_ObjectId::FromWords(lo, hi);
  if (id.bytes[0] != kind) return record_library_error(code);
  if (global != nullptr) *global = Global(id);
  // A slot without an enclosure has no index either.
  if (index != nullptr) *index = kind == kKindDriveSlot && id.bytes[4] == 0xFF ? 0xFF : id.bytes[2];
  return 0;
}

}  // namespace

int get_fan_power_state(uint32_t id_lo, uint32_t id_hi, int32_t* state) {
  return PowerState(get_fan_status, id_lo, id_hi, state);
}

int get_power_supply_power_state(uint32_t id_lo, uint32_t id_hi, int32_t* state) {
  return PowerState(get_power_supply_status, id_lo, id_hi, state);
}

int decode_enclosure_id(uint32_t id_lo, uint32_t id_hi, uint8_t* controller, uint8_t* enclosure) {
  return unpack_enclosure_id(id_lo, id_hi, controller, enclosure);
}

int decode_enclosure_global_number(uint32_t id_lo, uint32_t id_hi, uint8_t* number) {
  const KQ_ObjectId id = KQ_ObjectId::FromWords(id_lo, id_hi);
  if (id.bytes[0] != kKindEnclosure) return record_library_error(0x5C);
  if (number != nullptr) *number = Global(id);
  return 0;
}

int decode_fan_id(uint32_t lo, uint32_t hi, uint8_t* global, uint8_t* index) {
  return DecodeElement(kKindFan, 0x5D, lo, hi, global, index);
}
int decode_door_id(uint32_t lo, uint32_t hi, uint8_t* global, uint8_t* index) {
  return DecodeElement(kKindDoorLock, 0x5E, lo, hi, global, index);
}
int decode_alarm_id(uint32_t lo, uint32_t hi, uint8_t* global, uint8_t* index) {
  return DecodeElement(kKindAlarm, 0x5F, lo, hi, global, index);
}
int decode_slot_id(uint32_t lo, uint32_t hi, uint8_t* global, uint8_t* index) {
  return DecodeElement(kKindDriveSlot, 0x60, lo, hi, global, index);
}
int decode_temp_sensor_id(uint32_t lo, uint32_t hi, uint8_t* global, uint8_t* index) {
  return DecodeElement(kKindTempSensor, 0x6E, lo, hi, global, index);
}
int decode_power_supply_id(uint32_t lo, uint32_t hi, uint8_t* global, uint8_t* index) {
  return DecodeElement(kKindPowerSupply, 0x75, lo, hi, global, index);
}

