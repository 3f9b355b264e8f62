#ifndef KQ_DEVICES_ENCLOSURE_R400_H_
#define KQ_DEVICES_ENCLOSURE_R400_H_

#include "devices/enclosure.h"

/// An enclosure held by an architecture-code-8 controller, reached as /cN/eM.
class EnclosureR400 : public Enclosure {};

#endif  // KQ_DEVICES_ENCLOSURE_R400_H_
