// Dispatchers of the enclosure services: kind check, then families 6 and 8.
// Offers: dispatch_<operation> for every entry of library/api/api_enclosures.h.
#ifndef KQ_LIBRARY_DISPATCH_DISPATCH_ENCLOSURES_H_
#define KQ_LIBRARY_DISPATCH_DISPATCH_ENCLOSURES_H_

#include <cstdint>

#include "library/os/object_id.h"

struct KQ_LibraryContext;

int dispatch_get_enclosure_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_ShortIdList* out);
int dispatch_get_enclosure_count(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out);
int dispatch_get_enclosure_protocol(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out);
int dispatch_set_enclosure_protocol(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, const uint8_t* value);
/// Also get_enclosure_config_block / set_enclosure_config_block.
int dispatch_get_enclosure_parameter3_data(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* block);
int dispatch_set_enclosure_parameter3_data(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, const uint8_t* block);
int dispatch_get_enclosure_logical_id(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out);
int dispatch_get_enclosure_vendor(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, char* out);
int dispatch_get_enclosure_product_id(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, char* out);
int dispatch_get_enclosure_product_revision(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, char* out);
int dispatch_get_enclosure_serial_number(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out, uint32_t* length);
int dispatch_get_enclosure_help_text(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, char* out, uint32_t* size);
int dispatch_get_enclosure_status(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out);
int dispatch_get_enclosure_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out);
int dispatch_get_identify_support(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* supported);
int dispatch_get_fan_count(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out);
int dispatch_get_fan_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_ShortIdList* out);
int dispatch_get_fan_status(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out);
int dispatch_get_fan_speed_step(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out);
int dispatch_get_fan_rpm(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out);
int dispatch_get_fan_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out);
int dispatch_get_door_count(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out);
int dispatch_get_door_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_ShortIdList* out);
int dispatch_get_door_lock_state(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out);
int dispatch_get_alarm_count(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out);
int dispatch_get_alarm_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_ShortIdList* out);
int dispatch_get_alarm_status(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out);
int dispatch_get_slot_count(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out);
int dispatch_get_slot_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_ObjectIdList* out);
int dispatch_get_slot_status(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out);
int dispatch_get_slot_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out);
int dispatch_get_slot_port(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_ObjectId* out);
int dispatch_get_temp_sensor_count(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out);
int dispatch_get_temp_sensor_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_TempSensorIdList* out);
int dispatch_get_temp_sensor_status(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out);
int dispatch_get_temp_sensor_threshold_flags(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out);
int dispatch_get_temp_sensor_temperature(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out);
int dispatch_get_temp_sensor_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out);
int dispatch_get_power_supply_count(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out);
int dispatch_get_power_supply_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_ShortIdList* out);
int dispatch_get_power_supply_status(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out);
int dispatch_get_power_supply_dc_flags(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out);
int dispatch_get_power_supply_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out);
int dispatch_set_enclosure_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t on);
int dispatch_set_fan_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t on);
int dispatch_set_slot_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t on);
int dispatch_set_temp_sensor_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t on);
int dispatch_set_power_supply_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t on);
int dispatch_set_fan_speed_step(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t step);
int dispatch_enable_fan(KQ_LibraryContext* c, uint32_t lo, uint32_t hi);
int dispatch_disable_fan(KQ_LibraryContext* c, uint32_t lo, uint32_t hi);
int dispatch_enable_alarm_sound(KQ_LibraryContext* c, uint32_t lo, uint32_t hi);
int dispatch_disable_alarm_sound(KQ_LibraryContext* c, uint32_t lo, uint32_t hi);
int dispatch_enable_power_supply(KQ_LibraryContext* c, uint32_t lo, uint32_t hi);
int dispatch_disable_power_supply(KQ_LibraryContext* c, uint32_t lo, uint32_t hi);
int dispatch_lock_door(KQ_LibraryContext* c, uint32_t lo, uint32_t hi);
/// Kind 7 (else 0x5E); the state narrowed to one byte.
int dispatch_set_door_lock_state(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint32_t state);
/// The SCSI pass-through to the target of any ID of the controller;
/// families 4, 6 and 8. The LUN is narrowed to one byte.
int dispatch_send_scsi_command(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* cdb,
                               void* data, uint32_t length, uint32_t lun);
/// The pass-through with status and sense data: an enclosure ID (kind 4,
/// else 0x5C) of a family-8 controller. The LUN is narrowed to one byte.
int dispatch_send_enclosure_scsi_command(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                         const uint8_t* cdb, uint32_t cdb_length,
                                         uint8_t* status, uint8_t* sense, uint32_t sense_size,
                                         void* data, uint32_t length, uint32_t lun);
int dispatch_unlock_door(KQ_LibraryContext* c, uint32_t lo, uint32_t hi);
/// The identify of the slot that holds the port's drive (0x65 without one).
int dispatch_get_port_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out);
int dispatch_set_port_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t on);
/// Every drive of the unit with a port: set each slot's identify (the
/// first failure ends it), or 1 when all read on.
int dispatch_set_unit_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t on);
int dispatch_get_unit_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out);

#endif  // KQ_LIBRARY_DISPATCH_DISPATCH_ENCLOSURES_H_
