#include "library/api/api_statistics.h"

#include "library/dispatch/dispatch_statistics.h"
#include "library/dispatch/family_dispatch.h"
#include "library/messages/last_error.h"
#include "library/os/library_context.h"

namespace {

bool IsController(uint32_t lo) { return check_kind(lo, KQ_KindCheck::kController); }
bool IsPort(uint32_t lo) { return check_kind(lo, KQ_KindCheck::kPort); }

}  // namespace

int get_controller_pmstat_state(uint32_t id_lo, uint32_t id_hi, uint8_t* out) {
  if (!IsController(id_lo)) return -1;
  return dispatch_get_controller_pmstat_state(library_context(), id_lo, id_hi, out);
}

int enable_controller_pmstat(uint32_t id_lo, uint32_t id_hi) {
  if (!IsController(id_lo)) return -1;
  return dispatch_set_controller_pmstat(library_context(), id_lo, id_hi, 1);
}

int disable_controller_pmstat(uint32_t id_lo, uint32_t id_hi) {
  if (!IsController(id_lo)) return -1;
  return dispatch_set_controller_pmstat(library_context(), id_lo, id_hi, 0);
}

int get_controller_pmstat_config(uint32_t id_lo, uint32_t id_hi, KQ_PmstatConfig* out) {
  if (!IsController(id_lo)) return -1;
  return dispatch_get_controller_pmstat_config(library_context(), id_lo, id_hi, out);
}

int get_controller_pmstat_parameter6(uint32_t id_lo, uint32_t id_hi, uint8_t* out20) {
  if (!IsController(id_lo)) return -1;
  return dispatch_get_controller_pmstat_parameter6(library_context(), id_lo, id_hi, out20);
}

int set_controller_pmstat_parameter6(uint32_t id_lo, uint32_t id_hi, const uint8_t* in20) {
  if (!IsController(id_lo)) return -1;
  return dispatch_set_controller_pmstat_parameter6(library_context(), id_lo, id_hi, in20);
}

int get_port_pmstat_running_average(uint32_t id_lo, uint32_t id_hi, uint8_t extended,
                                    KQ_PortPerfStats* out) {
  if (!IsPort(id_lo)) return -1;
  return dispatch_get_port_pmstat_running_average(library_context(), id_lo, id_hi, extended,
                                                  out);
}

int get_port_pmstat_histogram(uint32_t id_lo, uint32_t id_hi, uint8_t extended,
                              KQ_PortHistogram* out) {
  if (!IsPort(id_lo)) return -1;
  return dispatch_get_port_pmstat_histogram(library_context(), id_lo, id_hi, extended, out);
}

int get_port_pmstat_long_commands(uint32_t id_lo, uint32_t id_hi, uint8_t extended,
                                  KQ_LongCommandRecord* out, uint32_t capacity) {
  if (!IsPort(id_lo)) return -1;
  return dispatch_get_port_pmstat_long_commands(library_context(), id_lo, id_hi, extended, out,
                                                capacity);
}

int get_port_pmstat_instant(uint32_t id_lo, uint32_t id_hi, KQ_PortPerfStats* out) {
  if (!IsPort(id_lo)) return -1;
  return dispatch_get_port_pmstat_instant(library_context(), id_lo, id_hi, out);
}

int clear_port_pmstat(uint32_t id_lo, uint32_t id_hi, uint8_t kind, uint8_t extended) {
  if (!IsPort(id_lo)) return -1;
  return dispatch_clear_port_pmstat(library_context(), id_lo, id_hi, kind, extended);
}

int enable_controller_event_capture(uint32_t id_lo, uint32_t id_hi, uint32_t count) {
  if (!IsController(id_lo)) return -1;
  if (count == 0) return record_library_error(0x81);
  return dispatch_set_controller_event_capture_count(library_context(), id_lo, id_hi, count);
}

int disable_controller_event_capture(uint32_t id_lo, uint32_t id_hi) {
  if (!IsController(id_lo)) return -1;
  return dispatch_set_controller_event_capture_count(library_context(), id_lo, id_hi, 0);
}

int set_controller_event_capture_mode(uint32_t id_lo, uint32_t id_hi, uint32_t mode) {
  if (!IsController(id_lo)) return -1;
  return dispatch_set_controller_event_capture_mode(library_context(), id_lo, id_hi, mode);
}

int get_controller_event_capture_mode(uint32_t id_lo, uint32_t id_hi, uint32_t* mode) {
  if (!IsController(id_lo)) return -1;
  return dispatch_get_controller_event_capture_mode(library_context(), id_lo, id_hi, mode);
}

int start_controller_event_capture(uint32_t id_lo, uint32_t id_hi) {
  if (!IsController(id_lo)) return -1;
  return dispatch_set_controller_event_capture_control(library_context(), id_lo, id_hi, 1);
}

int stop_controller_event_capture(uint32_t id_lo, uint32_t id_hi) {
  if (!IsController(id_lo)) return -1;
  return dispatch_set_controller_event_capture_control(library_context(), id_lo, id_hi, 0);
}

int get_controller_event_capture_control(uint32_t id_lo, uint32_t id_hi, uint32_t* control) {
  if (!IsController(id_lo)) return -1;
  return dispatch_get_controller_event_capture_control(library_context(), id_lo, id_hi,
                                                       control);
}

int get_controller_event_capture_state(uint32_t id_lo, uint32_t id_hi, uint32_t* enabled,
                                       uint32_t* count) {
  if (!IsController(id_lo)) return -1;
  return dispatch_get_controller_event_capture_state(library_context(), id_lo, id_hi, enabled,
                                                     count);
}

int get_controller_event_capture_info(uint32_t id_lo, uint32_t id_hi, uint32_t* segment_size,
                                      uint32_t* segments) {
  if (!IsController(id_lo)) return -1;
  return dispatch_get_controller_event_capture_info(library_context(), id_lo, id_hi,
                                                    segment_size, segments);
}

int get_controller_event_capture_segment(uint32_t id_lo, uint32_t id_hi, uint32_t segment,
                                         uint8_t* buffer, uint32_t length) {
  if (!IsController(id_lo)) return -1;
  return dispatch_get_controller_event_capture_segment(library_context(), id_lo, id_hi,
                                                       segment, buffer, length);
}

int get_controller_phy_list(uint32_t id_lo, uint32_t id_hi, KQ_ObjectIdList* out) {
  if (!IsController(id_lo)) return -1;
  return dispatch_get_controller_phy_list(library_context(), id_lo, id_hi, out);
}

int get_phy_port(uint32_t id_lo, uint32_t id_hi, KQ_ObjectId* out) {
  return dispatch_get_phy_port(library_context(), id_lo, id_hi, out);
}
