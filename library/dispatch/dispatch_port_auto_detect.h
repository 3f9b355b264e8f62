// Dispatchers of drive auto-detect and of the port feature flag.
#ifndef KQ_LIBRARY_DISPATCH_DISPATCH_PORT_AUTO_DETECT_H_
#define KQ_LIBRARY_DISPATCH_DISPATCH_PORT_AUTO_DETECT_H_

#include <cstdint>

#include "library/os/object_id.h"

struct KQ_LibraryContext;

/// The controller ID's family decides; the R300 routine gets the list and
/// the flag only (0 on, 1 off).
int dispatch_set_port_auto_detect(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                  const KQ_ObjectIdList* ports, uint8_t flag);
/// 0 for the R300 families without asking the controller.
int dispatch_get_port_feature_flag(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                   uint8_t* out);

#endif  // KQ_LIBRARY_DISPATCH_DISPATCH_PORT_AUTO_DETECT_H_
