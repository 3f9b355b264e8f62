#ifndef KQ_DEVICES_ENCLOSURE_R365_H_
#define KQ_DEVICES_ENCLOSURE_R365_H_

#include "devices/enclosure.h"

/// An enclosure of an architecture-code-6 controller, reached as /eN.
class EnclosureR365 : public Enclosure {};

#endif  // KQ_DEVICES_ENCLOSURE_R365_H_
