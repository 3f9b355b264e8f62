// Builders and decoders of the object IDs that need no controller read,
// with their range checks; every layer down to the OS code uses them.
// Offers: make_controller_id, make_unit_id, make_drive_id, make_port_id,
// make_phy_id; decode_controller_id, decode_unit_id, decode_drive_id,
// decode_port_id, decode_phy_id; unpack_enclosure_id and the
// unpack_<element>_id family; get_element_enclosure_id.
// The enclosure and element builders read the controller and are in
// library/backend/enclosure/enclosure_ids.h.
// All return 0, or -1 with the last-error record cleared and set (library
// error of the table), the out values untouched.
#ifndef KQ_LIBRARY_OS_ID_CODEC_H_
#define KQ_LIBRARY_OS_ID_CODEC_H_

#include <cstdint>

#include "library/os/object_id.h"

/// Controller 0-16 (error 0x08).
int make_controller_id(uint32_t controller, KQ_ObjectId* out);
/// Controller 0-15, unit below 32 or 0xFF (error 0x09). Sub-unit indexes
/// below 32 are used in the order level 1, 2, 3; 0xFF (or 32+) ends them.
int make_unit_id(uint32_t controller, uint32_t level3, uint32_t unit,
                 uint32_t level1, uint32_t level2, KQ_ObjectId* out);
/// Controller 0-15, port below 128 or 0xFF (error 0x0A).
int make_drive_id(uint32_t controller, uint32_t port, KQ_ObjectId* out);
/// Controller 0-15, port below 128 or 0xFF (error 0x0B).
int make_port_id(uint32_t controller, uint32_t port, KQ_ObjectId* out);
/// Controller 0-15, phy below 128 or 0xFF (error 0x0B).
int make_phy_id(uint32_t controller, uint32_t phy, KQ_ObjectId* out);

/// Kind 1 (error 0x08).
int decode_controller_id(uint32_t id_lo, uint32_t id_hi, uint8_t* controller);
/// Kind 2 (error 0x09).
int decode_unit_id(uint32_t id_lo, uint32_t id_hi, uint8_t* controller,
                   uint8_t* level3, uint8_t* unit, uint8_t* level1,
                   uint8_t* level2);
/// Kind 3 (error 0x0A).
int decode_drive_id(uint32_t id_lo, uint32_t id_hi, uint8_t* controller,
                    uint8_t* port);
/// Kind 3 (error 0x0B).
int decode_port_id(uint32_t id_lo, uint32_t id_hi, uint8_t* controller,
                   uint8_t* port);
/// Kind 14 (error 0x0B).
int decode_phy_id(uint32_t id_lo, uint32_t id_hi, uint8_t* controller,
                  uint8_t* phy);
/// Kind 4 (error 0x5C): controller and enclosure number (byte 4 - 64);
/// both 0xFF when byte 4 is 0xFF.
int unpack_enclosure_id(uint32_t id_lo, uint32_t id_hi, uint8_t* controller,
                        uint8_t* enclosure);
/// Element kinds: controller, enclosure number and index; all 0xFF when
/// byte 4 is 0xFF. Errors 0x5D, 0x5E, 0x5F, 0x60, 0x6E, 0x75.
int unpack_fan_id(uint32_t id_lo, uint32_t id_hi, uint8_t* controller,
                  uint8_t* enclosure, uint8_t* index);
int unpack_door_id(uint32_t id_lo, uint32_t id_hi, uint8_t* controller,
                   uint8_t* enclosure, uint8_t* index);
int unpack_alarm_id(uint32_t id_lo, uint32_t id_hi, uint8_t* controller,
                    uint8_t* enclosure, uint8_t* index);
int unpack_slot_id(uint32_t id_lo, uint32_t id_hi, uint8_t* controller,
                   uint8_t* enclosure, uint8_t* index);
int unpack_temp_sensor_id(uint32_t id_lo, uint32_t id_hi, uint8_t* controller,
                          uint8_t* enclosure, uint8_t* index);
int unpack_power_supply_id(uint32_t id_lo, uint32_t id_hi,
                           uint8_t* controller, uint8_t* enclosure,
                           uint8_t* index);

/// The enclosure ID of an element ID (byte 0 set to 4); always 0.
int get_element_enclosure_id(uint32_t id_lo, uint32_t id_hi,
                             KQ_ObjectId* out);

#endif  // KQ_LIBRARY_OS_ID_CODEC_H_
