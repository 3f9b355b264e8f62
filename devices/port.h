#ifndef KQ_DEVICES_PORT_H_
#define KQ_DEVICES_PORT_H_

#include "core/object.h"

/// A port of a controller and the drive on it.
class Port : public Object {
 public:
  ~Port() override = default;
};

#endif  // KQ_DEVICES_PORT_H_
