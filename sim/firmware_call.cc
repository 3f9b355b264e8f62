#include "sim/firmware_call.h"

bool FirmwareCall::Fail(uint16_t code, const std::string& detail) {
  error.code = code;
  error.detail = detail;
  return false;
}
