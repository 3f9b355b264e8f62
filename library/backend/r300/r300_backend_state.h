// State classes of the back-end objects the dispatchers hand down.
// Offers: KQ_R300BackendState (zeroed, holds the enclosure cache storage),
// KQ_R355VABackendState and KQ_Arch9BackendState (no state of their own).
// The objects are in library/dispatch/backend_objects.h.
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

#endif  // KQ_LIBRARY_BACKEND_R300_R300_BACKEND_STATE_H_
