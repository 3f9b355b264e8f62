#ifndef KQ_DEVICES_ENCLOSURE_R400_H_
#define KQ_DEVICES_ENCLOSURE_R400_H_

#include <string>

#include "devices/enclosure.h"

class Controller;

/// An enclosure held by an architecture-code-8 controller, reached as /cN/eM.
class EnclosureR400 : public Enclosure {
 public:
  EnclosureR400(Controller* controller, const std::string& name, int number,
                const KQ_ObjectId& id);
};

#endif  // KQ_DEVICES_ENCLOSURE_R400_H_
