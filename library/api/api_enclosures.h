// Public entry points of the enclosure services: the enclosure list,
// protocol, identity and help text, and the element counts, lists,
// status reads and identify of fans, doors, alarms, drive slots,
// temperature sensors and power supplies (families 6 and 8).
// Offers: one function per operation below, each 0 or -1 with the
// last-error record set; the decoders decode_enclosure_id,
// decode_enclosure_global_number and decode_<element>_id.
#ifndef KQ_LIBRARY_API_API_ENCLOSURES_H_
#define KQ_LIBRARY_API_API_ENCLOSURES_H_

#include <cstdint>

#include "library/os/object_id.h"

int get_enclosure_list(uint32_t id_lo, uint32_t id_hi, KQ_ShortIdList* out);
int get_enclosure_count(uint32_t id_lo, uint32_t id_hi, int32_t* out);
/// The enclosures of every controller that has them (families above 5), in
/// controller order; more than 16 in all is 0x74 and nothing is written.
int get_all_enclosure_list(KQ_ShortIdList* out);
int get_all_enclosure_count(int32_t* out);
int get_enclosure_protocol(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
int set_enclosure_protocol(uint32_t id_lo, uint32_t id_hi, const uint8_t* value);
int get_enclosure_parameter3_data(uint32_t id_lo, uint32_t id_hi, uint8_t* block);
int set_enclosure_parameter3_data(uint32_t id_lo, uint32_t id_hi, const uint8_t* block);
int get_enclosure_logical_id(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
int get_enclosure_vendor(uint32_t id_lo, uint32_t id_hi, char* out);
int get_enclosure_product_id(uint32_t id_lo, uint32_t id_hi, char* out);
int get_enclosure_product_revision(uint32_t id_lo, uint32_t id_hi, char* out);
int get_enclosure_serial_number(uint32_t id_lo, uint32_t id_hi, uint8_t* out, uint32_t* length);
int get_enclosure_help_text(uint32_t id_lo, uint32_t id_hi, char* out, uint32_t* size);
int get_enclosure_status(uint32_t id_lo, uint32_t id_hi, int32_t* out);
int get_enclosure_identify(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
int get_identify_support(uint32_t id_lo, uint32_t id_hi, int32_t* supported);
int get_fan_count(uint32_t id_lo, uint32_t id_hi, int32_t* out);
int get_fan_list(uint32_t id_lo, uint32_t id_hi, KQ_ShortIdList* out);
int get_fan_status(uint32_t id_lo, uint32_t id_hi, int32_t* out);
/// The same status as get_fan_status.
int get_fan_state(uint32_t id_lo, uint32_t id_hi, int32_t* out);
int get_fan_speed_step(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
int get_fan_rpm(uint32_t id_lo, uint32_t id_hi, int32_t* out);
int get_fan_identify(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
int get_door_count(uint32_t id_lo, uint32_t id_hi, int32_t* out);
int get_door_list(uint32_t id_lo, uint32_t id_hi, KQ_ShortIdList* out);
int get_door_lock_state(uint32_t id_lo, uint32_t id_hi, int32_t* out);
int get_alarm_count(uint32_t id_lo, uint32_t id_hi, int32_t* out);
int get_alarm_list(uint32_t id_lo, uint32_t id_hi, KQ_ShortIdList* out);
int get_alarm_status(uint32_t id_lo, uint32_t id_hi, int32_t* out);
int get_slot_count(uint32_t id_lo, uint32_t id_hi, int32_t* out);
int get_slot_list(uint32_t id_lo, uint32_t id_hi, KQ_ObjectIdList* out);
int get_slot_status(uint32_t id_lo, uint32_t id_hi, int32_t* out);
int get_slot_identify(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
int get_slot_port(uint32_t id_lo, uint32_t id_hi, KQ_ObjectId* out);
int get_temp_sensor_count(uint32_t id_lo, uint32_t id_hi, int32_t* out);
int get_temp_sensor_list(uint32_t id_lo, uint32_t id_hi, KQ_TempSensorIdList* out);
int get_temp_sensor_status(uint32_t id_lo, uint32_t id_hi, int32_t* out);
int get_temp_sensor_threshold_flags(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
int get_temp_sensor_temperature(uint32_t id_lo, uint32_t id_hi, int32_t* out);
int get_temp_sensor_identify(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
int get_power_supply_count(uint32_t id_lo, uint32_t id_hi, int32_t* out);
int get_power_supply_list(uint32_t id_lo, uint32_t id_hi, KQ_ShortIdList* out);
int get_power_supply_status(uint32_t id_lo, uint32_t id_hi, int32_t* out);
/// The same status as get_power_supply_status.
int get_power_supply_state(uint32_t id_lo, uint32_t id_hi, int32_t* out);
int get_power_supply_dc_flags(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
int get_power_supply_identify(uint32_t id_lo, uint32_t id_hi, uint8_t* out);
int set_enclosure_identify(uint32_t id_lo, uint32_t id_hi, uint32_t on);
int set_fan_identify(uint32_t id_lo, uint32_t id_hi, uint32_t on);
int set_slot_identify(uint32_t id_lo, uint32_t id_hi, uint32_t on);
int set_temp_sensor_identify(uint32_t id_lo, uint32_t id_hi, uint32_t on);
int set_power_supply_identify(uint32_t id_lo, uint32_t id_hi, uint32_t on);

int set_fan_speed_step(uint32_t id_lo, uint32_t id_hi, uint32_t step);
int enable_fan(uint32_t id_lo, uint32_t id_hi);
int disable_fan(uint32_t id_lo, uint32_t id_hi);
int enable_alarm_sound(uint32_t id_lo, uint32_t id_hi);
int disable_alarm_sound(uint32_t id_lo, uint32_t id_hi);
int enable_power_supply(uint32_t id_lo, uint32_t id_hi);
int disable_power_supply(uint32_t id_lo, uint32_t id_hi);
int lock_door(uint32_t id_lo, uint32_t id_hi);
int unlock_door(uint32_t id_lo, uint32_t id_hi);

/// Power state of a fan or power supply: 0 OK, 1 OFF, 128 any other status.
int get_fan_power_state(uint32_t id_lo, uint32_t id_hi, int32_t* state);
int get_power_supply_power_state(uint32_t id_lo, uint32_t id_hi, int32_t* state);

/// Kind 4 (0x5C): controller and position; 0xFF both when byte 4 is 0xFF.
int decode_enclosure_id(uint32_t id_lo, uint32_t id_hi, uint8_t* controller, uint8_t* enclosure);
/// Kind 4 (0x5C): (controller & 0x0F) x 16 + position, 0xFF without one.
int decode_enclosure_global_number(uint32_t id_lo, uint32_t id_hi, uint8_t* number);
/// Element kinds: the global enclosure number and the element index.
int decode_fan_id(uint32_t id_lo, uint32_t id_hi, uint8_t* global, uint8_t* index);
int decode_door_id(uint32_t id_lo, uint32_t id_hi, uint8_t* global, uint8_t* index);
int decode_alarm_id(uint32_t id_lo, uint32_t id_hi, uint8_t* global, uint8_t* index);
int decode_slot_id(uint32_t id_lo, uint32_t id_hi, uint8_t* global, uint8_t* index);
int decode_temp_sensor_id(uint32_t id_lo, uint32_t id_hi, uint8_t* global, uint8_t* index);
int decode_power_supply_id(uint32_t id_lo, uint32_t id_hi, uint8_t* global, uint8_t* index);

#endif  // KQ_LIBRARY_API_API_ENCLOSURES_H_
