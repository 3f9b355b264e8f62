#include "library/backend/r300/r300_backend_state.h"

// Constant-initialised (all zero), so they exist before any static set-up
// that might reach a back-end.
KQ_R300BackendState KQ_R300Backend;
KQ_R355VABackendState KQ_R355VABackend;
KQ_Arch9BackendState KQ_Arch9Backend;
