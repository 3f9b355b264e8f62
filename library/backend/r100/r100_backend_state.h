// The R100 back-end object the dispatchers hand down.
// Offers: KQ_R100BackendState (no state), KQ_R100Backend.
#ifndef KQ_LIBRARY_BACKEND_R100_R100_BACKEND_STATE_H_
#define KQ_LIBRARY_BACKEND_R100_R100_BACKEND_STATE_H_

#include <cstdint>

/// The R100 back-end needs no state.
struct KQ_R100BackendState {
  uint8_t unused;
};

/// First argument of every R100 routine.
extern KQ_R100BackendState KQ_R100Backend;

#endif  // KQ_LIBRARY_BACKEND_R100_R100_BACKEND_STATE_H_
