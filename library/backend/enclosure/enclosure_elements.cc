#include "library/backend/enclosure/enclosure_elements.h"

#include <cerrno>
#include <cstring>

#include "library/backend/enclosure/enclosure_ids.h"
#include "library/backend/enclosure/enclosure_transport.h"
#include "library/backend/enclosure/safte_buffers.h"
#include "library/backend/enclosure/ses_control.h"
#include "library/backend/enclosure/ses_pages.h"
#include "library/backend/r300/param_access.h"
#include "library/messages/last_error.h"
#include "library/os/driver_transport.h"
#include "library/os/expected_size_table.h"
#include "library/os/id_codec.h"
#include "library/os/library_context.h"
#include "library/os/platform.h"
#include "library/os/read_cache.h"

namespace {

constexpr uint8_t kNotInstalled = 5;
constexpr uint8_t kSlotOperation = 0x12;
constexpr uint32_t kSlotOperationLength = 64;

bool IsSes(uint32_t hi) { return ((hi >> 24) & 0xFF) == kProtocolSes; }
uint8_t NumberOf(uint32_t lo) { return (lo >> 16) & 0xFF; }
uint8_t Code(const uint8_t* e) { return e[0] & 0x0F; }
uint32_t ControllerLo(uint32_t lo) { return (lo & ~0xFFu) | kKindController; }

// The element number of the ID below the kind's limit; 0xFF never is.
bool NumberBelow(uint32_t lo, uint32_t limit, uint32_t code) {
  const uint8_t n = NumberOf(lo);
  if (n == 0xFF || n >= limit) {
    record_library_error(code);
    return false;
  }
  return true;
}

struct SafteState {
  KQ_SafteConfig config;
  uint8_t status[kEnclosureBuffer];
};

int ReadSafte(uint32_t lo, uint32_t hi, uint8_t buffer_id, SafteState* s) {
  if (safte_read_config(lo, hi, &s->config) != 0) return -1;
  return safte_read_buffer(lo, hi, buffer_id, s->status, kEnclosureBuffer);
}

// The count of a kind: SES over all LUNs, SAF-TE from its configuration.
int CountOf(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, KQ_ElementKind kind,
            int32_t* out) {
  uint8_t controller = 0, enclosure = 0;
  if (unpack_enclosure_id(lo, hi, &controller, &enclosure) != 0) return -1;
  if (IsSes(hi)) return ses_count_elements(be, lo, hi, kind, out);
  KQ_SafteConfig c;
  if (safte_read_config(lo, hi, &c) != 0) return -1;
  switch (kind) {
    case kElementCooling: *out = c.fans; break;
    case kElementPowerSupply: *out = c.supplies; break;
    case kElementDevice: *out = c.slots; break;
    case kElementDoorLock: *out = c.doors; break;
    case kElementTemperature: *out = c.temps; break;
    case kElementAlarm: *out = c.alarms; break;
    default: *out = 0; break;
  }
  return 0;
}

using Builder = int (*)(uint32_t, uint32_t, uint32_t, KQ_ObjectId*);

template <class List>
int ListOf(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, KQ_ElementKind kind,
           Builder build, List* out) {
  int32_t count = 0;
  if (CountOf(be, lo, hi, kind, &count) != 0) return -1;
  List list;
  reset_id_list(&list);
  for (int32_t i = 0; i < count; ++i) {
    KQ_ObjectId id = KQ_ObjectId::Empty();
    if (build(lo, hi, static_cast<uint32_t>(i), &id) != 0) return -1;
    if (!append_id(&list, id)) return record_library_error(0x7F);
  }
  *out = list;
  return 0;
}

// Fan and power-supply status: 0 OK, 1 FAIL, 2 NOT-INSTALLED, 3 OFF, 128.
int32_t PoweredStatus(const uint8_t* e) {
  if (Code(e) == kNotInstalled) return 2;
  if (e[3] & 0x40) return 1;
  if (e[3] & 0x10) return 3;
  if (Code(e) == 1) return 0;
  return 128;
}

// Sends page 2 with the element asking for what it does now, its identify
// set as asked; every other element goes unselected.
int SesWriteIdentify(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, KQ_ElementKind kind,
                     uint8_t on) {
  uint32_t index = 0;
  if (ses_locate_element(be, lo, hi, kind, &index) != 0) return -1;
  uint8_t page[kEnclosureBuffer];
  if (ses_receive_diagnostic(lo, hi, 0x02, page, kEnclosureBuffer) != 0) return -1;
  uint8_t* e = ses_page_element(page, kEnclosureBuffer, index);
  if (e == nullptr) return record_library_error(0x7F);
  uint8_t control[4];
  ses_present_control(kind, e, control);
  // A slot's identify is byte 2 bit 1, every other element's byte 1 bit 7.
  const uint32_t at = kind == kElementDevice ? 2 : 1;
  const uint8_t bit = kind == kElementDevice ? 0x02 : 0x80;
  control[at] = static_cast<uint8_t>(on ? (control[at] | bit) : (control[at] & ~bit));
  uint32_t length = (static_cast<uint32_t>(page[2]) << 8 | page[3]) + 4;
  if (length > kEnclosureBuffer) length = kEnclosureBuffer;
  ses_control_page(page, length);
  std::memcpy(e, control, sizeof control);
  return ses_send_diagnostic(lo, hi, page, static_cast<uint16_t>(length));
}

KQ_ElementKind IdentifyKind(uint8_t id_kind) {
  switch (id_kind) {
    case kKindDriveSlot:
    case kKindFan:
    case kKindTempSensor:
    case kKindPowerSupply:
    case kKindEnclosure: return ses_element_kind_of_id(id_kind);
    default: return kElementOther;
  }
}

int SafteSlotIdentify(uint32_t lo, uint32_t hi, uint8_t* out) {
  SafteState s;
  if (ReadSafte(lo, hi, kSafteSlotStatus, &s) != 0) return -1;
  const uint8_t n = NumberOf(lo);
  if (n >= s.config.slots) return record_library_error(0x64);
  *out = s.status[4u * s.config.slots + 1 + n] != 0 ? 1 : 0;
  return 0;
}

int SafteSetSlotIdentify(uint32_t lo, uint32_t hi, uint8_t on) {
  KQ_LibraryContext* context = library_context();
  if (driver_lock(context, ControllerLo(lo), hi, kDriverLockTimeout) != 0) return -1;
  SafteState s;
  int result = ReadSafte(lo, hi, kSafteSlotStatus, &s);
  const uint8_t n = NumberOf(lo);
  if (result == 0 && n >= s.config.slots) result = record_library_error(0x64);
  if (result == 0) {
    const uint8_t word_low = s.status[4u * n + 3];
    uint8_t command[kEnclosureBuffer] = {kSlotOperation, n,
                                         static_cast<uint8_t>(((word_low & 0x02) ? 3 : 0) |
                                                              (on ? 0x04 : 0))};
    result = safte_write_buffer(lo, hi, command, kSlotOperationLength);
  }
  driver_unlock(context, ControllerLo(lo), hi);
  return result;
}

}  // namespace

