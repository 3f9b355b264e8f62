// R300-family drive auto-detect: the scan-ports command with its flag byte
// for a list of ports of one controller.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_PORT_AUTO_DETECT_H_
#define KQ_LIBRARY_BACKEND_R300_R300_PORT_AUTO_DETECT_H_

#include <cstdint>

#include "library/os/object_id.h"

class KQ_R300BackendState;

/// Flag byte of the scan-ports command: 0 turns auto-detect on, 1 off.
constexpr uint8_t kAutoDetectOn = 0;
constexpr uint8_t kAutoDetectOff = 1;

/// Sends the ports of `ports` as one port map with `flag` to the
/// controller of the list's first ID. An empty list sends nothing; an ID
/// that is no port of that controller below 128 is 0x18.
int r300_set_port_auto_detect(const KQ_R300BackendState* be, const KQ_ObjectIdList* ports,
                              uint8_t flag);

#endif  // KQ_LIBRARY_BACKEND_R300_R300_PORT_AUTO_DETECT_H_
