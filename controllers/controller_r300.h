#ifndef KQ_CONTROLLERS_CONTROLLER_R300_H_
#define KQ_CONTROLLERS_CONTROLLER_R300_H_

#include <string>

#include "controllers/controller_corvin.h"

/// Architecture code 4: the R300 controllers.
class ControllerR300 : public ControllerCorvin {
 public:
  ControllerR300(const std::string& name, int number, KQ_ObjectId handle);
  ~ControllerR300() override;

  int setIgnoreFuaWrite(std::istream& rest, const std::string& value) override;
  std::string ignoreFuaWriteText() override;
  int setCacheOnDegrade(const std::string& value) override;
  std::string cacheOnDegradeText() override;
};

#endif  // KQ_CONTROLLERS_CONTROLLER_R300_H_
