// Logged operations on the battery backup unit.
#include "library/api/api_bbu.h"
#include "shell/operation_log.h"
#include "shell/operation_log_lines.h"

KQ_LOGGED_CONTROLLER_OP(disableBbu, disable_bbu, "Disable BBU")
KQ_LOGGED_CONTROLLER_OP(enableBbu, enable_bbu, "Enable BBU")
KQ_LOGGED_CONTROLLER_OP(startBbuBatteryTest, start_bbu_battery_test, "Start BBU Battery Test")
