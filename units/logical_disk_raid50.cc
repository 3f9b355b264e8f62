#include "units/logical_disk_raid50.h"

#include "core/kq_exception.h"

namespace {
constexpr int kBadPortCount = 10;
constexpr int kInvalidStripe = 27;
constexpr int kInvalidGroup = 30;
}  // namespace

LogicalDiskRaid50::LogicalDiskRaid50(Controller* owner) : LogicalDisk(owner) {
  setClass(8, "RAID-50", true, 7);
  groupSize_ = 3;
}

LogicalDiskRaid50::LogicalDiskRaid50(Controller* owner, const std::string& name, uint8_t number,
    const KQ_ObjectId& id)
    : LogicalDisk(owner, name, number, id) {
  setClass(8, "RAID-50", true, 7);
  groupSize_ = 3;
}

// Listed units answer the firmware's default group.
int LogicalDiskRaid50::getGroupSize(bool cached) { return cached ? groupSize_ : 3; }

void LogicalDiskRaid50::printTableRow(bool header) { printRowWithSubunits(header); }

int LogicalDiskRaid50::parseGroup(const std::string& word) {
  static const char* const kGroups[] = {"3", "4",  "5",  "6",  "7",  "8",  "9",
                                        "10", "11", "12", "13", "14", "15", "16"};
  const std::string value = word.substr(1);
  for (const char* g : kGroups) {
    if (value == g) {
      groupSize_ = std::stoi(value);
      groupGiven_ = 1;
      return 1;
    }
  }
  throw KQ_Exception(kInvalidGroup);
}

int LogicalDiskRaid50::validateConfig() {
  const size_t drives = portList_.size() + sourcePortList_.size();
  if (drives < 6) throw KQ_Exception(kBadPortCount);
  static const size_t kDivisors[] = {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
  bool divisible = false;
  for (size_t d : kDivisors) divisible = divisible || drives % d == 0;
  if (!divisible) throw KQ_Exception(kBadPortCount);
  const size_t n = portList_.size();
  if (groupGiven_ == 0) {
    static const struct {
      size_t ports;
      int group;
    } kDefaults[] = {{8, 4},   {10, 5},  {12, 4},  {14, 7},  {15, 5},  {16, 8},
                     {18, 9},  {20, 10}, {21, 7},  {22, 11}, {24, 12}, {26, 13},
                     {27, 9},  {28, 7},  {30, 15}, {32, 16}, {33, 11}};
    for (const auto& d : kDefaults)
      if (d.ports == n) groupSize_ = d.group;
  }
  if (groupSize_ >= 3 && groupSize_ <= 16) {
    const size_t g = static_cast<size_t>(groupSize_);
    if (n % g != 0 || n < 2 * g) throw KQ_Exception(kBadPortCount);
  }
  checkDrivesUsable();
  checkNameLength(userName_);
  if (stripeCode_ != 5 && stripeCode_ != 7 && stripeCode_ != 9) {
    throw KQ_Exception(kInvalidStripe);
  }
  return 1;
}
