// The logged firmware download.
#include "library/api/api_firmware.h"
#include "shell/operation_log.h"
#include "shell/operation_log_lines.h"

namespace {

// The file name is the user's and has no length limit: the line is never cut.
int32_t LogDownload(OperationLog& log, uint32_t idLo, uint32_t idHi,
                    const std::string& fileName, int32_t result) {
  if (log.isEnabled()) {
    LogControllerLine(log, "Download firmware", idLo, idHi, ", filename=" + fileName, result);
  }
  return result;
}

}  // namespace

int32_t OperationLog::downloadFirmware(uint32_t idLo, uint32_t idHi,
                                       const std::string& fileName) {
  return LogDownload(*this, idLo, idHi, fileName,
                     download_firmware_file(idLo, idHi, fileName.c_str()));
}

int32_t OperationLog::downloadFirmware(uint32_t idLo, uint32_t idHi,
                                       const std::string& fileName, const KQ_ImageFile& image) {
  return LogDownload(*this, idLo, idHi, fileName,
                     download_firmware_image(idLo, idHi, image.bytes.data(), image.size));
}
