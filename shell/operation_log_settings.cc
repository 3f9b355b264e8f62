// Logged operations on controller settings, the task scheduler and the
// controller logs.
#include <cstdio>
#include <string>

#include "library/api/api_controller.h"
#include "library/api/api_settings_write.h"
#include "library/api/object_id_codec.h"
#include "shell/operation_log.h"
#include "shell/operation_log_lines.h"

namespace {

// Returns int so that the number can go straight to a %d.
int ControllerNumber(uint32_t idLo, uint32_t idHi) {
  uint8_t controller = 0;
  decode_controller_id(idLo, idHi, &controller);
  return controller;
}

// The format may hold one or two %d and nothing else that takes an argument. With one, the extra b
// is ignored by snprintf. A text over 63 characters would be cut; the longest one the callers here
// make has 29.
std::string Format(const char* format, int a, int b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

// Starts above this are the callers' "empty slot".
constexpr uint16_t kLastStart = 10065;

// "Set Rebuild Task(controller=0, slot=1, start=Mon.10:00, duration=60): Success",
// or the delete form for an emptied slot.
void LogTask(OperationLog& log, const char* what, uint32_t idLo, uint32_t idHi, uint16_t slot,
             uint16_t start, const int* duration, int32_t result) {
  // Indexed by start / 1440, as start counts minutes from Sunday 00:00 and a day has 1440 of them.
  static const char* const kDays[] = {"Sun.", "Mon.", "Tue.", "Wed.", "Thu.", "Fri.", "Sat."};
  char line[256];
  const int controller = ControllerNumber(idLo, idHi);
  // This test must come before any use of kDays. A start of at most 10065 gives an index of at
  // most 6, the last entry; larger values could run past the table.
  if (start > kLastStart) {
    std::snprintf(line, sizeof line, "%s(controller=%d, slot=%d, start=delete: %s", what,
                  controller, slot, LogOutcome(result));
  } else if (duration != nullptr) {
    // A start of 2040 is 1 * 1440 + 600, which gives "Mon." and hour 10, so "Mon.10:00". Only the
    // hour is taken from start: 2070 prints the same text. The duration is tested by pointer, so a
    // duration of 0 is still shown.
    std::snprintf(line, sizeof line, "%s(controller=%d, slot=%d, start=%s%02d:00, duration=%d): %s",
                  what, controller, slot, kDays[start / 1440], (start % 1440) / 60, *duration,
                  LogOutcome(result));
  } else {
    std::snprintf(line, sizeof line, "%s(controller=%d, slot=%d, start=%s%02d:00): %s", what,
                  controller, slot, kDays[start / 1440], (start % 1440) / 60, LogOutcome(result));
  }
  log.writeLine(line);
}

// The whole value is compared, not its single bits: 3 gives "DMA|SMART", but 5 gives "UNKNOWN"
// although its lowest bit is set.
const char* SelftestFlagsText(uint16_t flags) {
  switch (flags) {
    case 0: return "DISABLED";
    case 1: return "DMA";
    case 2: return "SMART";
    case 3: return "DMA|SMART";
    default: return "UNKNOWN";
  }
}

// 0 and 0xFF are whole values and are dealt with before the bits are looked at; otherwise 0xFF
// would list all three names. A policy of 5 has bits 0 and 2 set and gives "CBOD, FAILED DISK".
// Higher bits are ignored beside a known one, and alone, as in 8, they give "UNKNOWN".
std::string AutoRebuildText(uint8_t policy) {
  if (policy == 0) return "OFF";
  if (policy == 0xFF) return "ALL";
  static const char* const kBits[] = {"CBOD", "JBOD", "FAILED DISK"};
  std::string text;
  for (int bit = 0; bit < 3; ++bit) {
    if ((policy & (1u << bit)) == 0) continue;
    if (!text.empty()) text += ", ";
    text += kBits[bit];
  }
  return text.empty() ? "UNKNOWN" : text;
}

}  // namespace

// Callers get a usable log even when no instance is set: the operations still run through the
// quiet one, which is disabled, so they add no lines. Being static, it outlives the call and the
// reference stays valid.
OperationLog& OperationLog::current() {
  static OperationLog quiet("", "", false);
  OperationLog* log = instance();
  return log != nullptr ? *log : quiet;
}

int32_t OperationLog::setLunSize(uint32_t idLo, uint32_t idHi, uint64_t size) {
  const int32_t result = set_controller_lun_size(idLo, idHi, size);
  // The low word, as a signed number.
  if (enabled) {
    // The library gets all 64 bits of size; only the line is narrowed. A size of 5000000000 is
    // logged as 705032704.
    LogControllerLine(*this, "Set LUN Size", idLo, idHi,
            Format(", size=%d", static_cast<int32_t>(static_cast<uint32_t>(size))), result);
  }
  return result;
}

int32_t OperationLog::setNumberSpinupsAllowed(uint32_t idLo, uint32_t idHi, uint32_t count) {
  const int32_t result = set_controller_spinups_allowed(idLo, idHi, count);
  if (enabled) {
    LogControllerLine(*this, "Set Number Spinups Allowed", idLo, idHi,
            Format(", spinups allowed=%d", static_cast<int>(count)), result);
  }
  return result;
}

int32_t OperationLog::setStaggerTime(uint32_t idLo, uint32_t idHi, uint32_t time) {
  const int32_t result = set_controller_stagger_time(idLo, idHi, time);
  if (enabled) {
    LogControllerLine(*this, "Set Stagger Time", idLo, idHi,
            Format(", stagger time=%d", static_cast<int>(time)), result);
  }
  return result;
}

// flags must point to a value even when the log is off, because it is read for the call itself. It
// is read again for the line, after the call.
int32_t OperationLog::setSelftestFlags(uint32_t idLo, uint32_t idHi, uint16_t* flags) {
  const int32_t result = set_controller_selftest_flags(idLo, idHi, *flags);
  if (enabled) {
    char fields[64];
    // The number is in hex without a prefix, followed by its text: 3 gives ", flags=3(DMA|SMART)".
    std::snprintf(fields, sizeof fields, ", flags=%x(%s)", *flags, SelftestFlagsText(*flags));
    LogControllerLine(*this, "Set Selftest Flags", idLo, idHi, fields, result);
  }
  return result;
}

int32_t OperationLog::setSelftestTask(uint32_t idLo, uint32_t idHi, uint16_t slot,
                                      uint16_t start) {
  const int32_t result = set_controller_selftest_task(idLo, idHi, slot, start);
  // The null duration picks the form of the line that ends after the start time.
  if (enabled) LogTask(*this, "Set Selftest Task", idLo, idHi, slot, start, nullptr, result);
  return result;
}

int32_t OperationLog::setVerifyTask(uint32_t idLo, uint32_t idHi, uint16_t slot, uint16_t start,
                                    uint16_t duration) {
  const int32_t result = set_controller_verify_task(idLo, idHi, slot, start, duration);
  // LogTask takes a pointer to int, so the uint16_t is first copied into an int that lives until
  // the line is written.
  const int minutes = duration;
  if (enabled) LogTask(*this, "Set Verify Task", idLo, idHi, slot, start, &minutes, result);
  return result;
}

// For an emptied slot, start and duration still go to the library as given; only the line changes,
// to the delete form without a duration.
int32_t OperationLog::setRebuildTask(uint32_t idLo, uint32_t idHi, uint16_t slot, uint16_t start,
                                     uint16_t duration) {
  const int32_t result = set_controller_rebuild_task(idLo, idHi, slot, start, duration);
  const int minutes = duration;
  if (enabled) LogTask(*this, "Set Rebuild Task", idLo, idHi, slot, start, &minutes, result);
  return result;
}

// Each macro below defines a whole member function, so it takes no semicolon. The named library
// function must take just the two id words and return int to fit LoggedControllerCall.
KQ_LOGGED_CONTROLLER_OP(disableVerifySchedule, disable_controller_verify_schedule,
                        "Disable Verify Schedule")
KQ_LOGGED_CONTROLLER_OP(enableVerifySchedule, enable_controller_verify_schedule,
                        "Enable Verify Schedule")
KQ_LOGGED_CONTROLLER_OP(disableRebuildSchedule, disable_controller_rebuild_schedule,
                        "Disable Rebuild Schedule")
KQ_LOGGED_CONTROLLER_OP(enableRebuildSchedule, enable_controller_rebuild_schedule,
                        "Enable Rebuild Schedule")
KQ_LOGGED_CONTROLLER_OP(disableMultiLunPolicy, disable_controller_multi_lun_policy,
                        "Disable Multi-Lun Policy")
KQ_LOGGED_CONTROLLER_OP(enableMultiLunPolicy, enable_controller_multi_lun_policy,
                        "Enable Multi-Lun Policy")

int32_t OperationLog::setAutoRebuild(uint32_t idLo, uint32_t idHi, uint8_t policy) {
  const int32_t result = set_controller_auto_rebuild_policy(idLo, idHi, policy);
  if (enabled) {
    char line[256];
    // Formatted here and not by LogControllerLine, because this line has a blank before its
    // parenthesis. The string behind c_str() lives until the snprintf statement ends, which is
    // long enough.
    std::snprintf(line, sizeof line, "Set Auto Rebuild (controller=%d, policy=%x(%s)): %s",
                  ControllerNumber(idLo, idHi), policy, AutoRebuildText(policy).c_str(),
                  LogOutcome(result));
    writeLine(line);
  }
  return result;
}

// Here log is the caller's buffer for the library call, not the operation log; the fetched text is
// not copied into the line.
int32_t OperationLog::getErrorLog(uint32_t idLo, uint32_t idHi, char* log) {
  const int32_t result = get_controller_log(idLo, idHi, log);
  if (enabled) LogControllerLine(*this, "Get Error Log Controller", idLo, idHi, "", result);
  return result;
}

// Differs from getErrorLog only in the library function it calls. Both write the same operation
// name, so a search of the log file for it finds either kind.
int32_t OperationLog::getDiagnosticErrorLog(uint32_t idLo, uint32_t idHi, char* log) {
  const int32_t result = get_controller_diagnostic_log(idLo, idHi, log);
  if (enabled) LogControllerLine(*this, "Get Error Log Controller", idLo, idHi, "", result);
  return result;
}
