// Logged operations on the battery backup unit.
#include "library/api/api_bbu.h"
#include "shell/operation_log.h"
#include "shell/operation_log_lines.h"

int32_t OperationLog::disableBbu(uint32_t idLo, uint32_t idHi) {
  return LoggedControllerCall(*this, disable_bbu, "Disable BBU", idLo, idHi);
}

int32_t OperationLog::enableBbu(uint32_t idLo, uint32_t idHi) {
  return LoggedControllerCall(*this, enable_bbu, "Enable BBU", idLo, idHi);
}

int32_t OperationLog::startBbuBatteryTest(uint32_t idLo, uint32_t idHi) {
  return LoggedControllerCall(*this, start_bbu_battery_test, "Start BBU Battery Test", idLo, idHi);
}
