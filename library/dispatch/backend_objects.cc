#include "library/dispatch/backend_objects.h"

// Constant-initialised (all zero), so they exist before any static set-up
// that might reach a back-end.
KQ_R100BackendState KQ_R100Backend = {};
KQ_R300BackendState KQ_R300Backend;
KQ_R355VABackendState KQ_R355VABackend;
KQ_Arch9BackendState KQ_Arch9Backend;
