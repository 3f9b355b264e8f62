// The process-wide back-end objects every dispatcher hands down; each is
// declared and defined by its own back-end.
// Offers: KQ_R100Backend, KQ_R300Backend, KQ_R355VABackend, KQ_Arch9Backend.
#ifndef KQ_LIBRARY_DISPATCH_BACKEND_OBJECTS_H_
#define KQ_LIBRARY_DISPATCH_BACKEND_OBJECTS_H_

#include "library/backend/r100/r100_backend_state.h"
#include "library/backend/r300/r300_backend_state.h"

#endif  // KQ_LIBRARY_DISPATCH_BACKEND_OBJECTS_H_
