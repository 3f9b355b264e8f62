// Public entry points of the event reads.
#ifndef KQ_LIBRARY_API_API_EVENTS_H_
#define KQ_LIBRARY_API_API_EVENTS_H_

#include <cstdint>

#include "library/api/kq_aen_record.h"

/// Oldest stored event (R100: the next queued one).
int get_first_event(uint32_t id_lo, uint32_t id_hi, KQ_AenRecord* record);
/// Newest stored event.
int get_last_event(uint32_t id_lo, uint32_t id_hi, KQ_AenRecord* record);
/// Event after the given sequence number (R100: the next queued one).
int get_next_event(uint32_t id_lo, uint32_t id_hi, uint32_t sequence, KQ_AenRecord* record);
/// Event before the given sequence number.
int get_previous_event(uint32_t id_lo, uint32_t id_hi, uint32_t sequence, KQ_AenRecord* record);

#endif  // KQ_LIBRARY_API_API_EVENTS_H_
