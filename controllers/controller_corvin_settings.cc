// The policy setters of the Corvin families: force drive cache, AV mode,
// LBA reordering, auto-rebuild and the auto-carving size.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "controllers/controller_corvin.h"
#include "core/command_words.h"
#include "core/kq_exception.h"
#include "library/api/api_settings_write.h"
#include "shell/operation_log.h"

namespace {

constexpr int kBadCommand = 31;
constexpr int kBadValue = 33;
constexpr int kBadSetCommand = 62;
constexpr int kBadCarveSize = 134;
// One carve-size step: 1 GB in 512-byte sectors.
constexpr uint64_t kCarveUnit = 2097152;
// "off" is sent as 0 instead; autoRebuildText reads 0 back as off and anything else as on.
constexpr uint8_t kAutoRebuildOn = 7;

}  // namespace

// Turns the value into a flag and leaves the work to switchForceDriveCache. The match is exact, so
// "ON" or an empty value throws 62 before anything is printed or sent.
int ControllerCorvin::setForceDriveCacheOn(std::istream& rest, const std::string& value) {
  if (value == "on") return switchForceDriveCache(rest, true);
  if (value == "off") return switchForceDriveCache(rest, false);
  throw KQ_Exception(kBadSetCommand);
}

int ControllerCorvin::switchForceDriveCache(std::istream& rest, bool on) {
  // Words left after the value are refused before the progress text, so such a line does not reach
  // the library calls below.
  if (!atEnd(rest)) throw KQ_Exception(kBadSetCommand);
  std::cout << (on ? "Enabling" : "Disabling") << " controller /c" << getNumber()
            << " force drive cache on policy ... " << std::flush;
  finishAction(on ? enable_controller_force_drive_cache(getHandle().lo(), getHandle().hi())
            : disable_controller_force_drive_cache(getHandle().lo(), getHandle().hi()));
  return 0;
}

int ControllerCorvin::setAvMode(const std::string& word) {
  // The set table passes the word uncut, so key and value are compared together: "avmode" alone or
  // "avmode=1" throws 33.
  const bool on = word == "avmode=on";
  if (!on && word != "avmode=off") throw KQ_Exception(kBadValue);
  std::cout << (on ? "Enabling" : "Disabling") << " AV Mode Policy on /" << getName() << "... "
            << std::flush;
  finishAction(on ? enable_controller_av_mode(getHandle().lo(), getHandle().hi())
            : disable_controller_av_mode(getHandle().lo(), getHandle().hi()));
  return 0;
}

int ControllerCorvin::setLbaReorder(const std::string& value) {
  if (value != "on" && value != "off") throw KQ_Exception(kBadCommand);
  std::cout << "Setting LBA Reordering on /" << getName() << " to [" << value << "]"
            << std::flush;
  const int result = value == "on"
                         ? enable_controller_lba_reordering(getHandle().lo(), getHandle().hi())
                         : disable_controller_lba_reordering(getHandle().lo(), getHandle().hi());
  // A failure has to leave the method here, or " ... Done." would be printed for a setting the
  // library refused.
  if (result != 0) throwLibraryError();
  std::cout << " ... Done." << std::endl;
  return 0;
}

int ControllerCorvin::setAutoRebuild(const std::string& word) {
  const std::string value = wordValue(word);
  std::cout << "Setting Auto-Rebuild Policy on /" << getName() << " to " << value << " ... "
            << std::flush;
  uint8_t policy = 0;
  if (value == "on") {
    policy = kAutoRebuildOn;
  } else if (value != "off") {
    // The progress line is already open, so it is closed with "Failed." before the throw. No
    // library call has been made at this point.
    std::cout << "Failed." << std::endl;
    throw KQ_Exception(kBadValue);
  }
  finishAction(OperationLog::current().setAutoRebuild(getHandle().lo(), getHandle().hi(), policy));
  return 0;
}

int ControllerCorvin::setAutoCarveSize(const std::string& word) {
  const std::string value = wordValue(word);
  // A whole number and nothing else.
  char* end = nullptr;
  const long size = std::strtol(value.c_str(), &end, 10);
  // strtol stops at the first character it cannot use, so "1500x" leaves end on the x and is
  // refused. An empty value leaves end on the terminator and needs its own test. A number too
  // large for long comes back as LONG_MAX and fails the upper limit; 1024 and 2048 themselves
  // pass.
  if (value.empty() || *end != '\0' || size < 1024 || size > 2048) {
    throw KQ_Exception(kBadCarveSize);
  }
  std::cout << "Setting Auto-Carving Size on /" << getName() << " to " << value << " GB ... "
            << std::flush;
  // One less than the size in sectors: 1024 gives 2147483647 and 2048 gives 4294967295, the
  // largest 32-bit value. The cast stands before the multiplication so that the product is formed
  // in 64 bits even where long has 32.
  const uint64_t sectors = static_cast<uint64_t>(size) * kCarveUnit - 1;
  finishAction(OperationLog::current().setLunSize(getHandle().lo(), getHandle().hi(), sectors));
  return 0;
}
