// A world seen as its JSON form would show it, without building that form.
#ifndef KQ_SIM_WORLD_VIEW_H_
#define KQ_SIM_WORLD_VIEW_H_

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "sim/world.h"

/// One node of a world's JSON form (sim/world_json.cc): the same members in
/// the same order, the same entries and values, read from the world itself.
/// The rule checks walk it so that a loaded world needs no second copy.
/// A default view is nothing (a member that is not there).
class WorldView {
 public:
  enum Kind { kNothing, kScalar, kList, kObject };
  using EachFn = void (*)(void* context, const std::string& key, const WorldView& child);

  WorldView() = default;
  static WorldView Of(const World& world);

  Kind kind() const;
  /// Entries of a list or members of an object; a scalar counts 1, nothing 0.
  size_t size() const;
  /// The member of that name, or the entry at that index (decimal digits).
  WorldView Find(const std::string& key) const;
  /// Calls `fn` for each member or entry in the JSON form's order.
  void Each(EachFn fn, void* context) const;
  template <class F>
  void Each(F&& fn) const {
    Each([](void* c, const std::string& k, const WorldView& v) { (*static_cast<F*>(c))(k, v); },
         &fn);
  }
  /// A scalar as the JSON form holds it.
  nlohmann::json Value() const;

  struct Ops;
  WorldView(const void* at, const Ops* ops) : at_(at), ops_(ops) {}

 private:
  const void* at_ = nullptr;
  const Ops* ops_ = nullptr;
};

#endif  // KQ_SIM_WORLD_VIEW_H_
