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

  /// Downloads a firmware image file to a controller
  /// (download_firmware_file), logged; the library's result.
  int32_t downloadFirmware(uint32_t idLo, uint32_t idHi, const std::string& fileName);

 private:
  OperationLog(const OperationLog&) = delete;
  OperationLog& operator=(const OperationLog&) = delete;

  std::string name;
  std::string filePath;
  bool enabled;
};

#endif  // KQ_SHELL_OPERATION_LOG_H_
