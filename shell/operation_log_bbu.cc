// Logged operations on the battery backup unit.
#include <cstdio>

#include "library/api/api_bbu.h"
#include "library/api/object_id_codec.h"
#include "shell/operation_log.h"

namespace {

// One controller-level line: "<what>(controller=N): Success|Failed".
void LogControllerLine(OperationLog& log, const char* what, uint32_t idLo, uint32_t idHi,
                       int32_t result) {
  uint8_t controller = 0;
  decode_controller_id(idLo, idHi, &controller);
  char line[128];
  std::snprintf(line, sizeof line, "%s(controller=%d): %s", what, controller,
                result == 0 ? "Success" : "Failed");
  log.writeLine(line);
}

}  // namespace

int32_t OperationLog::disableBbu(uint32_t idLo, uint32_t idHi) {
  const int32_t result = disable_bbu(idLo, idHi);
  if (enabled) LogControllerLine(*this, "Disable BBU", idLo, idHi, result);
  return result;
}

int32_t OperationLog::enableBbu(uint32_t idLo, uint32_t idHi) {
  const int32_t result = enable_bbu(idLo, idHi);
  if (enabled) LogControllerLine(*this, "Enable BBU", idLo, idHi, result);
  return result;
}

int32_t OperationLog::startBbuBatteryTest(uint32_t idLo, uint32_t idHi) {
  const int32_t result = start_bbu_battery_test(idLo, idHi);
  if (enabled) LogControllerLine(*this, "Start BBU Battery Test", idLo, idHi, result);
  return result;
}
