#ifndef KQ_UNITS_LOGICAL_DISK_H_
#define KQ_UNITS_LOGICAL_DISK_H_

#include <istream>
#include <string>

#include "core/object.h"

/// A unit (RAID array) of a controller. The RAID-type classes derive from it.
class LogicalDisk : public Object {
 public:
  ~LogicalDisk() override = default;

  /// Old-syntax rebuild: "pause", "resume" or a port list.
  virtual int rebuildFromArgs(std::istream& rest) = 0;
  /// Old-syntax verify: nothing, "start" or "stop".
  virtual int verifyFromArgs(std::istream& rest) = 0;
  /// Turns the write cache on or off; "quiet" skips the confirmation.
  virtual int setWriteCache(bool on, const std::string& mode) = 0;
  virtual int setAutoVerify(bool on) = 0;
  virtual int setIgnoreEcc(bool on) = 0;
};

#endif  // KQ_UNITS_LOGICAL_DISK_H_
