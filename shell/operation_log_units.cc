// Logged operations on units and drives of maintenance.
#include <cstdio>

#include "library/api/api_drive_maintenance.h"
#include "library/api/api_settings_write.h"
#include "library/api/api_unit_maintenance.h"
#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "shell/operation_log.h"
#include "shell/operation_log_lines.h"

// Returns the port numbers of the listed drives, joined by single blanks: ids that decode to ports
// 3, 4 and 5 give "3 4 5". The controller is decoded too but left out of the text. The count is
// clamped to 0..128 before the loop, so -1 gives an empty text and 200 reads 128 ids.
std::string OperationLog::driveListText(const KQ_ObjectIdList& drives) {
  std::string text;
  const int32_t count = drives.count < 0 ? 0 : (drives.count > 128 ? 128 : drives.count);
  for (int32_t i = 0; i < count; ++i) {
    uint8_t controller = 0, port = 0;
    decode_drive_id(drives.ids[i].lo(), drives.ids[i].hi(), &controller, &port);
    if (!text.empty()) text += ' ';
    // The uint8_t goes through to_string to give decimal digits; appended directly, it would be
    // added as a single character.
    text += std::to_string(port);
  }
  return text;
}

// Each line hands the macro a method name, the library function and the log label. The ECC pair
// needs care: continuing on errors means enabling "ignore ECC", and halting means disabling it, so
// swapping the functions would reverse what the labels say.
KQ_LOGGED_UNIT_OP(flushWriteCache, flush_unit_write_cache, "Flush Write Cache")
KQ_LOGGED_UNIT_OP(enableWriteCache, enable_unit_write_cache, "Enable Write Cache")
KQ_LOGGED_UNIT_OP(disableWriteCache, disable_unit_write_cache, "Disable Write Cache")
KQ_LOGGED_UNIT_OP(enableAutoVerify, enable_unit_auto_verify, "Enable Auto Verify")
KQ_LOGGED_UNIT_OP(disableAutoVerify, disable_unit_auto_verify, "Disable Auto Verify")
KQ_LOGGED_UNIT_OP(continueOnEccErrors, enable_unit_ignore_ecc,
                  "Continue on ECC errors on rebuild")
KQ_LOGGED_UNIT_OP(haltOnEccErrors, disable_unit_ignore_ecc, "Halt on ECC errors on rebuild")
KQ_LOGGED_UNIT_OP(enableUnitQueuing, enable_unit_queuing, "Enabled Unit Queuing")
KQ_LOGGED_UNIT_OP(disableUnitQueuing, disable_unit_queuing, "Disabled Unit Queuing")
KQ_LOGGED_UNIT_OP(verifyUnit, start_unit_verify, "Veify Unit")

int32_t OperationLog::setUnitName(uint32_t idLo, uint32_t idHi, const char* name) {
  // The library call runs first and regardless of logging, so that its result can go into the
  // line. The caller gets that result unchanged.
  const int32_t result = set_unit_name(idLo, idHi, name);
  if (enabled) {
    // A null name is logged as empty text, since appending a null char pointer to a std::string is
    // undefined.
    LogUnitLine(*this, "Set Unit Name", idLo, idHi,
                std::string(", name=") + (name != nullptr ? name : ""), result);
  }
  return result;
}

int32_t OperationLog::setDuraSafeMode(uint32_t idLo, uint32_t idHi, uint8_t mode) {
  const int32_t result = set_unit_durasafe_mode(idLo, idHi, mode);
  if (enabled) {
    static const char* const kModes[] = {"protect", "balance", "perform"};
    // The mode is unsigned, so one upper bound guards the table: 1 logs "balance", 3 logs
    // "illegal". The raw value has already gone to the library, whose result is logged beside it.
    LogUnitLine(*this, "Set DuraSafe Mode", idLo, idHi,
                std::string(", mode=") + (mode <= 2 ? kModes[mode] : "illegal"), result);
  }
  return result;
}

int32_t OperationLog::rebuildUnit(uint32_t idLo, uint32_t idHi, const KQ_ObjectIdList* drives,
                                  uint8_t ignoreEcc) {
  const int32_t result = rebuild_unit(idLo, idHi, drives, ignoreEcc);
  if (enabled) {
    // The drive list is optional here. A null pointer leaves the text empty, so the line reads ",
    // drives=, ignore ecc=" and the flag.
    const std::string list = drives != nullptr ? driveListText(*drives) : std::string();
    LogUnitLine(*this, "Rebuild Unit", idLo, idHi,
                ", drives=" + list + ", ignore ecc=" + LogYesNo(ignoreEcc), result);
  }
  return result;
}

