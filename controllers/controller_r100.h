#ifndef KQ_CONTROLLERS_CONTROLLER_R100_H_
#define KQ_CONTROLLERS_CONTROLLER_R100_H_

#include <string>

#include "controllers/controller.h"
#include "library/os/kq_aen_record.h"

/// Architecture code 3: the R100 and R200 controllers.
class ControllerR100 : public Controller {
 public:
  ControllerR100(const std::string& name, int number, KQ_ObjectId handle);
  ~ControllerR100() override;

  void showAlarms() override;
  void showAlarmsReverse() override;
  int schedRebuildCommand(std::istream& rest) override;
  int schedVerifyCommand(std::istream& rest) override;
  int schedSelftestCommand(std::istream& rest) override;
  int showRebuildSchedule() override;
  int showVerifySchedule() override;
  int showSelftestSchedule() override;
  int addScheduleSlot(const std::string& schedule, const std::string& task,
                      bool showDayNames) override;
  int removeScheduleSlot(int slot, const std::string& task) override;
  int setRebuildCommand(std::istream& rest, const std::string& value) override;
  int setVerifyCommand(std::istream& rest, const std::string& value) override;
  int setSelftestCommand(std::istream& rest, const std::string& value) override;
  int setIgnoreFuaWrite(std::istream& rest, const std::string& value) override;
  std::string ignoreFuaWriteText() override;
  int setForceDriveCacheOn(std::istream& rest, const std::string& value) override;
  std::string forceDriveCacheOnText() override;
  int setCacheOnDegrade(const std::string& value) override;
  std::string cacheOnDegradeText() override;
  std::string avModeText() override;
  int setAvMode(const std::string& value) override;
  std::string verifyRateText() override;
  int createUnitOldStyle(std::istream& rest) override;
  int createUnit(std::istream& args, const std::string& raidKeyword,
                 const std::string& style) override;
  void showDiag() override;
  int updateFirmware(const std::string& imageFile, bool force,
                     bool showWarning) override;
  std::string lbaReorderText() override;
  int setLbaReorder(const std::string& value) override;

  /// Severity word of a notification: "ERROR", "WARNING", ...
  static std::string aenSeverityText(int severity);

 private:
  /// Prints one notification's row.
  void printAlarmRow(const KQ_AenRecord& event);
};

#endif  // KQ_CONTROLLERS_CONTROLLER_R100_H_
