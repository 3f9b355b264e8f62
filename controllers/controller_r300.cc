#include "controllers/controller_r300.h"

#include <iostream>

#include "core/command_words.h"
#include "library/api/api_settings_write.h"
#include "core/kq_exception.h"
#include "library/api/api_bbu.h"
#include "library/api/api_controller.h"
#include "library/api/api_events.h"
#include "library/api/api_limits.h"
#include "library/api/api_settings.h"
#include "library/api/controller_list.h"
#include "library/api/object_id_codec.h"
#include "library/messages/last_error.h"

namespace {

constexpr int kBadValue = 33;
constexpr int kBadSetCommand = 62;

}  // namespace

ControllerR300::ControllerR300(const std::string& name, int number,
                               KQ_ObjectId handle)
    : ControllerCorvin(name, number, handle) {
  setArchitecture(4);
}

ControllerR300::~ControllerR300() = default;

int ControllerR300::setIgnoreFuaWrite(std::istream& rest, const std::string& value) {
  if (!atEnd(rest) || (value != "on" && value != "off")) throw KQ_Exception(kBadSetCommand);
  const bool on = value == "on";
  std::cout << (on ? "Enabling" : "Disabling") << " controller /c" << getNumber()
            << " ignore FUA write policy ... " << std::flush;
  const int result = on ? enable_controller_ignore_fua_write(getHandle().lo(), getHandle().hi())
                        : disable_controller_ignore_fua_write(getHandle().lo(), getHandle().hi());
  if (result != 0) {
    std::cout << "Failed." << std::endl;
    throwLibraryError();
  }
  std::cout << "Done." << std::endl;
  return 0;
}

std::string ControllerR300::ignoreFuaWriteText() {
  uint8_t flag = 0;
  if (get_controller_ignore_fua_write(getHandle().lo(), getHandle().hi(), &flag) != 0) {
    std::cout << "Failed." << std::endl;
    throwLibraryError();
  }
  return flag == 1 ? "ON" : "OFF";
}

int ControllerR300::setCacheOnDegrade(const std::string& word) {
  const bool cacheOff = word == "ondegrade=cacheoff";
  if (!cacheOff && word != "ondegrade=follow") throw KQ_Exception(kBadValue);
  std::cout << (cacheOff ? "Disabling" : "Unsetting Disable") << " Cache On Degrade Policy on /"
            << getName() << "... " << std::flush;
  const int result =
      cacheOff ? enable_controller_cache_off_on_degrade(getHandle().lo(), getHandle().hi())
               : disable_controller_cache_off_on_degrade(getHandle().lo(), getHandle().hi());
  if (result != 0) {
    std::cout << "Failed." << std::endl;
    throwLibraryError();
  }
  std::cout << "Done." << std::endl;
  return 0;
}

std::string ControllerR300::cacheOnDegradeText() {
  uint8_t flag = 0;
  if (get_controller_cache_off_on_degrade(getHandle().lo(), getHandle().hi(), &flag) != 0) {
    throwLibraryError();
  }
  return flag != 0 ? "Cache Off" : "Follow Unit Policy";
}
