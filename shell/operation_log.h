#ifndef KQ_SHELL_OPERATION_LOG_H_
#define KQ_SHELL_OPERATION_LOG_H_

#include <cstdint>
#include <string>

#include "library/os/object_id.h"
#include "library/os/image_file_reader.h"

/// The log file of changing operations: one line per logged operation.
class OperationLog {
 public:
  /// Keeps the three values; the file is not touched until a line is written.
  OperationLog(const std::string& name, const std::string& filePath,
               bool enabled);
  ~OperationLog();

  /// The process-wide log: null until the Shell has created it.
  static OperationLog* instance();
  /// The process-wide log, or a disabled one that only calls the library
  /// when the Shell has set none up.
  static OperationLog& current();
  /// Set once by the Shell right after it creates the log.
  static void setInstance(OperationLog* log);

  /// Whether the logged operations write lines; they test it themselves.
  bool isEnabled() const;
  /// The file the lines go to.
  const std::string& getFilePath() const;

  /// Appends "<ctime> <name> [<message>]" to the file, opening and closing
  /// it for this one line. 0 when written, 1 when the file did not open, is
  /// no plain file (a FIFO, folder, device or link there) or the line could
  /// not be written (each reported on standard error as an open failure).
  int32_t writeLine(const std::string& message);

  /// Reads a drive's 512 bytes of SMART data (get_drive_smart_data) and
  /// logs the read; the library's result.
  int32_t getDriveSmartData(uint32_t idLo, uint32_t idHi, uint8_t* data);
  /// set_port_identify: the identify of the slot holding the port's drive.
  int32_t identifyPort(uint32_t idLo, uint32_t idHi, uint8_t enable);

  /// Battery backup unit commands (disable_bbu, enable_bbu,
  /// start_bbu_battery_test) on a controller ID, logged; the library's result.
  int32_t disableBbu(uint32_t idLo, uint32_t idHi);
  int32_t enableBbu(uint32_t idLo, uint32_t idHi);
  int32_t startBbuBatteryTest(uint32_t idLo, uint32_t idHi);

