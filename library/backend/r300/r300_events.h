// Event retrieval of the R300 families through driver controls 0x102-0x105.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_EVENTS_H_
#define KQ_LIBRARY_BACKEND_R300_R300_EVENTS_H_

#include <cstdint>

#include "library/os/kq_aen_record.h"
#include "library/backend/r300/r300_backend_state.h"

/// Size of the driver's event, the data of the event controls.
const uint32_t kDriverEventSize = 112;

/// Builds the library record from a 112-byte driver event. Texts are read
/// within their fields: a parameter text without terminator is cut at 97
/// characters, and the composed text at 255.
void r300_build_aen_record(const uint8_t* driver_event, KQ_AenRecord* record);

int r300_get_first_event(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                         KQ_AenRecord* out);
int r300_get_last_event(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, KQ_AenRecord* out);
int r300_get_next_event(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint32_t sequence,
                        KQ_AenRecord* out);
int r300_get_previous_event(const KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                            uint32_t sequence, KQ_AenRecord* out);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_EVENTS_H_
