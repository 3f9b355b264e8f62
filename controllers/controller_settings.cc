// The set command's policy keys of the Controller base class: JBOD export,
// spin-up count, stagger time, auto-carving and the task rates.
#include <iostream>
#include <string>

#include "controllers/controller.h"
#include "core/command_words.h"
#include "core/kq_exception.h"
#include "library/api/api_settings_write.h"
#include "shell/operation_log.h"

namespace {

constexpr int kBadOperation = 24;
constexpr int kBadValue = 33;

}  // namespace

void Controller::finishAction(int result) {
  if (result != 0) {
    std::cout << "Failed." << std::endl;
    throwLibraryError();
  }
  std::cout << "Done." << std::endl;
}

int Controller::setExportJbodCommand(const std::string& word) {
  if (!family().has(FamilyFeature::controllerPolicies)) throw KQ_Exception(kBadOperation);
  const bool on = word == "exportjbod=on";
  if (!on && word != "exportjbod=off") throw KQ_Exception(kBadValue);
  std::cout << (on ? "Enabling" : "Disabling") << " JBOD Export Policy on /" << name_ << "... "
            << std::flush;
  finishAction(on ? enable_controller_export_jbod(handle_.lo(), handle_.hi())
                  : disable_controller_export_jbod(handle_.lo(), handle_.hi()));
  return 0;
}

int Controller::setSpinupCommand(const std::string& word) {
  if (!family().has(FamilyFeature::controllerPolicies)) throw KQ_Exception(kBadOperation);
  unsigned long count = 0;
  const unsigned long limit = family().spinupLimit;
  if (!wholeNumber(wordValue(word), &count) || count == 0 || count > limit) {
    throw KQ_Exception(kBadValue);
  }
  std::cout << "Setting Disk Spinup Policy on /" << name_ << " to [" << count << "] ... "
            << std::flush;
  finishAction(OperationLog::current().setNumberSpinupsAllowed(handle_.lo(), handle_.hi(),
                                                               static_cast<uint32_t>(count)));
  return 0;
}

int Controller::setStaggerCommand(const std::string& word) {
  if (!family().has(FamilyFeature::controllerPolicies)) throw KQ_Exception(kBadOperation);
  unsigned long time = 0;
  const unsigned long limit = family().staggerLimit;
  if (!wholeNumber(wordValue(word), &time) || time > limit) throw KQ_Exception(kBadValue);
  std::cout << "Setting Spinup Stagger Time Policy on /" << name_ << " to [" << time << "] ... "
            << std::flush;
  finishAction(OperationLog::current().setStaggerTime(handle_.lo(), handle_.hi(), static_cast<uint32_t>(time)));
  return 0;
}

int Controller::setAutoCarveCommand(const std::string& word) {
  if (!family().has(FamilyFeature::controllerPolicies)) throw KQ_Exception(kBadOperation);
  const std::string value = wordValue(word);
  std::cout << "Setting Auto-Carving Policy on /" << name_ << " to " << value << " ... "
            << std::flush;
  int result = 0;
  if (value == "on") {
    result = OperationLog::current().enableMultiLunPolicy(handle_.lo(), handle_.hi());
  } else if (value == "off") {
    result = OperationLog::current().disableMultiLunPolicy(handle_.lo(), handle_.hi());
  } else {
    std::cout << "Failed." << std::endl;
    throw KQ_Exception(kBadValue);
  }
  // A library failure leaves the action line open.
  if (result != 0) throwLibraryError();
  std::cout << "Done." << std::endl;
  return 0;
}

