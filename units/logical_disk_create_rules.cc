// The configuration rules a new unit is checked against before it is
// created, for every RAID type but RAID 50 (which has its own).
#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "units/logical_disk.h"

namespace {

constexpr int kBadPortCount = 10;
constexpr int kInvalidStripe = 27;
constexpr int kNotOnArchitecture = 29;

bool IsStripeOf16To256(int code) { return code == 5 || code == 7 || code == 9; }

}  // namespace

int LogicalDisk::validateConfig() {
  const size_t drives = portList_.size() + sourcePortList_.size();
  const FamilyTraits& family = owner_->family();
  // The options a family without unit policies cannot keep for a unit.
  auto refuseOptions = [&](bool ignoreEcc) {
    if (family.has(FamilyFeature::unitPolicies)) return;
    if (autoVerify_ != 0 || noQueuePolicy_ != 0 || (ignoreEcc && ignoreEcc_ != 0)) {
      throw KQ_Exception(kNotOnArchitecture);
    }
  };
  switch (type_) {
    case 0:
    case 5:
    case 6: {
      const size_t least = type_ == 0 ? 2 : type_ == 5 ? 3 : 4;
      if (drives < least || (type_ == 6 && drives % 2 != 0)) throw KQ_Exception(kBadPortCount);
      checkDrivesUsable();
      checkNameLength(userName_);
      if (family.has(FamilyFeature::largeStripes)) {
        const bool fits = type_ == 5 ? stripeCode_ == 7 : stripeCode_ >= 7 && stripeCode_ <= 11;
        if (!fits) throw KQ_Exception(kInvalidStripe);
        refuseOptions(true);
      } else if (!IsStripeOf16To256(stripeCode_)) {
        throw KQ_Exception(kInvalidStripe);
      }
      return 1;
    }
    case 1:
    case 2:
      if (drives != 2) throw KQ_Exception(kBadPortCount);
      refuseOptions(true);
      checkNameLength(userName_);
      return 1;
    case 7:
      if (!family.has(FamilyFeature::raid6)) throw KQ_Exception(kNotOnArchitecture);
      if (drives < 5) throw KQ_Exception(kBadPortCount);
      checkDrivesUsable();
      checkNameLength(userName_);
      if (stripeCode_ != 7) throw KQ_Exception(kInvalidStripe);
      // A new RAID-6 unit always has its two parities; no word changes that.
      return 1;
    default:  // single disk, spare, JBOD: the port list alone counts
      if (portList_.size() != 1) throw KQ_Exception(kBadPortCount);
      checkDrivesUsable();
      checkNameLength(userName_);
      refuseOptions(false);
      return 1;
  }
}
