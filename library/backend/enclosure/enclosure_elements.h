// Enclosure element operations of SES and SAF-TE enclosures: counts, ID
// lists, status reads and identify.
// Offers: r300_get_<kind>_count / _list for fans, doors, alarms, slots,
// temperature sensors and power supplies; the fan, slot, temperature,
// power-supply and enclosure status reads; the identify getters and
// setters; r300_get_identify_support; r300_get_slot_port.
#ifndef KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_ELEMENTS_H_
#define KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_ELEMENTS_H_

#include <cstdint>

#include "library/os/object_id.h"

class KQ_R300BackendState;

int r300_get_fan_count(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out);
int r300_get_door_count(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out);
int r300_get_alarm_count(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out);
int r300_get_slot_count(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out);
int r300_get_temp_sensor_count(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                               int32_t* out);
int r300_get_power_supply_count(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                int32_t* out);

int r300_get_fan_list(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, KQ_ShortIdList* out);
int r300_get_door_list(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, KQ_ShortIdList* out);
int r300_get_alarm_list(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, KQ_ShortIdList* out);
int r300_get_slot_list(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, KQ_ObjectIdList* out);
int r300_get_temp_sensor_list(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                              KQ_TempSensorIdList* out);
int r300_get_power_supply_list(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                               KQ_ShortIdList* out);

int r300_get_enclosure_status(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out);
int r300_get_fan_status(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out);
int r300_get_fan_speed_step(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t* out);
int r300_get_fan_rpm(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out);
int r300_get_slot_status(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out);
int r300_get_temp_sensor_status(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                int32_t* out);
int r300_get_temp_sensor_threshold_flags(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                         uint8_t* out);
int r300_get_temp_sensor_temperature(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     int32_t* out);
int r300_get_power_supply_status(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                 int32_t* out);
int r300_get_power_supply_dc_flags(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                   uint8_t* out);
int r300_get_door_lock_state(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out);
int r300_get_alarm_status(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out);

/// Identify of the element the ID names (slots, fans, temperature
/// sensors, power supplies, the enclosure element); SAF-TE serves slots
/// only (else 0x02).
int r300_get_element_identify(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t* out);
int r300_set_element_identify(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t on);
int r300_get_identify_support(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                              int32_t* supported);

/// The port whose drive is cabled to the slot (0x64, 0x65).
int r300_get_slot_port(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, KQ_ObjectId* out);

#endif  // KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_ELEMENTS_H_
