// Public entry points of drive auto-detect and the port feature flag.
// Offers: enable_port_auto_detect, disable_port_auto_detect,
// get_port_feature_flag. Each returns 0, or -1 with the last-error record
// saying why.
#ifndef KQ_LIBRARY_API_API_PORT_AUTO_DETECT_H_
#define KQ_LIBRARY_API_API_PORT_AUTO_DETECT_H_

#include <cstdint>

#include "library/os/object_id.h"

/// Auto-detect on (off) for the listed ports of the controller; an empty
/// list changes nothing. Not on the R100 family (0x02).
int enable_port_auto_detect(uint32_t id_lo, uint32_t id_hi, const KQ_ObjectIdList* ports);
int disable_port_auto_detect(uint32_t id_lo, uint32_t id_hi, const KQ_ObjectIdList* ports);
/// The port feature flag; the R300 families have none to report and give 0.
int get_port_feature_flag(uint32_t id_lo, uint32_t id_hi, uint32_t word1, uint32_t word2,
                          uint8_t* flag);

#endif  // KQ_LIBRARY_API_API_PORT_AUTO_DETECT_H_
