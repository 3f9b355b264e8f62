#include "library/dispatch/dispatch_enclosures.h"

#include "library/backend/enclosure/enclosure_controls.h"
#include "library/backend/enclosure/enclosure_door_lock.h"
#include "library/backend/enclosure/enclosure_elements.h"
#include "library/backend/enclosure/enclosure_identity.h"
#include "library/backend/enclosure/enclosure_passthrough.h"
#include "library/backend/enclosure/enclosure_transport.h"
#include "library/backend/r300/r300_drive_links.h"
#include "library/dispatch/dispatch_route.h"
#include "library/dispatch/dispatch_unit_settings.h"
#include "library/os/id_codec.h"

namespace {

// The kind of the ID first; the protocol reads take any ID of the controller.
template <class Fn, class... Args>
int Enclosures(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, const KQ_KindCheck* kind, Fn fn,
               Args... args) {
  if (kind != nullptr && !check_kind(lo, *kind)) return -1;
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kE, fn, args...);
}

int SetIdentify(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t on) {
  return r300_set_element_identify(be, lo, hi, on);
}

int PortIdentify(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t* out) {
  KQ_ObjectId slot = KQ_ObjectId::Empty();
  if (r300_get_port_slot(be, lo, hi, &slot) != 0) return -1;
  if (slot.bytes[2] == 0xFF) return record_library_error(0x65);
  return r300_get_element_identify(be, slot.lo(), slot.hi(), out);
}

int PortSetIdentify(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t on) {
  KQ_ObjectId slot = KQ_ObjectId::Empty();
  if (r300_get_port_slot(be, lo, hi, &slot) != 0) return -1;
  if (slot.bytes[2] == 0xFF) return record_library_error(0x65);
  return r300_set_element_identify(be, slot.lo(), slot.hi(), on);
}

// Port and unit identify serve families 6 and 8; 3 and 4 are refused,
// the rest fail without a word.
bool IdentifyFamily(KQ_LibraryContext* c, uint32_t lo, uint32_t hi) {
  if (route_family(c, lo, hi, KQ_FamilyClass::kE) != KQ_Route::kR300) return false;
  int32_t code = 0;
  return dispatch_get_controller_arch_code(c, lo, hi, &code) == 0 && (code == 6 || code == 8);
}

// The ports of the unit's drives, in list order; drives without one are
// left out.
int UnitPorts(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_ObjectIdList* ports) {
  KQ_ObjectIdList drives;
  reset_id_list(&drives);
  if (dispatch_get_unit_drive_list(c, lo, hi, &drives) != 0) return -1;
  reset_id_list(ports);
  for (int32_t i = 0; i < drives.count && i < 128; ++i) {
    uint8_t controller = 0, port = 0xFF;
    if (decode_port_id(drives.ids[i].lo(), drives.ids[i].hi(), &controller, &port) != 0) {
      return -1;
    }
    if (port != 0xFF) append_id(ports, drives.ids[i]);
  }
  return 0;
}

}  // namespace

int dispatch_get_enclosure_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_ShortIdList* out) {
  return Enclosures(c, lo, hi, nullptr, r300_get_enclosure_list, out);
}

int dispatch_get_enclosure_count(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out) {
  return Enclosures(c, lo, hi, nullptr, r300_get_enclosure_count, out);
}

int dispatch_get_enclosure_protocol(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out) {
  return Enclosures(c, lo, hi, nullptr, r300_get_enclosure_protocol, out);
}

int dispatch_set_enclosure_protocol(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, const uint8_t* value) {
  return Enclosures(c, lo, hi, nullptr, r300_set_enclosure_protocol, value);
}

int dispatch_get_enclosure_parameter3_data(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* block) {
  return Enclosures(c, lo, hi, nullptr, r300_get_enclosure_config_block, block);
}

int dispatch_set_enclosure_parameter3_data(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, const uint8_t* block) {
  return Enclosures(c, lo, hi, nullptr, r300_set_enclosure_config_block, block);
}

int dispatch_get_enclosure_logical_id(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, r300_get_enclosure_logical_id, out);
}

int dispatch_get_enclosure_vendor(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, char* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, r300_get_enclosure_vendor, out);
}

int dispatch_get_enclosure_product_id(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, char* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, r300_get_enclosure_product_id, out);
}

int dispatch_get_enclosure_product_revision(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, char* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, r300_get_enclosure_product_revision, out);
}

int dispatch_get_enclosure_serial_number(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out, uint32_t* length) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, r300_get_enclosure_serial_number, out, length);
}

int dispatch_get_enclosure_help_text(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, char* out, uint32_t* size) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, r300_get_enclosure_help_text, out, size);
}

int dispatch_get_enclosure_status(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, r300_get_enclosure_status, out);
}

int dispatch_get_enclosure_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, r300_get_element_identify, out);
}

int dispatch_get_identify_support(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* supported) {
  const KQ_KindCheck kind = KQ_KindCheck::kElement;
  return Enclosures(c, lo, hi, &kind, r300_get_identify_support, supported);
}

