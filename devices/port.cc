#include "devices/port.h"

#include <iostream>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "core/library_failure.h"
#include "library/api/api_controller.h"
#include "library/api/api_drives.h"
#include "library/api/api_limits.h"
#include "library/api/api_unit_settings.h"
#include "library/api/api_units.h"
#include "library/api/object_id_codec.h"
#include "library/messages/last_error.h"
#include "shell/help.h"
#include "shell/operation_log.h"
#include "shell/shell.h"
#include "units/id_list_count.h"

namespace {

constexpr int kInvalidPortCommandOfController = 34;
constexpr int kInvalidPortCommand = 35;
constexpr int kInvalidPortSyntax = 36;
constexpr int kInvalidPortExport = 85;
constexpr int kInvalidPortSetIdentify = 86;
constexpr int kInvalidPortSet = 87;

}  // namespace

Port::Port(Controller* controller, const std::string& name, int index,
           const KQ_ObjectId& id)
    : controller_(controller), name_(name), index_(index), id_(id),
      path_("/" + controller->getName() + "/" + name) {}

Port::~Port() = default;

int Port::execute(std::istream& rest) {
  if (atEndAfterBlanks(rest)) throw KQ_Exception(kInvalidPortSyntax);
  std::string verb;
  if (!(rest >> verb)) throw KQ_Exception(kInvalidPortSyntax);
  if (verb == "help" || verb == "?") {
    Shell::getHelp()->helpPort("all");
  } else if (verb == "show") {
    show(rest);
  } else if (verb == "export" || verb == "remove") {
    remove(rest);
  } else if (verb == "set") {
    set(rest);
  } else {
    throw KQ_Exception(kInvalidPortCommand);
  }
  return 0;
}

void Port::set(std::istream& rest) {
  std::string word;
  while (rest >> word) {
    if (word == "help" || word == "?") {
      Shell::getHelp()->helpPort("set");
      return;
    }
    if (word.find("identify=") != std::string::npos) {
      setIdentify(word.substr(word.find('=') + 1));
    } else if (word == "pmstat=clear") {
      clearPmstat(rest);
      return;
    } else {
      throw KQ_Exception(kInvalidPortSet);
    }
  }
}

void Port::setIdentify(const std::string& value) {
  if (!controller_->family().has(FamilyFeature::identify)) {
    throw KQ_Exception(kInvalidPortCommandOfController);
  }
  if (value != "on" && value != "off") throw KQ_Exception(kInvalidPortSetIdentify);
  std::cout << "Setting Port Identify on " << path_ << " to [" << value << "] ... " << std::flush;
  if (!isInEnclosureSlot()) {
    std::cout << "N/A" << std::endl;
    return;
  }
  const uint8_t enable = value == "on" ? 1 : 0;
  OperationLog* log = OperationLog::instance();
  const int result = log != nullptr ? log->identifyPort(id_.lo(), id_.hi(), enable)
                                    : set_port_identify(id_.lo(), id_.hi(), enable);
  if (result != 0) {
    std::cout << "Failed." << std::endl;
    throwLastLibraryError();
  }
  std::cout << "Done." << std::endl;
}

void Port::remove(std::istream& rest) {
  bool quiet = false;
  std::string word;
  while (rest >> word) {
    if (word == "help" || word == "?") {
      Shell::getHelp()->helpPort("remove");
      return;
    }
    if (word == "quiet" || word == "q") {
      quiet = true;
    } else {
      throw KQ_Exception(kInvalidPortExport);
    }
  }
  removeDrive(quiet);
}


bool Port::isEmpty() {
  uint8_t status = 0;
  if (get_drive_status(id_.lo(), id_.hi(), &status) != 0) return true;
  return status == 0;
}

bool Port::isInEnclosureSlot() {
  KQ_ObjectId slot = KQ_ObjectId::Empty();
  if (get_port_slot(id_.lo(), id_.hi(), &slot) != 0) return false;
  uint8_t controller = 0, enclosure = 0, index = 0;
  if (unpack_slot_id(slot.lo(), slot.hi(), &controller, &enclosure, &index) != 0) {
    return false;
  }
  return index != 0xFF;
}
