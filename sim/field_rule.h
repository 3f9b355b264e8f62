// One rule a world field must keep; the table of them is sim/world_rules.cc.
#ifndef KQ_SIM_FIELD_RULE_H_
#define KQ_SIM_FIELD_RULE_H_

#include <cstdint>

/// A rule on the fields a JSON pointer pattern names. In a pattern "*" is
/// any one list index or key and "**" any path (zero or more steps), so
/// "/controllers/*/units/*/tree/**/port" reaches every node of a unit tree.
/// Pointers in `arg` and `when` are patterns too: their "*" take the indices
/// the field matched, in order, so "/controllers/*/port_count" is the field's
/// own controller's.
struct FieldRule {
  enum Kind {
    kRange,   ///< a whole number from lo to hi
    kBelow,   ///< a whole number from lo to the value at `arg` less one
    kText,    ///< a text of at most hi bytes
    kHex,     ///< a text of at most hi hex digits
    kOneOf,   ///< a text among `arg` ("a|b|c")
    kCount,   ///< a list (or object) of at most hi entries
    kUnique,  ///< no two fields of the pattern with the same indices but the last agree
    kDisjoint,  ///< as kUnique for values from lo to hi, between different last indices only,
                ///< in objects whose list `arg` (beside the field) is empty
    kNodes,     ///< at most hi objects with a member `arg` below the field, all together
  };
  const char* pattern;
  Kind kind;
  int64_t lo = 0;
  int64_t hi = 0;
  const char* arg = nullptr;
  bool has_none = false;  ///< `none` is allowed too: the value meaning "none"
  int64_t none = 0;
  const char* when = nullptr;        ///< the rule holds only where this field...
  const char* when_value = nullptr;  ///< ...has this value (a text or a JSON value)

  /// The same rule, with one more value allowed that means "none".
  constexpr FieldRule Or(int64_t value) const {
    FieldRule r = *this;
    r.has_none = true;
    r.none = value;
    return r;
  }
  /// The same rule, held only where the field at `pointer` has `value`.
  constexpr FieldRule When(const char* pointer, const char* value) const {
    FieldRule r = *this;
    r.when = pointer;
    r.when_value = value;
    return r;
  }
};

namespace field_rules {

constexpr FieldRule Range(const char* pattern, int64_t lo, int64_t hi) {
  return FieldRule{pattern, FieldRule::kRange, lo, hi};
}
constexpr FieldRule Below(const char* pattern, int64_t lo, const char* limit) {
  return FieldRule{pattern, FieldRule::kBelow, lo, 0, limit};
}
constexpr FieldRule Text(const char* pattern, int64_t max_bytes) {
  return FieldRule{pattern, FieldRule::kText, 0, max_bytes};
}
constexpr FieldRule Hex(const char* pattern, int64_t digits) {
  return FieldRule{pattern, FieldRule::kHex, 0, digits};
}
constexpr FieldRule OneOf(const char* pattern, const char* values) {
  return FieldRule{pattern, FieldRule::kOneOf, 0, 0, values};
}
constexpr FieldRule Count(const char* pattern, int64_t max_entries) {
  return FieldRule{pattern, FieldRule::kCount, 0, max_entries};
}
constexpr FieldRule Unique(const char* pattern) {
  return FieldRule{pattern, FieldRule::kUnique};
}
/// A value from lo to hi is found under one last index only; it may repeat
/// below that index. Only fields whose object has an empty list `leaf`
/// count, so the ends of a tree are told from the nodes above them.
constexpr FieldRule Disjoint(const char* pattern, int64_t lo, int64_t hi, const char* leaf) {
  return FieldRule{pattern, FieldRule::kDisjoint, lo, hi, leaf};
}

/// The trees below a field, all together, hold at most `most` nodes: the
/// objects below it that have a member `list` (their children). A tree is
/// only so large however it is split among its lists.
constexpr FieldRule Nodes(const char* pattern, const char* list, int64_t most) {
  return FieldRule{pattern, FieldRule::kNodes, 0, most, list};
}

}  // namespace field_rules

#endif  // KQ_SIM_FIELD_RULE_H_