int dispatch_get_fan_count(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, r300_get_fan_count, out);
}

int dispatch_get_fan_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_ShortIdList* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, r300_get_fan_list, out);
}

int dispatch_get_fan_status(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kFan;
  return Enclosures(c, lo, hi, &kind, r300_get_fan_status, out);
}

int dispatch_get_fan_speed_step(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kFan;
  return Enclosures(c, lo, hi, &kind, r300_get_fan_speed_step, out);
}

int dispatch_get_fan_rpm(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kFan;
  return Enclosures(c, lo, hi, &kind, r300_get_fan_rpm, out);
}

int dispatch_get_fan_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kFan;
  return Enclosures(c, lo, hi, &kind, r300_get_element_identify, out);
}

int dispatch_get_door_count(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, r300_get_door_count, out);
}

int dispatch_get_door_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_ShortIdList* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, r300_get_door_list, out);
}

int dispatch_get_door_lock_state(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kDoorLock;
  return Enclosures(c, lo, hi, &kind, r300_get_door_lock_state, out);
}

int dispatch_get_alarm_count(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, r300_get_alarm_count, out);
}

int dispatch_get_alarm_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_ShortIdList* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, r300_get_alarm_list, out);
}

int dispatch_get_alarm_status(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kAlarm;
  return Enclosures(c, lo, hi, &kind, r300_get_alarm_status, out);
}

int dispatch_get_slot_count(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, r300_get_slot_count, out);
}

int dispatch_get_slot_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_ObjectIdList* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, r300_get_slot_list, out);
}

int dispatch_get_slot_status(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kDriveSlot;
  return Enclosures(c, lo, hi, &kind, r300_get_slot_status, out);
}

int dispatch_get_slot_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kDriveSlot;
  return Enclosures(c, lo, hi, &kind, r300_get_element_identify, out);
}

int dispatch_get_slot_port(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_ObjectId* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kDriveSlot;
  return Enclosures(c, lo, hi, &kind, r300_get_slot_port, out);
}

int dispatch_get_temp_sensor_count(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, r300_get_temp_sensor_count, out);
}

int dispatch_get_temp_sensor_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_TempSensorIdList* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, r300_get_temp_sensor_list, out);
}

int dispatch_get_temp_sensor_status(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kTempSensor;
  return Enclosures(c, lo, hi, &kind, r300_get_temp_sensor_status, out);
}

int dispatch_get_temp_sensor_threshold_flags(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kTempSensor;
  return Enclosures(c, lo, hi, &kind, r300_get_temp_sensor_threshold_flags, out);
}

int dispatch_get_temp_sensor_temperature(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kTempSensor;
  return Enclosures(c, lo, hi, &kind, r300_get_temp_sensor_temperature, out);
}

int dispatch_get_temp_sensor_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kTempSensor;
  return Enclosures(c, lo, hi, &kind, r300_get_element_identify, out);
}

int dispatch_get_power_supply_count(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, r300_get_power_supply_count, out);
}

int dispatch_get_power_supply_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_ShortIdList* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, r300_get_power_supply_list, out);
}

int dispatch_get_power_supply_status(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, int32_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kPowerSupply;
  return Enclosures(c, lo, hi, &kind, r300_get_power_supply_status, out);
}

int dispatch_get_power_supply_dc_flags(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kPowerSupply;
  return Enclosures(c, lo, hi, &kind, r300_get_power_supply_dc_flags, out);
}

int dispatch_get_power_supply_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out) {
  const KQ_KindCheck kind = KQ_KindCheck::kPowerSupply;
  return Enclosures(c, lo, hi, &kind, r300_get_element_identify, out);
}

int dispatch_set_enclosure_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t on) {
  const KQ_KindCheck kind = KQ_KindCheck::kEnclosure;
  return Enclosures(c, lo, hi, &kind, SetIdentify, on);
}

int dispatch_set_fan_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t on) {
  const KQ_KindCheck kind = KQ_KindCheck::kFan;
  return Enclosures(c, lo, hi, &kind, SetIdentify, on);
}

int dispatch_set_slot_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t on) {
  const KQ_KindCheck kind = KQ_KindCheck::kDriveSlot;
  return Enclosures(c, lo, hi, &kind, SetIdentify, on);
}

int dispatch_set_temp_sensor_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t on) {
  const KQ_KindCheck kind = KQ_KindCheck::kTempSensor;
  return Enclosures(c, lo, hi, &kind, SetIdentify, on);
}

int dispatch_set_power_supply_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t on) {
  const KQ_KindCheck kind = KQ_KindCheck::kPowerSupply;
  return Enclosures(c, lo, hi, &kind, SetIdentify, on);
}


int dispatch_set_fan_speed_step(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t step) {
  const KQ_KindCheck kind = KQ_KindCheck::kFan;
  return Enclosures(c, lo, hi, &kind, r300_set_fan_speed_step, step);
}