int r300_get_fan_count(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out) {
  return CountOf(be, lo, hi, kElementCooling, out);
}
int r300_get_door_count(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out) {
  return CountOf(be, lo, hi, kElementDoorLock, out);
}
int r300_get_alarm_count(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out) {
  return CountOf(be, lo, hi, kElementAlarm, out);
}
int r300_get_slot_count(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out) {
  return CountOf(be, lo, hi, kElementDevice, out);
}
int r300_get_temp_sensor_count(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                               int32_t* out) {
  return CountOf(be, lo, hi, kElementTemperature, out);
}
int r300_get_power_supply_count(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                int32_t* out) {
  return CountOf(be, lo, hi, kElementPowerSupply, out);
}

int r300_get_fan_list(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, KQ_ShortIdList* out) {
  return ListOf(be, lo, hi, kElementCooling, make_fan_id, out);
}
int r300_get_door_list(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, KQ_ShortIdList* out) {
  return ListOf(be, lo, hi, kElementDoorLock, make_door_id, out);
}
int r300_get_alarm_list(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                        KQ_ShortIdList* out) {
  return ListOf(be, lo, hi, kElementAlarm, make_alarm_id, out);
}
int r300_get_slot_list(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                       KQ_ObjectIdList* out) {
  return ListOf(be, lo, hi, kElementDevice, make_slot_id, out);
}
int r300_get_temp_sensor_list(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                              KQ_TempSensorIdList* out) {
  return ListOf(be, lo, hi, kElementTemperature, make_temp_sensor_id, out);
}
int r300_get_power_supply_list(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                               KQ_ShortIdList* out) {
  return ListOf(be, lo, hi, kElementPowerSupply, make_power_supply_id, out);
}

