// The frame every dispatcher is built on: kind checks, family classes,
// the 0x02 refusal.
// Offers: KQ_KindCheck + check_kind(), KQ_FamilyClass, KQ_Route,
// route_for_family() (pure), route_family() (asks the device manager and
// records 0x02 where the class refuses), dispatch_get_controller_arch_code.
//
// A dispatcher reads:
//   if (!check_kind(id_lo, KQ_KindCheck::kUnit)) return -1;
//   switch (route_family(ctx, id_lo, id_hi, KQ_FamilyClass::kC)) {
//     case KQ_Route::kR100: return r100_...(&KQ_R100Backend, id_lo, ...);
//     case KQ_Route::kR300: return r300_...(&KQ_R300Backend, id_lo, ...);
//     default: return -1;
//   }
#ifndef KQ_LIBRARY_DISPATCH_FAMILY_DISPATCH_H_
#define KQ_LIBRARY_DISPATCH_FAMILY_DISPATCH_H_

#include <cstdint>

struct KQ_LibraryContext;

/// The kind an operation needs, with the library error of a wrong kind.
enum class KQ_KindCheck {
  kController,   // 1, 0x08
  kUnit,         // 2, 0x09
  kDrive,        // 3, 0x0A
  kPort,         // 3, 0x0B
  kEnclosure,    // 4, 0x5C
  kFan,          // 5, 0x5D
  kPowerSupply,  // 6, 0x75
  kDoorLock,     // 7, 0x5E
  kAlarm,        // 8, 0x5F
  kDriveSlot,    // 9, 0x60
  kTempSensor,   // 13, 0x6E
  kPhy,          // 14, 0x78
  kElement,      // 2-9 or 13, 0x77
};

/// True when byte 0 of the ID fits; otherwise records the kind's library
/// error and returns false.
bool check_kind(uint32_t id_lo, KQ_KindCheck kind);

/// Which families an operation serves (classes A to G).
enum class KQ_FamilyClass {
  kA,  // all: 3 R100; 4, 6, 8, 9 R300
  kB,  // all but 9
  kC,  // not R100 (3 refused)
  kD,  // not R100 (refused), not 9 (silent)
  kE,  // R355VA and later: 3, 4 refused
  kF,  // R400 only: 3, 4, 6 refused
  kG,  // R100 only: every other family refused, -1 included
};

/// Where a call goes.
enum class KQ_Route {
  kR100,     // the R100 routine
  kR300,     // the R300 routine
  kRefused,  // library error 0x02 (recorded by route_family)
  kSilent,   // -1 with the record untouched
};

/// The route of a family in a class; records nothing.
KQ_Route route_for_family(int32_t family, KQ_FamilyClass cls);
/// Asks the device manager once and routes; records 0x02 for kRefused.
KQ_Route route_family(KQ_LibraryContext* context, uint32_t id_lo,
                      uint32_t id_hi, KQ_FamilyClass cls);

/// Families 3, 4, 6, 7, 8, 9 give codes 3, 4, 6, 6, 8, 9 and 0; any other
/// gives -1 without writing the code or recording anything.
int dispatch_get_controller_arch_code(KQ_LibraryContext* context,
                                      uint32_t id_lo, uint32_t id_hi,
                                      int32_t* code);

#endif  // KQ_LIBRARY_DISPATCH_FAMILY_DISPATCH_H_
