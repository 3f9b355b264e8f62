#include "library/dispatch/family_dispatch.h"

#include "library/os/object_id.h"
#include "library/messages/last_error.h"
#include "library/os/device_manager.h"

namespace {

struct KindRule {
  uint8_t kind;
  uint32_t library_code;
};

KindRule RuleOf(KQ_KindCheck check) {
  switch (check) {
    case KQ_KindCheck::kController: return {kKindController, 0x08};
    case KQ_KindCheck::kUnit: return {kKindUnit, 0x09};
    case KQ_KindCheck::kDrive: return {kKindPort, 0x0A};
    case KQ_KindCheck::kPort: return {kKindPort, 0x0B};
    case KQ_KindCheck::kEnclosure: return {kKindEnclosure, 0x5C};
    case KQ_KindCheck::kFan: return {kKindFan, 0x5D};
    case KQ_KindCheck::kPowerSupply: return {kKindPowerSupply, 0x75};
    case KQ_KindCheck::kDoorLock: return {kKindDoorLock, 0x5E};
    case KQ_KindCheck::kAlarm: return {kKindAlarm, 0x5F};
    case KQ_KindCheck::kDriveSlot: return {kKindDriveSlot, 0x60};
    case KQ_KindCheck::kTempSensor: return {kKindTempSensor, 0x6E};
    case KQ_KindCheck::kPhy: return {kKindPhy, 0x78};
    case KQ_KindCheck::kElement: break;
  }
  return {0, 0x77};
}

bool IsR300Family(int32_t family, bool with_arch9) {
  return family == kFamilyR300 || family == kFamilyR355VA ||
         family == kFamilyR400 || (with_arch9 && family == kFamilyArch9);
}

}  // namespace

bool check_kind(uint32_t id_lo, KQ_KindCheck check) {
  const uint8_t kind = id_kind(id_lo);
  const KindRule rule = RuleOf(check);
  bool ok = check == KQ_KindCheck::kElement
                ? (kind >= kKindUnit && kind <= kKindDriveSlot) ||
                      kind == kKindTempSensor
                : kind == rule.kind;
  if (!ok) record_library_error(rule.library_code);
  return ok;
}

KQ_Route route_for_family(int32_t family, KQ_FamilyClass cls) {
  switch (cls) {
    case KQ_FamilyClass::kA:
    case KQ_FamilyClass::kB:
      if (family == kFamilyR100) return KQ_Route::kR100;
      return IsR300Family(family, cls == KQ_FamilyClass::kA)
                 ? KQ_Route::kR300
                 : KQ_Route::kSilent;
    case KQ_FamilyClass::kC:
    case KQ_FamilyClass::kD:
      if (family == kFamilyR100) return KQ_Route::kRefused;
      return IsR300Family(family, cls == KQ_FamilyClass::kC)
                 ? KQ_Route::kR300
                 : KQ_Route::kSilent;
    case KQ_FamilyClass::kE:
      if (family == kFamilyR100 || family == kFamilyR300) {
        return KQ_Route::kRefused;
      }
      return family == kFamilyR355VA || family == kFamilyR400
                 ? KQ_Route::kR300
                 : KQ_Route::kSilent;
    case KQ_FamilyClass::kF:
      if (family == kFamilyR100 || family == kFamilyR300 ||
          family == kFamilyR355VA) {
        return KQ_Route::kRefused;
      }
      return family == kFamilyR400 ? KQ_Route::kR300 : KQ_Route::kSilent;
    case KQ_FamilyClass::kG:
      return family == kFamilyR100 ? KQ_Route::kR100 : KQ_Route::kRefused;
  }
  return KQ_Route::kSilent;
}

KQ_Route route_family(KQ_LibraryContext* context, uint32_t id_lo,
                      uint32_t id_hi, KQ_FamilyClass cls) {
  const int32_t family = lookup_controller_family(context, id_lo, id_hi);
  const KQ_Route route = route_for_family(family, cls);
  if (route == KQ_Route::kRefused) record_library_error(0x02);
  return route;
}

int dispatch_get_controller_arch_code(KQ_LibraryContext* context,
                                      uint32_t id_lo, uint32_t id_hi,
                                      int32_t* code) {
  int32_t arch;
  switch (lookup_controller_family(context, id_lo, id_hi)) {
    case 3: arch = 3; break;
    case 4: arch = 4; break;
    case 6: case 7: arch = 6; break;
    case 8: arch = 8; break;
    case 9: arch = 9; break;
    default: return -1;
  }
  if (code != nullptr) *code = arch;
  return 0;
}
