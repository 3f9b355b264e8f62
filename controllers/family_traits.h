// What each controller family has, by architecture code: the one place the
// command layer tells the families apart. Everything else asks a trait by
// name; the family classes keep only the operations they do differently.
#ifndef KQ_CONTROLLERS_FAMILY_TRAITS_H_
#define KQ_CONTROLLERS_FAMILY_TRAITS_H_

#include <cstdint>
#include <memory>
#include <string>

class Controller;
struct KQ_ObjectId;

/// One thing a family has; a row of the table holds a set of them.
enum class FamilyFeature : uint64_t {
  // The oldest family only (R100, code 3).
  mediaScan = 1ull << 0,          ///< media scan start and stop
  rebuildPause = 1ull << 1,       ///< pausing and resuming a rebuild
  largeStripes = 1ull << 2,       ///< stripes of 64 KB to 1 MB (RAID 5: 64 KB only)
                                  ///< instead of 16, 64 or 256 KB

  // Every later family (codes 4, 6, 8).
  controllerPolicies = 1ull << 3, ///< JBOD export, spin-up, stagger, auto-detect, auto-carving
  performanceMonitor = 1ull << 4,
  eventCapture = 1ull << 5,
  unitMigration = 1ull << 6,
  verifyRate = 1ull << 7,         ///< a verify rate that can be set
  firmwareUpdate = 1ull << 8,     ///< taken by the update of every controller
  batteryBackup = 1ull << 9,      ///< a battery backup unit the library reports on
  unitPolicies = 1ull << 10,      ///< unit names, serials, volume counts, auto-verify,
                                  ///< ignore-ECC and the status mark of unit rows
  taskQueries = 1ull << 11,       ///< whether a unit's task runs (its paused texts) and
                                  ///< whether the unit was initialized
  plainUnitVerify = 1ull << 12,   ///< old-syntax verify of RAID 0, spare and JBOD units

  // The R300 family only (code 4); its class has the bodies.
  cacheOnDegrade = 1ull << 13,    ///< the cache-on-degrade policy in "show all"

  // The R355VA and R400 families (codes 6 and 8).
  autoRebuildPolicy = 1ull << 14, ///< the auto-rebuild text is read, not "Not Supported.";
                                  ///< "show all" lists it with carving and bus words
  ioStatistics = 1ull << 15,      ///< I/O counts of the controller and its ports
  raid6 = 1ull << 16,
  volumeRows = 1ull << 17,        ///< a unit's volume (LUN) rows in the unit table
  durasafe = 1ull << 18,          ///< the durasafe policy of units
  unitQueuing = 1ull << 19,       ///< the command queuing policy of units
  identify = 1ull << 20,          ///< identify of units and of the ports' slots
  driveFlags = 1ull << 21,        ///< a drive flag byte that marks a drive unusable
  driveDetails = 1ull << 22,      ///< a drive's interface, link speed, NCQ and counters;
                                  ///< without it every drive counts as SATA

  // The R400 family only (code 8).
  vports = 1ull << 23,            ///< a port per drive connection: tables with VPort, Phy
                                  ///< and Encl-Slot, the port count is the connection count
  phys = 1ull << 24,              ///< SAS phys
  capacityCounters = 1ull << 25,  ///< capacity counters and link limits, a drive limit per unit
  sasDrives = 1ull << 26,         ///< SAS drives beside SATA: WWN, drive info, the mixed-drive
                                  ///< check, "Queuing" for NCQ
  controllerEnclosures = 1ull << 27,  ///< enclosures held by the controller (/cN/eM)

  // The R355VA family only (code 6).
  hostEnclosures = 1ull << 28,    ///< enclosures held by the registry alone (/eN)
};

/// One row of the family table.
struct FamilyTraits {
  /// The architecture code the row begins at.
  int code;
  /// A new object of the family's class; null where no family has the code.
  std::unique_ptr<Controller> (*build)(const std::string& name, int number,
                                       KQ_ObjectId handle);
  /// FamilyFeature bits.
  uint64_t features;
  /// Most drives spun up at once, longest stagger time (0 without the policies).
  unsigned long spinupLimit;
  unsigned long staggerLimit;

  bool has(FamilyFeature feature) const {
    return (features & static_cast<uint64_t>(feature)) != 0;
  }

  /// The row of a family's own code; null for a code that no family has,
  /// which the registry refuses.
  static const FamilyTraits* find(int code);
  /// The traits a code reads: its own row, else the row below it (codes
  /// below the oldest family read the oldest family's). Only the code-taking
  /// word lists ever see a code that no family has.
  static const FamilyTraits& of(int code);
};

#endif  // KQ_CONTROLLERS_FAMILY_TRAITS_H_
