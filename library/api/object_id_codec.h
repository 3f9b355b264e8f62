// Builders and decoders of object IDs, with their range checks, as the
// public API offers them: the plain ones from library/os/id_codec.h, the
// enclosure and element ones from library/backend/enclosure/enclosure_ids.h.
// Offers: make_controller_id, make_unit_id, make_drive_id, make_port_id,
// make_phy_id, make_enclosure_id, make_fan_id, make_door_id, make_alarm_id,
// make_slot_id, make_temp_sensor_id, make_power_supply_id;
// decode_controller_id, decode_unit_id, decode_drive_id, decode_port_id,
// decode_phy_id; unpack_enclosure_id and the unpack_<element>_id family;
// get_element_enclosure_id; set_element_id_mapper (hook of the enclosure
// services for SES element IDs).
#ifndef KQ_LIBRARY_API_OBJECT_ID_CODEC_H_
#define KQ_LIBRARY_API_OBJECT_ID_CODEC_H_

#include "library/backend/enclosure/enclosure_ids.h"
#include "library/os/id_codec.h"

#endif  // KQ_LIBRARY_API_OBJECT_ID_CODEC_H_
