#ifndef KQ_CONTROLLERS_CONTROLLER_R355VA_H_
#define KQ_CONTROLLERS_CONTROLLER_R355VA_H_

#include <string>

#include "controllers/controller_corvin.h"

/// Architecture code 6: the R355VA and R365 controllers.
class ControllerR355VA : public ControllerCorvin {
 public:
  ControllerR355VA(const std::string& name, int number, KQ_ObjectId handle);
  ~ControllerR355VA() override;

  int setIgnoreFuaWrite(std::istream& rest, const std::string& value) override;
  std::string ignoreFuaWriteText() override;
  int setCacheOnDegrade(const std::string& value) override;
  std::string cacheOnDegradeText() override;
};

#endif  // KQ_CONTROLLERS_CONTROLLER_R355VA_H_
