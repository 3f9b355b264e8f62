// The R300-family back-end objects the dispatchers hand down, and their
// state classes.
// Offers: KQ_R300BackendState (zeroed, holds the enclosure cache storage),
// KQ_R355VABackendState and KQ_Arch9BackendState (no state of their own);
// the objects KQ_R300Backend, KQ_R355VABackend, KQ_Arch9Backend.
#ifndef KQ_LIBRARY_BACKEND_R300_R300_BACKEND_STATE_H_
#define KQ_LIBRARY_BACKEND_R300_R300_BACKEND_STATE_H_

#include <cstddef>
#include <cstdint>

#include "library/backend/enclosure/enclosure_record.h"

/// State of the R300-family back-end: the enclosure record cache,
/// one record per controller x 16 + enclosure, all controllers.
class KQ_R300BackendState {
 public:
  static constexpr size_t kEnclosureRecords = 16 * 16;

  constexpr KQ_R300BackendState() : enclosure_cache_{} {}
  KQ_R300BackendState(const KQ_R300BackendState&) = delete;
  KQ_R300BackendState& operator=(const KQ_R300BackendState&) = delete;

  /// Record `index` (0 .. kEnclosureRecords-1), or null.
  KQ_EnclosureRecord* enclosureRecord(size_t index) {
    return index < kEnclosureRecords ? &enclosure_cache_[index] : nullptr;
  }

 private:
  KQ_EnclosureRecord enclosure_cache_[kEnclosureRecords];
};

/// The object of the R355VA-only routines; nothing of its own.
class KQ_R355VABackendState : public KQ_R300BackendState {
 public:
  constexpr KQ_R355VABackendState() = default;
};

/// The object of the family-9 value command; nothing of its own.
class KQ_Arch9BackendState : public KQ_R300BackendState {
 public:
  constexpr KQ_Arch9BackendState() = default;
};

/// First argument of every R300 routine unless another object is named;
/// the enclosure services keep their records in it.
extern KQ_R300BackendState KQ_R300Backend;
/// R355VA-only routines (link speed, NCQ, unit parameters 21-23, I/O
/// statistics, bus information).
extern KQ_R355VABackendState KQ_R355VABackend;
/// The family-9 value command only.
extern KQ_Arch9BackendState KQ_Arch9Backend;

#endif  // KQ_LIBRARY_BACKEND_R300_R300_BACKEND_STATE_H_
