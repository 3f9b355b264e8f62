#ifndef KQ_DEVICES_ENCLOSURE_SUMMARY_H_
#define KQ_DEVICES_ENCLOSURE_SUMMARY_H_

#include <cstdint>
#include <string>

/// The counts and texts of one enclosure for its status table and the
/// host-level list.
struct EnclosureSummary {
  std::string status;
  std::string protocol;
  int32_t slots = 0;
  int32_t drives = 0;
  int32_t fans = 0;
  int32_t tempSensors = 0;
  int32_t powerSupplies = 0;
  int32_t controllerCount = 0;
  int32_t alarms = 0;
  int32_t doors = 0;
};

#endif  // KQ_DEVICES_ENCLOSURE_SUMMARY_H_
