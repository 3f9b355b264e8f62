#ifndef KQ_CONTROLLERS_CONTROLLER_R400_H_
#define KQ_CONTROLLERS_CONTROLLER_R400_H_

#include <string>

#include "controllers/controller_corvin.h"

/// Architecture code 8: the R369VC controllers.
class ControllerR400 : public ControllerCorvin {
 public:
  ControllerR400(const std::string& name, int number, KQ_ObjectId handle);
  ~ControllerR400() override;

  int setIgnoreFuaWrite(std::istream& rest, const std::string& value) override;
  std::string ignoreFuaWriteText() override;
  int setCacheOnDegrade(const std::string& value) override;
  std::string cacheOnDegradeText() override;
  int getMaxConnections() override;
  int getMaxUnitsSupported() override;
  int getMaxUnits() override;
  int getMaxDrives() override;
  int getMaxActiveUnits() override;
  int getMaxDrivesPerUnit() override;
  int getPhyCount() override;
  int getActiveDriveCount() override;
  std::string sasLinkLimitText() override;
  std::string sataLinkLimitText() override;
  int getActiveUnitCount() override;

  /// Text of a link speed limit byte: "Auto", "1.5 Gbps", "3.0 Gbps", "N/A".
  static std::string linkLimitText(uint8_t limit);
};

#endif  // KQ_CONTROLLERS_CONTROLLER_R400_H_
