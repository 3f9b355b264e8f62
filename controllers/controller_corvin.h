#ifndef KQ_CONTROLLERS_CONTROLLER_CORVIN_H_
#define KQ_CONTROLLERS_CONTROLLER_CORVIN_H_

#include <string>

#include "controllers/controller.h"
#include "library/os/kq_aen_record.h"
#include "library/os/kq_firmware_image.h"
#include "library/os/image_file_reader.h"

/// Common base of the architecture codes 4, 6 and 8.
class ControllerCorvin : public Controller {
 public:
  ~ControllerCorvin() override;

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
  int setForceDriveCacheOn(std::istream& rest, const std::string& value) override;
  std::string forceDriveCacheOnText() override;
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
  std::string autoRebuildText(const std::string& messageMode) override;
  int setLbaReorder(const std::string& value) override;
  int setAutoRebuild(const std::string& value) override;
  int setAutoCarveSize(const std::string& value) override;
  void showBusInfo() override;
  std::string autoCarveSizeText(const std::string& messageMode) override;

  /// Reads the image file once into `image` and checks those bytes against
  /// this controller into `out`: 0 when they may be used, -1 when they are
  /// to be skipped; a library failure is thrown.
  int checkFirmwareImage(const std::string& imageFile, KQ_ImageFile* image,
                         KQ_FirmwareCompat* out);
  /// The version table and the recommendation for the image read into
  /// `image`: 0 when the update may go on.
  int printFirmwareRecommendation(const std::string& imageFile, KQ_ImageFile* image);

  /// Severity cell of an event: eight characters, "ERROR   " and so on.
  static std::string aenSeverityText(int severity);
  /// "[" + the UTC time in asctime form + "]".
  static std::string aenDateText(uint32_t time);

 protected:
  ControllerCorvin(const std::string& name, int number, KQ_ObjectId handle);

 private:
  /// The controller's error log, framed.
  void printErrorLog();
  /// 0 to 6 for "sun" to "sat" (any case), else message 61.
  int dayIndex(std::string day);
  /// Writes the first free slot of a task, or says that all are full.
  int addTaskSlot(const std::string& task, int day, int hour, int duration, bool showDayNames);
  int addSlotOldStyle(std::istream& rest, const std::string& task);
  /// Empties slot 1-7 of a task.
  int clearTaskSlot(int slot, const std::string& task);
  int removeSlotOldStyle(std::istream& rest, const std::string& task);
  int switchTaskSchedule(std::istream& rest, bool rebuild, bool on);
  /// Sets (on) or clears the mask's self-test flags.
  int switchSelftests(std::istream& rest, uint16_t mask, bool on);
  int switchSelftestsOldStyle(std::istream& rest, bool on);
  int setTaskCommand(std::istream& rest, const std::string& value, bool rebuild);
  int schedTaskCommand(std::istream& rest, const std::string& task);
  /// Force drive cache on or off; nothing may follow on the line.
  int switchForceDriveCache(std::istream& rest, bool on);
  void printAlarmRow(const KQ_AenRecord& event);
  /// The rebuild or verify table under its title.
  int showTaskSchedule(bool rebuild);
};

#endif  // KQ_CONTROLLERS_CONTROLLER_CORVIN_H_
