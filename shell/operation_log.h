#ifndef KQ_SHELL_OPERATION_LOG_H_
#define KQ_SHELL_OPERATION_LOG_H_

#include <cstdint>
#include <string>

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
  /// it for this one line. 0 when written, 1 when the file did not open
  /// (reported on standard error).
  int32_t writeLine(const std::string& message);

  /// Reads a drive's 512 bytes of SMART data (get_drive_smart_data) and
  /// logs the read; the library's result.
  int32_t getDriveSmartData(uint32_t idLo, uint32_t idHi, uint8_t* data);

  /// Battery backup unit commands (disable_bbu, enable_bbu,
  /// start_bbu_battery_test) on a controller ID, logged; the library's result.
  int32_t disableBbu(uint32_t idLo, uint32_t idHi);
  int32_t enableBbu(uint32_t idLo, uint32_t idHi);
  int32_t startBbuBatteryTest(uint32_t idLo, uint32_t idHi);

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
  int32_t setVerifyRate(uint32_t idLo, uint32_t idHi, int32_t* rate);
  int32_t setRebuildRate(uint32_t idLo, uint32_t idHi, int32_t* rate);
  int32_t getErrorLog(uint32_t idLo, uint32_t idHi, char* log);
  int32_t getDiagnosticErrorLog(uint32_t idLo, uint32_t idHi, char* log);

 private:
  OperationLog(const OperationLog&) = delete;
  OperationLog& operator=(const OperationLog&) = delete;

  std::string name;
  std::string filePath;
  bool enabled;
};

#endif  // KQ_SHELL_OPERATION_LOG_H_