int r300_get_enclosure_status(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                              int32_t* out) {
  if (!IsSes(hi)) {
    *out = 0;
    return 0;
  }
  uint8_t e[4];
  if (ses_read_element(be, lo, hi, kElementEnclosure, e) != 0) return -1;
  if (Code(e) == kNotInstalled) *out = 2;
  else if (e[2] & 0x02) *out = 1;
  else if (e[2] & 0x01) *out = 3;
  else if (Code(e) == 1) *out = 0;
  else *out = 128;
  return 0;
}

int r300_get_fan_status(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out) {
  if (!NumberBelow(lo, 16, 0x61)) return -1;
  if (IsSes(hi)) {
    uint8_t e[4];
    if (ses_read_element(be, lo, hi, kElementCooling, e) != 0) return -1;
    *out = PoweredStatus(e);
    return 0;
  }
  SafteState s;
  if (ReadSafte(lo, hi, kSafteEnclosureStatus, &s) != 0) return -1;
  if (NumberOf(lo) >= s.config.fans) return record_library_error(0x61);
  *out = s.status[safte_status_offset(s.config, KQ_SafteField::kFan, NumberOf(lo))];
  return 0;
}

int r300_get_fan_speed_step(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t* out) {
  if (!NumberBelow(lo, 16, 0x61)) return -1;
  if (!IsSes(hi)) return record_library_error(0x02);
  uint8_t e[4];
  if (ses_read_element(be, lo, hi, kElementCooling, e) != 0) return -1;
  if (Code(e) == kNotInstalled) return record_library_error(0x61);
  *out = e[3] & 0x07;
  return 0;
}

int r300_get_fan_rpm(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out) {
  if (!NumberBelow(lo, 16, 0x61)) return -1;
  if (!IsSes(hi)) return record_library_error(0x02);
  uint8_t e[4];
  if (ses_read_element(be, lo, hi, kElementCooling, e) != 0) return -1;
  if (Code(e) == kNotInstalled) return record_library_error(0x61);
  const int32_t rpm = ((e[1] & 0x07) * 256 + e[2]) * 10;
  if (rpm == 0 && (e[3] & 0x07) != 0 && Code(e) == 1) return record_library_error(0x02);
  *out = rpm;
  return 0;
}

int r300_get_slot_status(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out) {
  if (!NumberBelow(lo, 128, 0x64)) return -1;
  if (IsSes(hi)) {
    uint8_t e[4];
    if (ses_read_element(be, lo, hi, kElementDevice, e) != 0) return -1;
    if (Code(e) == 1) *out = 9;
    else if (e[2] & 0x08) *out = 2;
    else if (e[2] & 0x04) *out = 4;
    else *out = 0;
    return 0;
  }
  SafteState s;
  if (ReadSafte(lo, hi, kSafteSlotStatus, &s) != 0) return -1;
  const uint8_t n = NumberOf(lo);
  if (n >= s.config.slots) return record_library_error(0x64);
  const uint8_t word = s.status[4u * n + 3];
  *out = ((word & 0x01) ? 1 : 0) + ((word & 0x04) ? 8 : 0) + ((word & 0x02) ? 6 : 0);
  return 0;
}

int r300_get_temp_sensor_status(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                int32_t* out) {
  if (!NumberBelow(lo, 32, 0x6F)) return -1;
  if (!IsSes(hi)) {
    *out = 0;
    return 0;
  }
  uint8_t e[4];
  if (ses_read_element(be, lo, hi, kElementTemperature, e) != 0) return -1;
  if (Code(e) == kNotInstalled) *out = 2;
  else if (Code(e) == 1) *out = 0;
  else if (Code(e) == 2 || (e[3] & 0x0F) != 0) *out = 1;
  else *out = 128;
  return 0;
}

int r300_get_temp_sensor_threshold_flags(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                         uint8_t* out) {
  if (!NumberBelow(lo, 32, 0x6F)) return -1;
  if (!IsSes(hi)) return record_library_error(0x02);
  uint8_t e[4];
  if (ses_read_element(be, lo, hi, kElementTemperature, e) != 0) return -1;
  if (Code(e) == kNotInstalled) return record_library_error(0x6F);
  *out = e[3] & 0x0F;
  return 0;
}

