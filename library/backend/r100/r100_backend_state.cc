#include "library/backend/r100/r100_backend_state.h"

// Constant-initialised (all zero), so it exists before any static set-up
// that might reach the back-end.
KQ_R100BackendState KQ_R100Backend = {};
