#include "library/api/api_events.h"

#include "library/dispatch/dispatch_events.h"
#include "library/os/library_context.h"

int get_first_event(uint32_t id_lo, uint32_t id_hi, KQ_AenRecord* record) {
  return dispatch_get_first_event(library_context(), id_lo, id_hi, record);
}

int get_last_event(uint32_t id_lo, uint32_t id_hi, KQ_AenRecord* record) {
  return dispatch_get_last_event(library_context(), id_lo, id_hi, record);
}

int get_next_event(uint32_t id_lo, uint32_t id_hi, uint32_t sequence, KQ_AenRecord* record) {
  return dispatch_get_next_event(library_context(), id_lo, id_hi, sequence, record);
}

int get_previous_event(uint32_t id_lo, uint32_t id_hi, uint32_t sequence, KQ_AenRecord* record) {
  return dispatch_get_previous_event(library_context(), id_lo, id_hi, sequence, record);
}

int post_controller_event(uint32_t id_lo, uint32_t id_hi, const KQ_EventPost* event) {
  return dispatch_post_controller_event(library_context(), id_lo, id_hi, event);
}
