/*
 * Builds the line texts that logged operations share and runs the operations that need only an id.
 * The call wrappers run the operation first and, if the log is on, pass its result to a line
 * builder, which decodes the id and hands one finished string to writeLine. The operation's result
 * is returned even if the line could not be written.
 */
#include "shell/operation_log_lines.h"

#include "library/api/object_id_codec.h"
#include "shell/operation_log.h"

const char* LogOutcome(int32_t result) { return result == 0 ? "Success" : "Failed"; }

const char* LogYesNo(uint8_t flag) { return flag != 0 ? "yes" : "no"; }

// The fields follow the controller number directly, so they must bring their own leading comma: ",
// size=5" gives "(controller=0, size=5)". An empty string adds nothing.
void LogControllerLine(OperationLog& log, const char* what, uint32_t idLo, uint32_t idHi,
                       const std::string& fields, int32_t result) {
  uint8_t controller = 0;
  decode_controller_id(idLo, idHi, &controller);
  log.writeLine(std::string(what) + "(controller=" + std::to_string(controller) + fields +
                "): " + LogOutcome(result));
}

void LogUnitLine(OperationLog& log, const char* what, uint32_t idLo, uint32_t idHi,
                 const std::string& fields, int32_t result) {
  uint8_t controller = 0, level3 = 0, unit = 0, level1 = 0, level2 = 0;
  decode_unit_id(idLo, idHi, &controller, &level3, &unit, &level1, &level2);
  // std::to_string takes the uint8_t values as int, so they appear as numbers and not as
  // characters.
  log.writeLine(std::string(what) + "(controller=" + std::to_string(controller) +
                ", unit=" + std::to_string(unit) + fields + "): " + LogOutcome(result));
}

int32_t LoggedControllerCall(OperationLog& log, int (*call)(uint32_t, uint32_t),
                             const char* what, uint32_t idLo, uint32_t idHi) {
  const int32_t result = call(idLo, idHi);
  if (log.isEnabled()) LogControllerLine(log, what, idLo, idHi, "", result);
  return result;
}

int32_t LoggedUnitCall(OperationLog& log, int (*call)(uint32_t, uint32_t), const char* what,
                       uint32_t idLo, uint32_t idHi) {
  const int32_t result = call(idLo, idHi);
  if (log.isEnabled()) LogUnitLine(log, what, idLo, idHi, "", result);
  return result;
}
