#ifndef KQ_DEVICES_ENCLOSURE_R365_H_
#define KQ_DEVICES_ENCLOSURE_R365_H_

#include <string>

#include "devices/enclosure.h"

class ControllerMgr;

/// An enclosure of an architecture-code-6 controller, reached as /eN.
class EnclosureR365 : public Enclosure {
 public:
  EnclosureR365(ControllerMgr* manager, const std::string& name, int number, int controller,
                const KQ_ObjectId& id);
};

#endif  // KQ_DEVICES_ENCLOSURE_R365_H_
