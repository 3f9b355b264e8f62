// The lock state of an enclosure's door lock.
// Offers: r300_set_door_lock_state.
#ifndef KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_DOOR_LOCK_H_
#define KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_DOOR_LOCK_H_

#include <cstdint>

class KQ_R300BackendState;

/// A door index above 15, 0xFF or not below the enclosure's door count is
/// 0x62. SAF-TE: global flag byte 1 bit 2 (set for a non-zero state),
/// under the driver lock. SES: nothing to send, 0.
int r300_set_door_lock_state(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, uint8_t state);

#endif  // KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_DOOR_LOCK_H_
