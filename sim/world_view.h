// A world seen as its JSON form would show it, without building that form.
#ifndef KQ_SIM_WORLD_VIEW_H_
#define KQ_SIM_WORLD_VIEW_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "sim/world.h"

/// A scalar of the JSON form without a JSON value: what the rule checks read.
struct WorldScalar {
  enum Kind { kNone, kTruth, kSigned, kUnsigned, kText };
  Kind kind = kNone;  ///< kNone: not a scalar
  bool truth = false;
  int64_t whole = 0;     ///< kSigned
  uint64_t natural = 0;  ///< kUnsigned
  const std::string* text = nullptr;
};

/// One node of a world's JSON form (sim/world_json.cc): the same members in
/// the same order, the same entries and values, read from the world itself.
/// The rule checks walk it so that a loaded world needs no second copy.
/// A default view is nothing (a member that is not there).
class WorldView {
 public:
  enum Kind { kNothing, kScalar, kList, kObject };
  struct Ops;
  using EachFn = void (*)(void* context, const std::string& key, const WorldView& child);

  WorldView() = default;
  static WorldView Of(const World& world);

  Kind kind() const;  // inline below
  /// Entries of a list or members of an object; a scalar counts 1, nothing 0.
  size_t size() const;
  /// The member of that name, or the entry at that index (decimal digits).
  WorldView Find(const std::string& key) const;
  /// A member name that keeps where it was last found among a struct's
  /// members, so that the next struct of that kind is asked without a search.
  class Name {
   public:
    explicit Name(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }

   private:
    friend class WorldView;
    std::string text_;
    mutable const Ops* ops_ = nullptr;
    mutable size_t place_ = 0;
  };
  /// The same as Find(name.text()).
  WorldView Find(const Name& name) const;  // inline below
  /// Calls `fn` for each member or entry in the JSON form's order.
  void Each(EachFn fn, void* context) const;
  template <class F>
  void Each(F&& fn) const {
    Each([](void* c, const std::string& k, const WorldView& v) { (*static_cast<F*>(c))(k, v); },
         &fn);
  }
  /// A scalar as the JSON form holds it.
  nlohmann::json Value() const;
  /// The same without making a JSON value; a text that is made on the way
  /// (the hex form of bytes) is kept in `scratch`.
  WorldScalar Scalar(std::string* scratch) const;  // inline below

  WorldView(const void* at, const Ops* ops) : at_(at), ops_(ops) {}

 private:
  WorldView FindAndKeep(const Name& name) const;

  const void* at_ = nullptr;
  const Ops* ops_ = nullptr;
};

/// What a node does, by the kind of the C++ value behind it. The rule checks
/// ask a great many nodes: the questions asked most are answered inline.
struct WorldView::Ops {
  Kind kind;
  size_t (*size)(const void*);
  WorldView (*find)(const void*, const std::string&);
  void (*each)(const void*, EachFn, void*);
  nlohmann::json (*value)(const void*);
  WorldScalar (*scalar)(const void*, std::string*);
  /// Structs only: the place of a member among them (npos: none), and the
  /// member at a place.
  size_t (*place)(const std::string&);
  WorldView (*member)(const void*, size_t);
};

inline WorldScalar WorldView::Scalar(std::string* scratch) const {
  return ops_ == nullptr ? WorldScalar() : ops_->scalar(at_, scratch);
}

inline WorldView::Kind WorldView::kind() const { return ops_ == nullptr ? kNothing : ops_->kind; }

inline WorldView WorldView::Find(const Name& name) const {
  if (ops_ != nullptr && name.ops_ == ops_ && ops_->member != nullptr)
    return name.place_ == std::string::npos ? WorldView() : ops_->member(at_, name.place_);
  return FindAndKeep(name);
}

#endif  // KQ_SIM_WORLD_VIEW_H_
