// The logged firmware download.
#include "library/api/api_firmware.h"
#include "shell/operation_log.h"
#include "shell/operation_log_lines.h"

int32_t OperationLog::downloadFirmware(uint32_t idLo, uint32_t idHi,
                                       const std::string& fileName) {
  const int32_t result = download_firmware_file(idLo, idHi, fileName.c_str());
  // The file name is the user's and has no length limit: the line is never cut.
  if (enabled) LogControllerLine(*this, "Download firmware", idLo, idHi, ", filename=" + fileName,
                                 result);
  return result;
}
