// Builders of enclosure and element IDs: the enclosure ID carries the
// controller's enclosure protocol, and SES element IDs are mapped through
// the enclosure records, so they sit with the enclosure services.
// Offers: make_enclosure_id, make_fan_id, make_door_id, make_alarm_id,
// make_slot_id, make_temp_sensor_id, make_power_supply_id;
// set_element_id_mapper (hook for SES element IDs).
// All return 0, or -1 with the last-error record cleared and set (library
// error of the table), the out values untouched.
#ifndef KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_IDS_H_
#define KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_IDS_H_

#include <cstdint>

#include "library/os/object_id.h"

struct KQ_LibraryContext;

/// Controller 0-15, enclosure 0-15 or 0xFF (error 0x5C); byte 7 takes the
/// controller's enclosure protocol when it can be read.
int make_enclosure_id(uint32_t controller, uint32_t enclosure,
                      KQ_ObjectId* out);
/// Element IDs from an enclosure ID: 0x5C for a bad enclosure ID, then the
/// element's own error for a bad index.
int make_fan_id(uint32_t enc_lo, uint32_t enc_hi, uint32_t index,
                KQ_ObjectId* out);
int make_door_id(uint32_t enc_lo, uint32_t enc_hi, uint32_t index,
                 KQ_ObjectId* out);
int make_alarm_id(uint32_t enc_lo, uint32_t enc_hi, uint32_t index,
                  KQ_ObjectId* out);
int make_slot_id(uint32_t enc_lo, uint32_t enc_hi, uint32_t index,
                 KQ_ObjectId* out);
int make_temp_sensor_id(uint32_t enc_lo, uint32_t enc_hi, uint32_t index,
                        KQ_ObjectId* out);
int make_power_supply_id(uint32_t enc_lo, uint32_t enc_hi, uint32_t index,
                         KQ_ObjectId* out);

/// Maps a freshly built element ID of an SES enclosure in place; 0 or -1
/// with the record set. Installed by the enclosure services.
using KQ_ElementIdMapper = int (*)(KQ_LibraryContext* context,
                                   KQ_ObjectId* element);
/// Installs the mapper (the default maps through the SES enclosure
/// records); null leaves SES element IDs as built.
void set_element_id_mapper(KQ_ElementIdMapper mapper);

#endif  // KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_IDS_H_
