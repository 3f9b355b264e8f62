#include "library/dispatch/dispatch_statistics.h"

#include "library/backend/r300/r300_event_capture.h"
#include "library/backend/r300/r300_phy_links.h"
#include "library/dispatch/dispatch_route.h"

int dispatch_get_controller_pmstat_state(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_get_controller_pmstat_state, out);
}

int dispatch_set_controller_pmstat(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t value) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_set_controller_pmstat, value);
}

int dispatch_get_controller_pmstat_config(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_PmstatConfig* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_get_controller_pmstat_config, out);
}

int dispatch_get_controller_pmstat_parameter6(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t* out20) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_get_controller_pmstat_parameter6, out20);
}

int dispatch_set_controller_pmstat_parameter6(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, const uint8_t* in20) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_set_controller_pmstat_parameter6, in20);
}

int dispatch_get_port_pmstat_running_average(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t extended, KQ_PortPerfStats* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_get_port_pmstat_running_average, extended, out);
}

int dispatch_get_port_pmstat_histogram(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t extended, KQ_PortHistogram* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_get_port_pmstat_histogram, extended, out);
}

int dispatch_get_port_pmstat_long_commands(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t extended, KQ_LongCommandRecord* out, uint32_t capacity) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_get_port_pmstat_long_commands, extended, out, capacity);
}

int dispatch_get_port_pmstat_instant(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_PortPerfStats* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_get_port_pmstat_instant, out);
}

int dispatch_clear_port_pmstat(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint8_t kind, uint8_t extended) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_clear_port_pmstat, kind, extended);
}

int dispatch_set_controller_event_capture_count(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint32_t count) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_set_controller_event_capture_count, count);
}

int dispatch_get_controller_event_capture_state(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint32_t* enabled, uint32_t* count) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_get_controller_event_capture_state, enabled, count);
}

int dispatch_set_controller_event_capture_mode(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint32_t mode) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_set_controller_event_capture_mode, mode);
}

int dispatch_get_controller_event_capture_mode(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint32_t* mode) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_get_controller_event_capture_mode, mode);
}

int dispatch_set_controller_event_capture_control(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint32_t control) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_set_controller_event_capture_control, control);
}

int dispatch_get_controller_event_capture_control(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint32_t* control) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_get_controller_event_capture_control, control);
}

int dispatch_get_controller_event_capture_info(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint32_t* segment_size, uint32_t* segments) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_get_controller_event_capture_info, segment_size, segments);
}

int dispatch_get_controller_event_capture_segment(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, uint32_t segment, uint8_t* buffer, uint32_t length) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kD, r300_get_controller_event_capture_segment, segment, buffer, length);
}

int dispatch_get_controller_phy_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_ObjectIdList* out) {
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kF, r300_get_controller_phy_list, out);
}

int dispatch_get_phy_port(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, KQ_ObjectId* out) {
  if (!check_kind(lo, KQ_KindCheck::kPhy)) return -1;
  return dispatch_r300(c, lo, hi, KQ_FamilyClass::kF, r300_get_phy_port, out);
}
