// Texts of the JBOD export, spin-up, stagger and auto-carving policies.
#include <cstdint>
#include <iostream>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "library/api/api_controller.h"
#include "library/api/api_settings.h"

namespace {

// The spin-up count a controller reports when staggering is off.
constexpr uint32_t kSpinupDisabled = 255;

}  // namespace

std::string Controller::exportJbodPolicyText() {
  if (!family().has(FamilyFeature::controllerPolicies)) return "Not Supported";
  uint8_t flag = 0;
  if (get_controller_export_jbod(handle_.lo(), handle_.hi(), &flag) != 0) {
    std::cout << "Failed." << std::endl;
    throwLibraryError();
  }
  return flag != 0 ? "on" : "off";
}

std::string Controller::spinupPolicyText() {
  if (!family().has(FamilyFeature::controllerPolicies)) return "Not Supported";
  uint32_t count = 0;
  if (get_controller_spinups_allowed(handle_.lo(), handle_.hi(), &count) != 0) {
    throwLibraryError();
  }
  if (count == kSpinupDisabled) return "Disabled";
  return std::to_string(count);
}

std::string Controller::staggerPolicyText() {
  if (!family().has(FamilyFeature::controllerPolicies)) return "Not Supported";
  uint32_t time = 0;
  if (get_controller_stagger_time(handle_.lo(), handle_.hi(), &time) != 0) {
    throwLibraryError();
  }
  // The spin-up count only decides between "N/A" and the number; its
  // failure is not the stagger time's.
  uint32_t count = 0;
  const bool known = get_controller_spinups_allowed(handle_.lo(), handle_.hi(), &count) == 0;
  if (known && count == kSpinupDisabled && time == 0) return "N/A";
  return std::to_string(time);
}

std::string Controller::autoCarvePolicyText(const std::string& messageMode) {
  if (!family().has(FamilyFeature::controllerPolicies)) return "Not Supported.";
  uint8_t flag = 0;
  try {
    if (get_controller_multi_lun_policy(handle_.lo(), handle_.hi(), &flag) != 0) {
      throwLibraryError();
    }
  } catch (KQ_Exception& error) {
    if (messageMode == "showmessage") std::cerr << error.getMessage() << std::endl;
    return "";
  }
  if (flag == 1) return "on";
  if (flag == 0) return "off";
  return "";
}