int dispatch_enable_fan(KQ_LibraryContext* c, uint32_t lo, uint32_t hi) {
  const KQ_KindCheck kind = KQ_KindCheck::kFan;
  return Enclosures(c, lo, hi, &kind, r300_set_fan_power, static_cast<uint8_t>(1));
}

int dispatch_disable_fan(KQ_LibraryContext* c, uint32_t lo, uint32_t hi) {
  const KQ_KindCheck kind = KQ_KindCheck::kFan;
  return Enclosures(c, lo, hi, &kind, r300_set_fan_power, static_cast<uint8_t>(0));
}

int dispatch_enable_alarm_sound(KQ_LibraryContext* c, uint32_t lo, uint32_t hi) {
  const KQ_KindCheck kind = KQ_KindCheck::kAlarm;
  return Enclosures(c, lo, hi, &kind, r300_set_alarm_sound, static_cast<uint8_t>(1));
}

int dispatch_disable_alarm_sound(KQ_LibraryContext* c, uint32_t lo, uint32_t hi) {
  const KQ_KindCheck kind = KQ_KindCheck::kAlarm;
  return Enclosures(c, lo, hi, &kind, r300_set_alarm_sound, static_cast<uint8_t>(0));
}

int dispatch_enable_power_supply(KQ_LibraryContext* c, uint32_t lo, uint32_t hi) {
  const KQ_KindCheck kind = KQ_KindCheck::kPowerSupply;
  return Enclosures(c, lo, hi, &kind, r300_set_power_supply_power, static_cast<uint8_t>(1));
}

int dispatch_disable_power_supply(KQ_LibraryContext* c, uint32_t lo, uint32_t hi) {
  const KQ_KindCheck kind = KQ_KindCheck::kPowerSupply;
  return Enclosures(c, lo, hi, &kind, r300_set_power_supply_power, static_cast<uint8_t>(0));
}

int dispatch_lock_door(KQ_LibraryContext* c, uint32_t lo, uint32_t hi) {
  const KQ_KindCheck kind = KQ_KindCheck::kDoorLock;
  return Enclosures(c, lo, hi, &kind, r300_lock_door, static_cast<uint8_t>(1));
}

int dispatch_unlock_door(KQ_LibraryContext* c, uint32_t lo, uint32_t hi) {
  const KQ_KindCheck kind = KQ_KindCheck::kDoorLock;
  return Enclosures(c, lo, hi, &kind, r300_lock_door, static_cast<uint8_t>(0));
}

int dispatch_get_port_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out) {
  if (!IdentifyFamily(c, lo, hi)) return -1;
  return PortIdentify(&KQ_R300Backend, lo, hi, out);
}

int dispatch_set_port_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t on) {
  if (!IdentifyFamily(c, lo, hi)) return -1;
  return PortSetIdentify(&KQ_R300Backend, lo, hi, on);
}

int dispatch_set_unit_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t on) {
  if (!check_kind(lo, KQ_KindCheck::kUnit) || !IdentifyFamily(c, lo, hi)) return -1;
  KQ_ObjectIdList ports;
  if (UnitPorts(c, lo, hi, &ports) != 0) return -1;
  for (int32_t i = 0; i < ports.count; ++i) {
    if (dispatch_set_port_identify(c, ports.ids[i].lo(), ports.ids[i].hi(), on) != 0) return -1;
  }
  return 0;
}

int dispatch_get_unit_identify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out) {
  if (!check_kind(lo, KQ_KindCheck::kUnit) || !IdentifyFamily(c, lo, hi)) return -1;
  KQ_ObjectIdList ports;
  if (UnitPorts(c, lo, hi, &ports) != 0) return -1;
  uint8_t all = 1;
  for (int32_t i = 0; i < ports.count; ++i) {
    uint8_t state = 0;
    if (dispatch_get_port_identify(c, ports.ids[i].lo(), ports.ids[i].hi(), &state) != 0) {
      return -1;
    }
    if (state == 0) all = 0;
  }
  *out = all;
  return 0;
}

int dispatch_set_door_lock_state(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint32_t state) {
  const KQ_KindCheck kind = KQ_KindCheck::kDoorLock;
  return Enclosures(c, lo, hi, &kind, r300_set_door_lock_state, static_cast<uint8_t>(state));
}

int dispatch_send_scsi_command(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* cdb,
                               void* data, uint32_t length, uint32_t lun) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_send_scsi_command, cdb, data, length,
                       static_cast<uint8_t>(lun));
}

int dispatch_send_enclosure_scsi_command(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                         const uint8_t* cdb, uint32_t cdb_length,
                                         uint8_t* status, uint8_t* sense, uint32_t sense_size,
                                         void* data, uint32_t length, uint32_t lun) {
  if (!check_kind(lo, KQ_KindCheck::kEnclosure)) return -1;
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kF, r300_send_enclosure_scsi_command, cdb,
                       cdb_length, status, sense, sense_size, data, length,
                       static_cast<uint8_t>(lun));
}