int r300_get_temp_sensor_temperature(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     int32_t* out) {
  if (!NumberBelow(lo, 32, 0x6F)) return -1;
  if (IsSes(hi)) {
    uint8_t e[4];
    if (ses_read_element(be, lo, hi, kElementTemperature, e) != 0) return -1;
    const uint8_t code = Code(e);
    if (code == kNotInstalled) return record_library_error(0x6F);
    if (code < 1 || code > 4) return record_library_error(0x7D);
    if (e[2] == 0) return record_library_error(0x79);
    *out = static_cast<int32_t>(e[2]) - 20;
    return 0;
  }
  SafteState s;
  if (ReadSafte(lo, hi, kSafteEnclosureStatus, &s) != 0) return -1;
  const uint8_t n = NumberOf(lo);
  if (n >= s.config.temps) return record_library_error(0x6F);
  const int32_t value =
      s.status[safte_status_offset(s.config, KQ_SafteField::kTemperature, n)];
  *out = s.config.celsius ? value - 10 : (5 * value - 210) / 9;
  return 0;
}

int r300_get_power_supply_status(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                 int32_t* out) {
  if (!NumberBelow(lo, 16, 0x76)) return -1;
  if (!IsSes(hi)) {
    *out = 0;
    return 0;
  }
  uint8_t e[4];
  if (ses_read_element(be, lo, hi, kElementPowerSupply, e) != 0) return -1;
  *out = PoweredStatus(e);
  return 0;
}

int r300_get_power_supply_dc_flags(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                   uint8_t* out) {
  if (!NumberBelow(lo, 16, 0x76)) return -1;
  if (!IsSes(hi)) return record_library_error(0x02);
  uint8_t e[4];
  if (ses_read_element(be, lo, hi, kElementPowerSupply, e) != 0) return -1;
  if (Code(e) == kNotInstalled) return record_library_error(0x76);
  *out = e[2] & 0x0E;
  return 0;
}

int r300_get_door_lock_state(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out) {
  if (!NumberBelow(lo, 16, 0x62)) return -1;
  if (IsSes(hi)) {
    uint8_t e[4];
    if (ses_read_element(be, lo, hi, kElementDoorLock, e) != 0) return -1;
    if (Code(e) == kNotInstalled) *out = 2;
    else if (Code(e) == 1) *out = e[3] & 0x01;
    else *out = 128;
    return 0;
  }
  SafteState s;
  if (ReadSafte(lo, hi, kSafteEnclosureStatus, &s) != 0) return -1;
  if (NumberOf(lo) >= s.config.doors) return record_library_error(0x62);
  *out = s.status[safte_status_offset(s.config, KQ_SafteField::kDoor, NumberOf(lo))];
  return 0;
}

int r300_get_alarm_status(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, int32_t* out) {
  if (!NumberBelow(lo, 16, 0x63)) return -1;
  if (IsSes(hi)) {
    uint8_t e[4];
    if (ses_read_element(be, lo, hi, kElementAlarm, e) != 0) return -1;
    if (Code(e) == kNotInstalled) *out = 2;
    else if (Code(e) == 1) *out = 0;
    else if (e[3] & 0x40) *out = 3;
    else if (Code(e) == 2 || (e[3] & 0x0F) != 0) *out = 1;
    else *out = 128;
    return 0;
  }
  SafteState s;
  if (ReadSafte(lo, hi, kSafteEnclosureStatus, &s) != 0) return -1;
  if (NumberOf(lo) >= s.config.alarms) return record_library_error(0x63);
  *out = s.status[safte_status_offset(s.config, KQ_SafteField::kSpeaker, NumberOf(lo))];
  return 0;
}

int r300_get_element_identify(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                              uint8_t* out) {
  const uint8_t kind = id_kind(lo);
  if (kind == kKindDriveSlot && !NumberBelow(lo, 128, 0x64)) return -1;
  if (!IsSes(hi)) {
    if (kind != kKindDriveSlot) return record_library_error(0x02);
    return SafteSlotIdentify(lo, hi, out);
  }
  const KQ_ElementKind element = IdentifyKind(kind);
  if (element == kElementOther) return record_library_error(0x02);
  uint8_t e[4];
  if (ses_read_element(be, lo, hi, element, e) != 0) return -1;
  *out = element == kElementDevice ? ((e[2] & 0x02) ? 1 : 0) : ((e[1] & 0x80) ? 1 : 0);
  return 0;
}

