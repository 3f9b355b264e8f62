// Where a state file's controllers go, one at a time, as they are parsed.
#ifndef KQ_SIM_CONTROLLER_SINK_H_
#define KQ_SIM_CONTROLLER_SINK_H_

#include <cstddef>

#include <nlohmann/json.hpp>

/// Gets the entries of the document's top-level "controllers" list.
class ControllerSink {
 public:
  virtual ~ControllerSink() = default;
  /// The list starts (again: a repeated member replaces the earlier one).
  virtual void Restart() = 0;
  /// Entry `index`, complete; it is not kept in the document.
  virtual void Take(size_t index, nlohmann::json&& entry) = 0;
};

#endif  // KQ_SIM_CONTROLLER_SINK_H_
