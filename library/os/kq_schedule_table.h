// The seven schedule slots of a controller as the firmware keeps them.
#ifndef KQ_LIBRARY_OS_KQ_SCHEDULE_TABLE_H_
#define KQ_LIBRARY_OS_KQ_SCHEDULE_TABLE_H_

#include <cstdint>

/// One schedule slot; starts and durations in minutes from the week's start.
struct KQ_ScheduleSlot {
  uint16_t selftestStart;
  uint16_t rebuildStart;
  uint16_t rebuildDuration;
  uint16_t verifyStart;
  uint16_t verifyDuration;
};

/// Slots 0 to 6, 70 bytes.
struct KQ_ScheduleTable {
  KQ_ScheduleSlot slots[7];
};

static_assert(sizeof(KQ_ScheduleSlot) == 10, "schedule slot is 10 bytes");
static_assert(sizeof(KQ_ScheduleTable) == 70, "schedule table is 70 bytes");

#endif  // KQ_LIBRARY_OS_KQ_SCHEDULE_TABLE_H_