int r300_set_element_identify(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t on) {
  const uint8_t kind = id_kind(lo);
  if (kind == kKindDriveSlot && !NumberBelow(lo, 128, 0x64)) return -1;
  if (!IsSes(hi)) {
    if (kind != kKindDriveSlot) return record_library_error(0x02);
    return SafteSetSlotIdentify(lo, hi, on);
  }
  const KQ_ElementKind element = IdentifyKind(kind);
  if (element == kElementOther) return record_library_error(0x02);
  if (SesWriteIdentify(be, lo, hi, element, on) != 0) return -1;
  if (kind != kKindFan) return 0;
  // A fan's identify is read back: a request it did not take is no success.
  uint8_t now = 0;
  if (r300_get_element_identify(be, lo, hi, &now) != 0) return -1;
  return now == (on ? 1 : 0) ? 0 : record_library_error(0x02);
}

int r300_get_identify_support(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                              int32_t* supported) {
  const uint8_t kind = id_kind(lo);
  if (kind == kKindUnit || kind == kKindPort || kind == kKindDriveSlot) {
    *supported = 1;
    return 0;
  }
  if (!IsSes(hi)) {
    *supported = 0;
    return 0;
  }
  if (IdentifyKind(kind) == kElementOther) return record_library_error(0x02);
  uint8_t first = 0, now = 0;
  if (r300_get_element_identify(be, lo, hi, &first) != 0) return -1;
  // An identify that reads on already answers the test; setting it on and
  // back would only send two writes that change nothing.
  if (first == 1) {
    *supported = 1;
    return 0;
  }
  // Set, read back and put back: one step that changes nothing when it
  // ends as it began, after which the enclosure reads as it read before.
  const uint32_t controller = id_controller(lo);
  const KQ_ReadCache::Answers known = read_cache().Remembered(controller);
  platform().BeginRequestGroup();
  const bool set = SesWriteIdentify(be, lo, hi, IdentifyKind(kind), 1) == 0;
  const int read = set ? r300_get_element_identify(be, lo, hi, &now) : -1;
  // The first state goes back also when the read-back failed: a check
  // must not leave the indication on.
  const bool put_back = !set || SesWriteIdentify(be, lo, hi, IdentifyKind(kind), first) == 0;
  if (platform().EndRequestGroup() != 0 && set && put_back && read == 0) {
    return record_os_error(errno);
  }
  if (!set || !put_back || read != 0) return -1;
  read_cache().Recall(controller, known);
  *supported = now == 1 ? 1 : 0;
  return 0;
}

int r300_get_slot_port(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, KQ_ObjectId* out) {
  if (!NumberBelow(lo, 128, 0x64)) return -1;
  const KQ_ObjectId slot = KQ_ObjectId::FromWords(lo, hi);
  const uint8_t n = NumberOf(lo);
  if (!IsSes(hi)) {
    SafteState s;
    if (ReadSafte(lo, hi, kSafteEnclosureStatus, &s) != 0) return -1;
    if (n >= s.config.slots) return record_library_error(0x64);
    const uint8_t port = s.status[safte_status_offset(s.config, KQ_SafteField::kSlotId, n)];
    return make_port_id(slot.bytes[1], port, out);
  }
  const uint32_t controller_lo = ControllerLo(lo);
  uint8_t present[128] = {};
  if (get_param(be, controller_lo, hi, present, sizeof present, kTableDrives, 3,
                expected_size(KQ_SizeTableUser::kR300, kTableDrives, 3)) != 0) {
    return -1;
  }
  const uint8_t position = static_cast<uint8_t>(slot.bytes[4] - kEnclosureTargetBias);
  for (uint32_t port = 0; port < 128; ++port) {
    if ((present[port] & 0x80) == 0) continue;
    uint8_t at = 0xFF, number = 0xFF;
    if (get_param(be, controller_lo, hi, &at, 1, kTableDriveBase + port, 30,
                  expected_size(KQ_SizeTableUser::kR300, kTableDriveBase, 30)) != 0 ||
        get_param(be, controller_lo, hi, &number, 1, kTableDriveBase + port, 31,
                  expected_size(KQ_SizeTableUser::kR300, kTableDriveBase, 31)) != 0) {
      continue;
    }
    if (at == position && number == n) return make_port_id(slot.bytes[1], port, out);
  }
  return record_library_error(0x65);
}
