// Enclosure element settings that go through the SES control page with a
// read-back, or a SAF-TE command: fan speed and power, alarm sound, power
// supply power, door locks.
// Offers: r300_set_fan_speed_step, r300_set_fan_power,
// r300_set_alarm_sound, r300_set_power_supply_power, r300_lock_door.
#ifndef KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_CONTROLS_H_
#define KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_CONTROLS_H_

#include <cstdint>

class KQ_R300BackendState;

/// Step 1-7 (SES; 0 is 0x7C), SAF-TE maps it to its speed value.
int r300_set_fan_speed_step(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t step);
/// RQST ON of a fan: 1 on, 0 off (SAF-TE: speed 4 or 0).
int r300_set_fan_power(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t on);
/// 1 lets the alarm sound, 0 silences it.
int r300_set_alarm_sound(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t sound);
int r300_set_power_supply_power(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                uint8_t on);
/// Locking and unlocking doors has no back-end: always 0x02.
int r300_lock_door(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t lock);

#endif  // KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_CONTROLS_H_
