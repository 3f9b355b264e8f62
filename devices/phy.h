#ifndef KQ_DEVICES_PHY_H_
#define KQ_DEVICES_PHY_H_

#include "core/object.h"

/// A SAS phy of an architecture-code-8 controller.
class Phy : public Object {
 public:
  ~Phy() override = default;
};

#endif  // KQ_DEVICES_PHY_H_
