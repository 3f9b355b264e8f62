// The line shapes that several kinds of logged operation share.
// Offers: LogOutcome, LogYesNo, LogControllerLine, LogUnitLine, LoggedControllerCall,
// LoggedUnitCall, and the macros that define a member as one of these.
#ifndef KQ_SHELL_OPERATION_LOG_LINES_H_
#define KQ_SHELL_OPERATION_LOG_LINES_H_

#include <cstdint>
#include <string>

class OperationLog;

/// "Success" for a result of 0, else "Failed".
const char* LogOutcome(int32_t result);
/// "yes" for a set flag, else "no".
const char* LogYesNo(uint8_t flag);

/// "<what>(controller=N<fields>): Success|Failed". Built as a string, so
/// a field of outside text (a file name) is never cut.
void LogControllerLine(OperationLog& log, const char* what, uint32_t idLo, uint32_t idHi,
                       const std::string& fields, int32_t result);
/// "<what>(controller=C, unit=U<fields>): Success|Failed".
void LogUnitLine(OperationLog& log, const char* what, uint32_t idLo, uint32_t idHi,
                 const std::string& fields, int32_t result);

/// Runs a controller or unit operation of no arguments and, when the log
/// is on, writes its line without fields; the operation's result.
int32_t LoggedControllerCall(OperationLog& log, int (*call)(uint32_t, uint32_t),
                             const char* what, uint32_t idLo, uint32_t idHi);
int32_t LoggedUnitCall(OperationLog& log, int (*call)(uint32_t, uint32_t), const char* what,
                       uint32_t idLo, uint32_t idHi);

/// Defines OperationLog::member(idLo, idHi) as the logged call.
#define KQ_LOGGED_CONTROLLER_OP(member, call, what)                \
  int32_t OperationLog::member(uint32_t idLo, uint32_t idHi) {     \
    return LoggedControllerCall(*this, call, what, idLo, idHi);    \
  }
#define KQ_LOGGED_UNIT_OP(member, call, what)                      \
  int32_t OperationLog::member(uint32_t idLo, uint32_t idHi) {     \
    return LoggedUnitCall(*this, call, what, idLo, idHi);          \
  }

#endif  // KQ_SHELL_OPERATION_LOG_LINES_H_
