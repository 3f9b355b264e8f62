// The logged firmware download.
#include "library/api/api_firmware.h"
#include "library/api/object_id_codec.h"
#include "shell/operation_log.h"

int32_t OperationLog::downloadFirmware(uint32_t idLo, uint32_t idHi,
                                       const std::string& fileName) {
  const int32_t result = download_firmware_file(idLo, idHi, fileName.c_str());
  if (!enabled) return result;
  uint8_t controller = 0;
  decode_controller_id(idLo, idHi, &controller);
  // Composed as a string: the file name is the user's and has no length limit here.
  writeLine("Download firmware(controller=" + std::to_string(controller) +
            ", filename=" + fileName + "): " + (result == 0 ? "Success" : "Failed"));
  return result;
}