namespace {

// A unit operation with the make-OS-aware flag, and its line.
int32_t LoggedWithOsFlag(OperationLog& log, bool enabled, int (*call)(uint32_t, uint32_t, uint8_t),
                         const char* what, uint32_t idLo, uint32_t idHi, uint8_t makeOsAware) {
  // The call and the label must name the same operation, because nothing here checks one against
  // the other. The flag is passed on as given and only turned into a word for the log.
  const int32_t result = call(idLo, idHi, makeOsAware);
  if (enabled) {
    LogUnitLine(log, what, idLo, idHi,
                std::string(", make os aware=") + LogYesNo(makeOsAware), result);
  }
  return result;
}

}  // namespace

int32_t OperationLog::removeUnit(uint32_t idLo, uint32_t idHi, uint8_t makeOsAware) {
  return LoggedWithOsFlag(*this, enabled, remove_unit, "Remove Unit", idLo, idHi, makeOsAware);
}

int32_t OperationLog::deleteUnit(uint32_t idLo, uint32_t idHi, uint8_t makeOsAware) {
  return LoggedWithOsFlag(*this, enabled, delete_unit, "Delete Unit", idLo, idHi, makeOsAware);
}

int32_t OperationLog::rescanController(uint32_t idLo, uint32_t idHi, uint8_t makeOsAware,
                                       KQ_ObjectIdList* units, KQ_ObjectIdList* drives) {
  const int32_t result = rescan_controller(idLo, idHi, makeOsAware, units, drives);
  if (!enabled) return result;
  uint8_t controller = 0;
  decode_controller_id(idLo, idHi, &controller);
  // Both lists are read only after the rescan has run, and only with logging on; they must then be
  // non-null, even if the rescan failed. The suffix appears only when neither list holds an entry.
  const bool nothing = units->count <= 0 && drives->count <= 0;
  // One buffer serves every line below, and each snprintf overwrites the last text, so writeLine
  // must not hold on to the pointer. Longer text is cut to 159 characters.
  char line[160];
  std::snprintf(line, sizeof line, "Rescan Controller(controller=%d, make os aware=%s): %s%s",
                controller, LogYesNo(makeOsAware), LogOutcome(result),
                nothing ? " (nothing found)" : "");
  writeLine(line);
  // Units and drives are listed only after a successful rescan; a failure leaves just the summary
  // line.
  if (result != 0) return result;
  for (int32_t i = 0; i < units->count && i < 128; ++i) {
    uint8_t c = 0, level3 = 0, unit = 0, level1 = 0, level2 = 0;
    decode_unit_id(units->ids[i].lo(), units->ids[i].hi(), &c, &level3, &unit, &level1, &level2);
    // The result of get_unit_type is not checked. The preset value makes sure unitTypeText gets a
    // defined number even if the call does not fill in the type.
    uint32_t type = 0xFFFFFFFFu;
    get_unit_type(units->ids[i].lo(), units->ids[i].hi(), &type);
    std::snprintf(line, sizeof line, "    Rescan found unit %d (%s)", unit, unitTypeText(type).c_str());
    writeLine(line);
  }
  for (int32_t i = 0; i < drives->count && i < 128; ++i) {
    uint8_t c = 0, port = 0;
    decode_drive_id(drives->ids[i].lo(), drives->ids[i].hi(), &c, &port);
    std::snprintf(line, sizeof line, "    Rescan found drive on port%d", port);
    writeLine(line);
  }
  return result;
}

int32_t OperationLog::removeDrive(uint32_t idLo, uint32_t idHi) {
  const int32_t result = remove_drive(idLo, idHi);
  if (enabled) {
    uint8_t controller = 0, port = 0;
    // Decoding needs only the two id halves, so the line can still name the port after the drive
    // has been removed.
    decode_drive_id(idLo, idHi, &controller, &port);
    char line[128];
    std::snprintf(line, sizeof line, "Remove Drive(controller=%d, drive=%d): %s", controller,
                  port, LogOutcome(result));
    writeLine(line);
  }
  return result;
}

namespace {

int32_t LoggedRate(OperationLog& log, bool enabled, int (*call)(uint32_t, uint32_t, int32_t),
                   const char* what, uint32_t idLo, uint32_t idHi, int32_t* rate) {
  // The rate is dereferenced before the logging check, so the pointer must be valid even with
  // logging off. The library receives a copy of the value.
  const int32_t result = call(idLo, idHi, *rate);
  if (enabled) LogControllerLine(log, what, idLo, idHi, ", rate=" + std::to_string(*rate), result);
  return result;
}

}  // namespace

int32_t OperationLog::setRebuildRate(uint32_t idLo, uint32_t idHi, int32_t* rate) {
  return LoggedRate(*this, enabled, set_controller_rebuild_rate, "Set Rebuild Rate", idLo, idHi,
                    rate);
}

int32_t OperationLog::setVerifyRate(uint32_t idLo, uint32_t idHi, int32_t* rate) {
  return LoggedRate(*this, enabled, set_controller_verify_rate, "Set Verify Rate", idLo, idHi,
                    rate);
}
