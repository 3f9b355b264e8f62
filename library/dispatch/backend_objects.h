// The process-wide back-end objects every dispatcher hands down.
// Offers: KQ_R100Backend, KQ_R300Backend, KQ_R355VABackend, KQ_Arch9Backend.
#ifndef KQ_LIBRARY_DISPATCH_BACKEND_OBJECTS_H_
#define KQ_LIBRARY_DISPATCH_BACKEND_OBJECTS_H_

#include "library/backend/r100/r100_backend_state.h"
#include "library/backend/r300/r300_backend_state.h"

/// First argument of every R100 routine.
extern KQ_R100BackendState KQ_R100Backend;
/// First argument of every R300 routine unless another object is named.
extern KQ_R300BackendState KQ_R300Backend;
/// R355VA-only routines (link speed, NCQ, unit parameters 21-23, I/O
/// statistics, bus information).
extern KQ_R355VABackendState KQ_R355VABackend;
/// The family-9 value command only.
extern KQ_Arch9BackendState KQ_Arch9Backend;

#endif  // KQ_LIBRARY_DISPATCH_BACKEND_OBJECTS_H_
