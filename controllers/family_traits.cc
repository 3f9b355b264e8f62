#include "controllers/family_traits.h"

#include "controllers/controller_r100.h"
#include "controllers/controller_r300.h"
#include "controllers/controller_r355va.h"
#include "controllers/controller_r400.h"

namespace {

using F = FamilyFeature;

template <typename... Features>
constexpr uint64_t set(Features... features) {
  return (static_cast<uint64_t>(features) | ... | 0u);
}

template <class Family>
std::unique_ptr<Controller> make(const std::string& name, int number, KQ_ObjectId handle) {
  return std::make_unique<Family>(name, number, handle);
}

// What every family after the oldest has.
constexpr uint64_t kLaterFamilies =
    set(F::controllerPolicies, F::performanceMonitor, F::eventCapture, F::unitMigration,
        F::verifyRate, F::firmwareUpdate, F::batteryBackup, F::unitPolicies, F::taskQueries,
        F::plainUnitVerify);

// What the two newest families add to that.
constexpr uint64_t kNewerFamilies =
    set(F::autoRebuildPolicy, F::ioStatistics, F::raid6, F::volumeRows, F::durasafe,
        F::unitQueuing, F::identify, F::driveFlags, F::driveDetails);

// In the order of the codes. No family has 5: its row holds the word lists
// of the codes between the R300 and the R355VA, the R300's without what
// only the R300 class has.
const FamilyTraits kFamilies[] = {
    {3, make<ControllerR100>, set(F::mediaScan, F::rebuildPause, F::largeStripes), 0, 0},
    {4, make<ControllerR300>, kLaterFamilies | set(F::cacheOnDegrade), 128, 60},
    {5, nullptr, kLaterFamilies, 128, 60},
    {6, make<ControllerR355VA>, kLaterFamilies | kNewerFamilies | set(F::hostEnclosures), 128,
     60},
    {8, make<ControllerR400>,
     kLaterFamilies | kNewerFamilies |
         set(F::vports, F::phys, F::capacityCounters, F::sasDrives, F::controllerEnclosures),
     16, 6},
};

}  // namespace

const FamilyTraits* FamilyTraits::find(int code) {
  for (const FamilyTraits& row : kFamilies) {
    if (row.code == code && row.build != nullptr) return &row;
  }
  return nullptr;
}

const FamilyTraits& FamilyTraits::of(int code) {
  const FamilyTraits* found = &kFamilies[0];
  for (const FamilyTraits& row : kFamilies) {
    if (row.code <= code) found = &row;
  }
  return *found;
}
