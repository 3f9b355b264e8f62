// Public entry points of the event reads and of posting an event.
#ifndef KQ_LIBRARY_API_API_EVENTS_H_
#define KQ_LIBRARY_API_API_EVENTS_H_

#include <cstdint>

#include "library/os/kq_aen_record.h"

/// Oldest stored event (R100: the next queued one).
int get_first_event(uint32_t id_lo, uint32_t id_hi, KQ_AenRecord* record);
/// Newest stored event.
int get_last_event(uint32_t id_lo, uint32_t id_hi, KQ_AenRecord* record);
/// Event after the given sequence number (R100: the next queued one).
int get_next_event(uint32_t id_lo, uint32_t id_hi, uint32_t sequence, KQ_AenRecord* record);
/// Event before the given sequence number.
int get_previous_event(uint32_t id_lo, uint32_t id_hi, uint32_t sequence, KQ_AenRecord* record);

/// Posts an event to a controller's queue, where the reads above find it
/// (families 6 and 8). Source 0-3 or 128 (else 0x83); the text and the
/// description, each with its zero, fit 98 bytes together (else 0x7A).
int post_controller_event(uint32_t id_lo, uint32_t id_hi, const KQ_EventPost* event);

#endif  // KQ_LIBRARY_API_API_EVENTS_H_
