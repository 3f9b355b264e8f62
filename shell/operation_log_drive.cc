// Logged operations on drives.
#include <cstdio>

#include "library/api/api_drives.h"
#include "library/api/api_unit_settings.h"
#include "library/api/object_id_codec.h"
#include "shell/operation_log.h"
#include "shell/operation_log_lines.h"

// The request is made with the log on or off, and its result is returned unchanged. The line tells
// only which drive was asked and the outcome, not the contents of data.
int32_t OperationLog::getDriveSmartData(uint32_t idLo, uint32_t idHi,
                                        uint8_t* data) {
  const int32_t result = get_drive_smart_data(idLo, idHi, data);
  if (enabled) {
    uint8_t controller = 0, port = 0;
    decode_drive_id(idLo, idHi, &controller, &port);
    // The longest line, with both numbers at 255, has 56 characters, so it fits.
    char line[128];
    std::snprintf(line, sizeof line,
                  "Get Drive SMART Data(controller=%d, drive=%d): %s", controller,
                  port, LogOutcome(result));
    writeLine(line);
  }
  return result;
}

// The flag reaches the library as given, but the line shows any non-zero value as "yes".
int32_t OperationLog::identifyPort(uint32_t idLo, uint32_t idHi, uint8_t enable) {
  const int32_t result = set_port_identify(idLo, idHi, enable);
  if (enabled) {
    uint8_t controller = 0, port = 0;
    decode_port_id(idLo, idHi, &controller, &port);
    char line[128];
    std::snprintf(line, sizeof line, "Identify Port(controller=%d, port=%d, enable=%s): %s",
                  controller, port, LogYesNo(enable), LogOutcome(result));
    writeLine(line);
  }
  return result;
}
