// The R300 family's unit description: a depth-first list of 20-byte
// descriptors, and the unit's LUN (volume) table.
// Offers: KQ_UnitDescriptor, KQ_UnitConfig, KQ_LunEntry, KQ_LunTable and
// their size constants.
#ifndef KQ_LIBRARY_BACKEND_R300_UNIT_DESCRIPTOR_H_
#define KQ_LIBRARY_BACKEND_R300_UNIT_DESCRIPTOR_H_

#include <cstddef>
#include <cstdint>

/// Configuration types the library looks at.
enum KQ_ConfigType : uint8_t {
  kConfigStripe = 0,
  kConfigRaid6 = 7,
  kConfigDrive = 12,
  kConfigMigrating = 32,
  kConfigRaid6Extra = 48,
  kConfigEnd = 0xFF,
};

/// Unit status bytes.
enum KQ_UnitStatusCode : uint8_t {
  kStatusOk = 0xFF,
  kStatusVerifying = 0xFB,
  kStatusInitializing = 0xF7,
  kStatusDegraded = 0xEF,
  kStatusRebuilding = 0xDF,
  kStatusRecovery = 0xBF,
  kStatusMigrating = 0xAF,
  kStatusUnknown = 0x11,
  kStatusInoperable = 0x00,
};

/// One descriptor, host byte order after reading.
struct KQ_UnitDescriptor {
  uint8_t childCount;
  uint8_t configType;
  uint8_t stripeCode;
  uint8_t port;  // a drive's port, or the member a degraded node concerns
  uint8_t reserved4;
  uint8_t status;
  uint16_t progress;  // bit 15 task running; bits 0-14 in 1/1024 steps
  uint32_t value8;
  uint32_t value12;  // capacity of a sub-unit in blocks
  uint16_t reserved16;
  uint8_t subunitCount;  // RAID 6: element descriptors less one
  uint8_t flags;         // bit 7 initialised
};
static_assert(sizeof(KQ_UnitDescriptor) == 20, "descriptor layout");

/// Room for 99 descriptors; at most 98 are read, so the end marker fits.
constexpr size_t kUnitConfigSlots = 99;
constexpr size_t kUnitConfigMaxDescriptors = kUnitConfigSlots - 1;

/// A unit's descriptor list; the slot after the last one reads 0xFF.
struct KQ_UnitConfig {
  KQ_UnitDescriptor d[kUnitConfigSlots];
};
static_assert(sizeof(KQ_UnitConfig) == 1980, "config buffer layout");

/// One LUN of a unit.
struct KQ_LunEntry {
  uint8_t reserved0;
  uint8_t state;  // 0x80: the LUN exists
  uint8_t lunFlags;
  uint8_t reserved3;
  uint32_t value4;
  uint32_t value8;
  uint32_t sectors_lo;
  uint32_t sectors_hi;

  uint64_t sectors() const {
    return static_cast<uint64_t>(sectors_hi) << 32 | sectors_lo;
  }
};
static_assert(sizeof(KQ_LunEntry) == 20, "LUN entry layout");

constexpr size_t kLunTableSlots = 65;
constexpr uint8_t kLunInUse = 0x80;

/// A unit's LUN entries.
struct KQ_LunTable {
  KQ_LunEntry e[kLunTableSlots];
};
static_assert(sizeof(KQ_LunTable) == 1300, "LUN table layout");

#endif  // KQ_LIBRARY_BACKEND_R300_UNIT_DESCRIPTOR_H_
