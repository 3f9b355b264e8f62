// Dispatchers of the event reads and of posting an event.
#ifndef KQ_LIBRARY_DISPATCH_DISPATCH_EVENTS_H_
#define KQ_LIBRARY_DISPATCH_DISPATCH_EVENTS_H_

#include <cstdint>

#include "library/os/kq_aen_record.h"

struct KQ_LibraryContext;

/// Oldest stored event (R100: the next queued one).
int dispatch_get_first_event(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                             KQ_AenRecord* record);
/// Newest stored event.
int dispatch_get_last_event(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                            KQ_AenRecord* record);
/// Event after the given sequence number (R100: the next queued one).
int dispatch_get_next_event(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                            uint32_t sequence, KQ_AenRecord* record);
/// Event before the given sequence number.
int dispatch_get_previous_event(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                uint32_t sequence, KQ_AenRecord* record);

/// Posts an event to the queue of a controller (kind 1, else 0x08);
/// families 6 and 8.
int dispatch_post_controller_event(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                   const KQ_EventPost* event);

#endif  // KQ_LIBRARY_DISPATCH_DISPATCH_EVENTS_H_
