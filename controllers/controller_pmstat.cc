// The controller's performance monitor: switching it, its configuration
// and the statistics table of its ports.
#include <iostream>
#include <string>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "devices/port.h"
#include "library/api/api_statistics.h"
#include "library/messages/last_error.h"

namespace {

constexpr int kInvalidOperation = 24;
constexpr int kInvalidSetArgument = 14;

}  // namespace

void Controller::setPmstatCommand(std::istream&, const std::string& value) {
  if (!family().has(FamilyFeature::performanceMonitor)) throw KQ_Exception(kInvalidOperation);
  if (value != "on" && value != "off") throw KQ_Exception(kInvalidSetArgument);
  std::cout << "Setting Performance Monitoring on /" << name_ << " to " << "[" << value << "]"
            << std::flush;
  const int result = value == "on" ? enable_controller_pmstat(handle_.lo(), handle_.hi())
                                   : disable_controller_pmstat(handle_.lo(), handle_.hi());
  // A failed switch is told on the line only.
  std::cout << (result == 0 ? "... Done." : "... Failed.") << std::endl;
}

void Controller::showPmstatCommand(const std::string& type) {
  if (!family().has(FamilyFeature::performanceMonitor)) throw KQ_Exception(kInvalidOperation);
  if (printPmstatConfig() == -1) {
    std::cout << "Performance Monitor not supported." << std::endl;
    return;
  }
  if (type == "ra") showPmstatAverage();
  else if (type == "inst" || type == "none") showPmstatInstant();
}

int Controller::printPmstatConfig() {
  std::cout << "Performance Monitor: " << std::flush;
  uint8_t state = 0;
  if (get_controller_pmstat_state(handle_.lo(), handle_.hi(), &state) != 0) {
    std::cout << "...API pmstat enable state interface failed." << std::endl;
    return -1;
  }
  std::cout << (state != 0 ? "on" : "off") << std::endl;
  KQ_PmstatConfig config;
  if (get_controller_pmstat_config(handle_.lo(), handle_.hi(), &config) != 0) {
    std::cout << "API pmstat config interface failed." << std::endl;
    return -1;
  }
  std::cout << "Version: " << static_cast<unsigned>(pmstat_config_version(config)) << std::endl;
  if (pmstat_config_capability(config) != 0) {
    std::cout << "Capability: " << pmstat_config_capability(config) << std::endl;
  }
  std::cout << "Max Commands to save: " << pmstat_config_max_commands(config) << std::endl
            << "Max extended to save: " << pmstat_config_max_extended(config) << std::endl;
  return 0;
}

void Controller::printPmstatHeader() {
  std::cout << std::endl
            << "                               Queue           Xfer         Resp" << std::endl
            << "Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)" << std::endl
            << std::string(72, '-') << std::endl;
}

void Controller::showPmstatInstant() {
  std::cout << "Requested data: Instantaneous Drive Statistics" << std::endl;
  printPmstatHeader();
  for (size_t i = 0; i < ports_.size(); ++i) {
    auto it = ports_.find("p" + std::to_string(i));
    if (it != ports_.end()) it->second->showInstantStats(false);
  }
}

void Controller::showPmstatAverage() {
  std::cout << "Requested data: Running Average Drive Statistics" << std::endl;
  printPmstatHeader();
  for (size_t i = 0; i < ports_.size(); ++i) {
    auto it = ports_.find("p" + std::to_string(i));
    if (it != ports_.end()) it->second->showRunningAverageStats(false, 0);
  }
}

int Controller::getPmstatConfig(KQ_PmstatConfig* config) {
  if (!family().has(FamilyFeature::performanceMonitor)) return -1;
  if (get_controller_pmstat_config(handle_.lo(), handle_.hi(), config) != 0) throwLibraryError();
  return 0;
}