  /// Unit maintenance (the library operation named in each), logged with
  /// the unit's controller and unit number; the library's result.
  int32_t flushWriteCache(uint32_t idLo, uint32_t idHi);
  int32_t enableWriteCache(uint32_t idLo, uint32_t idHi);
  int32_t disableWriteCache(uint32_t idLo, uint32_t idHi);
  int32_t enableAutoVerify(uint32_t idLo, uint32_t idHi);
  int32_t disableAutoVerify(uint32_t idLo, uint32_t idHi);
  int32_t continueOnEccErrors(uint32_t idLo, uint32_t idHi);
  int32_t haltOnEccErrors(uint32_t idLo, uint32_t idHi);
  int32_t enableUnitQueuing(uint32_t idLo, uint32_t idHi);
  int32_t disableUnitQueuing(uint32_t idLo, uint32_t idHi);
  int32_t setUnitName(uint32_t idLo, uint32_t idHi, const char* name);
  int32_t setDuraSafeMode(uint32_t idLo, uint32_t idHi, uint8_t mode);
  int32_t verifyUnit(uint32_t idLo, uint32_t idHi);
  int32_t rebuildUnit(uint32_t idLo, uint32_t idHi, const KQ_ObjectIdList* drives,
                      uint8_t ignoreEcc);
  /// remove_unit and delete_unit with the make-OS-aware flag, logged.
  int32_t removeUnit(uint32_t idLo, uint32_t idHi, uint8_t makeOsAware);
  int32_t deleteUnit(uint32_t idLo, uint32_t idHi, uint8_t makeOsAware);
  /// rescan_controller, logged with one more line per unit and drive found.
  int32_t rescanController(uint32_t idLo, uint32_t idHi, uint8_t makeOsAware,
                           KQ_ObjectIdList* units, KQ_ObjectIdList* drives);
  /// set_controller_rebuild_rate / set_controller_verify_rate, logged with
  /// the rate as it stands after the call.
  int32_t setRebuildRate(uint32_t idLo, uint32_t idHi, int32_t* rate);
  int32_t setVerifyRate(uint32_t idLo, uint32_t idHi, int32_t* rate);
  /// Takes the drive of a drive ID offline (remove_drive), logged.
  int32_t removeDrive(uint32_t idLo, uint32_t idHi);
  /// The port numbers of a drive list, separated by single blanks.
  static std::string driveListText(const KQ_ObjectIdList& drives);
  /// Controller settings, schedules and logs (operation_log_settings.cc),
  /// each calling its library setter and logging it; the library's result.
  int32_t setLunSize(uint32_t idLo, uint32_t idHi, uint64_t size);
  int32_t setNumberSpinupsAllowed(uint32_t idLo, uint32_t idHi, uint32_t count);
  int32_t setStaggerTime(uint32_t idLo, uint32_t idHi, uint32_t time);
  int32_t setSelftestFlags(uint32_t idLo, uint32_t idHi, uint16_t* flags);
  int32_t setSelftestTask(uint32_t idLo, uint32_t idHi, uint16_t slot, uint16_t start);
  int32_t setVerifyTask(uint32_t idLo, uint32_t idHi, uint16_t slot, uint16_t start,
                        uint16_t duration);
  int32_t setRebuildTask(uint32_t idLo, uint32_t idHi, uint16_t slot, uint16_t start,
                         uint16_t duration);
  int32_t disableVerifySchedule(uint32_t idLo, uint32_t idHi);
  int32_t enableVerifySchedule(uint32_t idLo, uint32_t idHi);
  int32_t disableRebuildSchedule(uint32_t idLo, uint32_t idHi);
  int32_t enableRebuildSchedule(uint32_t idLo, uint32_t idHi);
  int32_t disableMultiLunPolicy(uint32_t idLo, uint32_t idHi);
  int32_t enableMultiLunPolicy(uint32_t idLo, uint32_t idHi);
  int32_t setAutoRebuild(uint32_t idLo, uint32_t idHi, uint8_t policy);
  int32_t getErrorLog(uint32_t idLo, uint32_t idHi, char* log);
  int32_t getDiagnosticErrorLog(uint32_t idLo, uint32_t idHi, char* log);
  /// Downloads a firmware image file to a controller
  /// (download_firmware_file), logged; the library's result.
  int32_t downloadFirmware(uint32_t idLo, uint32_t idHi, const std::string& fileName);
  /// The same with the file's bytes as read before (download_firmware_image),
  /// so that the bytes a caller checked are the ones downloaded; logged with
  /// the file's name like the form above.
  int32_t downloadFirmware(uint32_t idLo, uint32_t idHi, const std::string& fileName,
                           const KQ_ImageFile& image);
  /// Starts the migration of a unit (migrate_unit) and logs it with the
  /// new type, stripe and drives; the library's result.
  int32_t startMigrateUnit(uint32_t idLo, uint32_t idHi, const KQ_ObjectIdList* drives,
                           uint32_t type, uint32_t stripe, uint8_t makeOsAware,
                           uint32_t drivesPerSubunit);
  /// Splits a mirror into single units (split_mirror_unit), which go to
  /// `units`, and logs it; the library's result.
  int32_t splitMirror(uint32_t idLo, uint32_t idHi, uint8_t makeOsAware, KQ_ObjectIdList* units);

  /// The log's texts of a unit type and of a stripe code of that type.
  static std::string unitTypeText(uint32_t type);
  static std::string stripeText(uint32_t type, int32_t stripe);

  /// Unit creation (create_unit, create_unit_with_group), logged with the
  /// new unit's number; the library's result.
  int32_t createUnit(const KQ_ObjectIdList* drives, uint32_t type, uint32_t stripe,
                     uint8_t notify, KQ_ObjectId* unit);
  int32_t createUnitWithSubunits(const KQ_ObjectIdList* drives, uint32_t type,
                                 uint32_t stripe, uint8_t notify, KQ_ObjectId* unit,
                                 uint32_t group);

 private:
  OperationLog(const OperationLog&) = delete;
  OperationLog& operator=(const OperationLog&) = delete;

  std::string name;
  std::string filePath;
  bool enabled;
};

#endif  // KQ_SHELL_OPERATION_LOG_H_
