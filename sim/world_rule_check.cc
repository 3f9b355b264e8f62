// Checks a world against the rule table (sim/world_rules.cc), as its JSON
// form shows it, through a view of the world itself.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "sim/world_rules.h"
#include "sim/world_view.h"

using nlohmann::json;

namespace {

std::vector<std::string> Tokens(const std::string& pattern) {
  std::vector<std::string> tokens;
  size_t at = 1;
  while (at <= pattern.size() && !pattern.empty()) {
    size_t slash = pattern.find('/', at);
    if (slash == std::string::npos) slash = pattern.size();
    tokens.push_back(pattern.substr(at, slash - at));
    at = slash + 1;
  }
  return tokens;
}

// One step of a pattern: a name (or index), "*" or "**".
struct Token {
  enum Kind { kName, kAny, kAnyPath } kind;
  WorldView::Name name;
};

std::vector<Token> Steps(const char* pattern) {
  std::vector<Token> steps;
  if (pattern == nullptr || *pattern == '\0') return steps;
  steps.reserve(static_cast<size_t>(std::count(pattern + 1, pattern + std::strlen(pattern), '/')) + 1);
  // As Tokens splits it: the first byte is the pointer's leading "/".
  for (const char* at = pattern + 1;;) {
    const char* slash = std::strchr(at, '/');
    const size_t n = slash == nullptr ? std::strlen(at) : static_cast<size_t>(slash - at);
    const bool stars = n > 0 && n <= 2 && at[0] == '*' && at[n - 1] == '*';
    const Token::Kind kind = !stars ? Token::kName : n == 2 ? Token::kAnyPath : Token::kAny;
    steps.push_back(Token{kind, WorldView::Name(std::string(at, n))});
    if (slash == nullptr) break;
    at = slash + 1;
  }
  return steps;
}

// Walks the fields a pattern reaches, in the JSON form's order, and hands
// each to `visit` until it answers false. The pointer of a field is only
// made when asked for: most fields keep their rules. Keys are held by
// reference: each lives while the walk is below it.
template <class Visit>
class Walker {
 public:
  Walker(const std::vector<Token>& tokens, Visit visit) : tokens_(tokens), visit_(visit) {}

  void Walk(const WorldView& node, size_t i) {
    if (stopped_) return;
    if (i == tokens_.size()) {
      if (!visit_(*this, node)) stopped_ = true;
      return;
    }
    const Token& t = tokens_[i];
    if (t.kind == Token::kAnyPath) {
      Walk(node, i + 1);
      // Below a scalar only the end of the pattern could match.
      bool scalars = i + 1 == tokens_.size();
      if (node.kind() != WorldView::kScalar)
        node.Each([&](const std::string& key, const WorldView& child) {
          if (scalars || child.kind() != WorldView::kScalar) Step(key, [&] { Walk(child, i); });
        });
    } else if (t.kind == Token::kAny) {
      node.Each([&](const std::string& key, const WorldView& child) {
        captures_.push_back(&key);
        Step(key, [&] { Walk(child, i + 1); });
        captures_.pop_back();
      });
    } else {
      WorldView child = node.Find(t.name);
      if (child.kind() != WorldView::kNothing) Step(t.name.text(), [&] { Walk(child, i + 1); });
    }
  }

  std::string Pointer() const {
    std::string out;
    for (const std::string* key : path_) out += "/" + PointerToken(*key);
    return out;
  }
  const std::vector<const std::string*>& captures() const { return captures_; }
  const std::vector<const std::string*>& path() const { return path_; }
  bool stopped() const { return stopped_; }

 private:
  template <class F>
  void Step(const std::string& key, F fn) {
    path_.push_back(&key);
    fn();
    path_.pop_back();
  }

  const std::vector<Token>& tokens_;
  Visit visit_;
  bool stopped_ = false;
  std::vector<const std::string*> path_;
  std::vector<const std::string*> captures_;
};

using Captures = std::vector<const std::string*>;

// A pointer pattern with its "*" filled, in order, by a field's captures.
std::string Fill(const std::string& pattern, const Captures& captures) {
  std::string out;
  size_t next = 0;
  for (const std::string& t : Tokens(pattern))
    out += "/" + (t == "*" && next < captures.size() ? PointerToken(*captures[next++]) : t);
  return out;
}

// The field a filled pattern names; nothing when there is none.
WorldView At(const WorldView& world, const std::vector<Token>& tokens, const Captures& captures) {
  WorldView at = world;
  size_t next = 0;
  for (const Token& t : tokens) {
    at = t.kind == Token::kAny && next < captures.size() ? at.Find(*captures[next++])
                                                         : at.Find(t.name);
    if (at.kind() == WorldView::kNothing) break;
  }
  return at;
}

// The member `name` of the object that holds the field at `path`.
WorldView Beside(const WorldView& world, const std::vector<const std::string*>& path,
                 const char* name) {
  WorldView at = world;
  for (size_t k = 0; k + 1 < path.size() && at.kind() != WorldView::kNothing; ++k)
    at = at.Find(*path[k]);
  return at.Find(name);
}

// A refused value: a scalar as JSON, a list or an object by its kind.
std::string Shown(const WorldView& v) {
  if (v.kind() == WorldView::kList) return "a list";
  if (v.kind() == WorldView::kObject) return "an object";
  return ShownValue(v.Value());
}

// The field a filled pattern names, kept for the captures it was filled
// with: the fields below one parent all ask for the same one.
class CachedAt {
 public:
  explicit CachedAt(const std::vector<Token>& tokens) : tokens_(tokens) {
    for (const Token& t : tokens) stars_ += t.kind == Token::kAny ? 1 : 0;
  }
  WorldView Get(const WorldView& world, const Captures& captures) {
    const size_t used = std::min(stars_, captures.size());
    bool same = valid_ && used == filled_.size();
    for (size_t k = 0; same && k < used; ++k) same = filled_[k] == *captures[k];
    if (!same) {
      filled_.clear();
      for (size_t k = 0; k < used; ++k) filled_.push_back(*captures[k]);
      at_ = At(world, tokens_, captures);
      valid_ = true;
    }
    return at_;
  }

 private:
  const std::vector<Token>& tokens_;
  size_t stars_ = 0;
  bool valid_ = false;
  std::vector<std::string> filled_;
  WorldView at_;
};

bool WholeNumber(const WorldScalar& v, int64_t* out) {
  if (v.kind == WorldScalar::kUnsigned) {
    if (v.natural > static_cast<uint64_t>(INT64_MAX)) return false;
    *out = static_cast<int64_t>(v.natural);
    return true;
  }
  if (v.kind != WorldScalar::kSigned) return false;
  *out = v.whole;
  return true;
}

bool IsText(const WorldScalar& v) { return v.kind == WorldScalar::kText; }

bool IsHex(const std::string& s) {
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
      return false;
  return true;
}

// A scalar as JSON writes it; what else the form holds there as null.
std::string Dumped(const WorldScalar& v) {
  switch (v.kind) {
    case WorldScalar::kTruth: return v.truth ? "true" : "false";
    case WorldScalar::kSigned: return std::to_string(v.whole);
    case WorldScalar::kUnsigned: return std::to_string(v.natural);
    case WorldScalar::kText: return json(*v.text).dump();
    case WorldScalar::kNone: break;
  }
  return "null";
}

// One of the texts of "a|b|c".
bool Listed(const char* values, const std::string& text) {
  for (const char* at = values;;) {
    const char* bar = std::strchr(at, '|');
    const size_t n = bar == nullptr ? std::strlen(at) : static_cast<size_t>(bar - at);
    if (n == text.size() && text.compare(0, n, at, n) == 0) return true;
    if (bar == nullptr) return false;
    at = bar + 1;
  }
}

// The objects at or below `v` that have the member `list`: a tree's nodes.
// Below a node only that list is walked: a node keeps nothing else but
// numbers and texts.
size_t NodesBelow(const WorldView& v, const WorldView::Name& list) {
  const WorldView::Kind kind = v.kind();
  if (kind == WorldView::kObject) {
    const WorldView children = v.Find(list);
    if (children.kind() != WorldView::kNothing) {
      size_t nodes = 1;
      children.Each(
          [&](const std::string&, const WorldView& child) { nodes += NodesBelow(child, list); });
      return nodes;
    }
  } else if (kind != WorldView::kList) {
    return 0;
  }
  size_t nodes = 0;
  v.Each([&](const std::string&, const WorldView& child) {
    const WorldView::Kind k = child.kind();
    if (k == WorldView::kObject || k == WorldView::kList) nodes += NodesBelow(child, list);
  });
  return nodes;
}

std::string NumberRule(const FieldRule& r, int64_t hi, const std::string& limit) {
  std::string text = "must be a whole number from " + std::to_string(r.lo) + " to " +
                     std::to_string(hi);
  if (!limit.empty()) text += " (below " + limit + ")";
  if (r.has_none) text += ", or " + std::to_string(r.none);
  return text;
}

// A rule's patterns, split once.
struct Patterns {
  std::vector<Token> field, arg, when;
};

// One rule against one world: the fields of `when` and `arg` are looked up
// once per parent, not once per field.
class RuleCheck {
 public:
  RuleCheck(const FieldRule& r, const Patterns& p, const WorldView& world)
      : r_(r), p_(p), world_(world), when_(p.when), limit_(p.arg),
        list_(r.kind == FieldRule::kNodes ? r.arg : "") {}

  bool Holds(const Captures& captures) {
    if (r_.when == nullptr) return true;
    WorldView at = when_.Get(world_, captures);
    if (at.kind() == WorldView::kNothing) return false;
    const WorldScalar v = at.Scalar(&scratch_);
    return IsText(v) ? *v.text == r_.when_value : Dumped(v) == r_.when_value;
  }

  // True when the field keeps the rule; else false, and what it must be and
  // what it is in `why` when asked for.
  bool Keeps(const WorldView& field, const Captures& captures, std::string* why) {
    const FieldRule& r = r_;
    if (r.kind == FieldRule::kCount) {
      if (static_cast<int64_t>(field.size()) <= r.hi) return true;
      if (why != nullptr)
        *why = "must have at most " + std::to_string(r.hi) + " entries (has " +
               std::to_string(field.size()) + ")";
      return false;
    }
    const WorldScalar v = field.Scalar(&scratch_);
    switch (r.kind) {
      case FieldRule::kRange:
      case FieldRule::kBelow: {
        int64_t hi = r.hi;
        if (r.kind == FieldRule::kBelow) {
          WorldView lv = limit_.Get(world_, captures);
          int64_t count = 0;
          if (lv.kind() == WorldView::kNothing || !WholeNumber(lv.Scalar(&scratch_), &count)) {
            if (why != nullptr) *why = "has no " + Fill(r.arg, captures) + " to be below";
            return false;
          }
          hi = count - 1;
        }
        int64_t n = 0;
        if (WholeNumber(v, &n) && ((n >= r.lo && n <= hi) || (r.has_none && n == r.none)))
          return true;
        if (why != nullptr)
          *why = NumberRule(r, hi, r.kind == FieldRule::kBelow ? Fill(r.arg, captures) : "") +
                 " (is " + Shown(field) + ")";
        return false;
      }
      case FieldRule::kText:
        if (IsText(v) && static_cast<int64_t>(v.text->size()) <= r.hi) return true;
        if (why != nullptr)
          *why = "must be a text of at most " + std::to_string(r.hi) + " bytes (is " +
                 Shown(field) + ")";
        return false;
      case FieldRule::kHex:
        if (IsText(v) && static_cast<int64_t>(v.text->size()) <= r.hi && IsHex(*v.text))
          return true;
        if (why != nullptr)
          *why = "must be a text of at most " + std::to_string(r.hi) + " hex digits (is " +
                 Shown(field) + ")";
        return false;
      case FieldRule::kOneOf: {
        if (IsText(v) && Listed(r.arg, *v.text)) return true;
        if (why != nullptr) {
          std::string listed;
          for (const char* c = r.arg; *c != '\0'; ++c)
            listed += *c == '|' ? std::string(", ") : std::string(1, *c);
          *why = "must be one of " + listed + " (is " + Shown(field) + ")";
        }
        return false;
      }
      case FieldRule::kNodes: {
        const size_t nodes = NodesBelow(field, list_);
        if (static_cast<int64_t>(nodes) <= r.hi) return true;
        if (why != nullptr)
          *why = "must have at most " + std::to_string(r.hi) + " nodes in its trees (has " +
                 std::to_string(nodes) + ")";
        return false;
      }
      case FieldRule::kCount:
      case FieldRule::kUnique:
      case FieldRule::kDisjoint:
        return true;  // these are across fields: see GroupBreach
    }
    return true;
  }

  // Unique and Disjoint: the fields that share all indices but the last form
  // a group; the first field met again is named by its pointer and the first
  // one's. Empty when none is.
  std::string GroupBreach() {
    struct Holder {
      std::string pointer, index;
    };
    std::map<std::vector<std::string>, std::map<std::string, Holder>> seen;
    std::string why;
    const bool disjoint = r_.kind == FieldRule::kDisjoint;
    auto visit = [&](const auto& walker, const WorldView& field) {
      const Captures& captures = walker.captures();
      if (!Holds(captures)) return true;
      int64_t n = 0;
      if (disjoint && (!WholeNumber(field.Scalar(&scratch_), &n) || n < r_.lo || n > r_.hi ||
                       Beside(world_, walker.path(), r_.arg).size() > 0))
        return true;
      std::vector<std::string> group;
      for (size_t k = 0; k + 1 < captures.size(); ++k) group.push_back(*captures[k]);
      const std::string index = captures.empty() ? std::string() : *captures.back();
      auto taken = seen[group].emplace(field.Value().dump(), Holder());
      const Holder& first = taken.first->second;
      if (taken.second) {
        taken.first->second = Holder{walker.Pointer(), index};
        return true;
      }
      if (!disjoint) {
        why = walker.Pointer() + ": must be unique, but " + first.pointer + " is " +
              Shown(field) + " too";
        return false;
      }
      if (first.index == index) return true;
      why = walker.Pointer() + ": must not be in two entries, but " + first.pointer + " is " +
            Shown(field) + " too";
      return false;
    };
    Walker<decltype(visit)> walker(p_.field, visit);
    walker.Walk(world_, 0);
    return why;
  }

  // Values that JSON writes alike are alike: a number is a number whatever
  // C++ type keeps it.
  static std::string ValueKey(const WorldScalar& v) {
    switch (v.kind) {
      case WorldScalar::kTruth: return v.truth ? "b1" : "b0";
      case WorldScalar::kSigned: return "n" + std::to_string(v.whole);
      case WorldScalar::kUnsigned: return "n" + std::to_string(v.natural);
      case WorldScalar::kText: return "t" + *v.text;
      case WorldScalar::kNone: break;
    }
    return "z";
  }

 private:
  const FieldRule& r_;
  const Patterns& p_;
  const WorldView& world_;
  CachedAt when_;
  CachedAt limit_;
  WorldView::Name list_;  ///< kNodes: the member that makes an object a node
  std::string scratch_;
};

}  // namespace

std::string PointerToken(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

std::string ShownValue(const json& v) {
  // A container is not dumped: it may nest deeper than a dump can recurse.
  if (v.is_array()) return "a list";
  if (v.is_object()) return "an object";
  std::string text = v.dump(-1, ' ', false, json::error_handler_t::replace);
  return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

namespace {

// A rule's patterns, split once, in table order.
const std::vector<Patterns>& AllPatterns() {
  static const std::vector<Patterns> patterns = [] {
    size_t count = 0;
    const FieldRule* rules = WorldRuleTable(&count);
    std::vector<Patterns> split;
    split.reserve(count);
    for (size_t i = 0; i < count; ++i)
      split.push_back(Patterns{Steps(rules[i].pattern), Steps(rules[i].arg), Steps(rules[i].when)});
    return split;
  }();
  return patterns;
}

// The field patterns of all rules as one tree of steps, so that one walk of
// the world reaches every field of every rule: rules that share the steps
// to a list walk it once.
struct StepTree {
  struct Node {
    const Token* step = nullptr;  ///< the step into this node (none at the root)
    std::vector<size_t> next;     ///< nodes one step further
    std::vector<size_t> rules;    ///< rules whose pattern ends here
  };
  std::vector<Node> nodes;

  StepTree() {
    nodes.emplace_back();
    const std::vector<Patterns>& patterns = AllPatterns();
    for (size_t r = 0; r < patterns.size(); ++r) {
      size_t at = 0;
      for (const Token& t : patterns[r].field) {
        size_t found = 0;
        for (size_t n : nodes[at].next) {
          const Token& other = *nodes[n].step;
          if (other.kind == t.kind && other.name.text() == t.name.text()) found = n;
        }
        if (found == 0) {
          found = nodes.size();
          nodes.push_back(Node{&t, {}, {}});
          nodes[at].next.push_back(found);
        }
        at = found;
      }
      nodes[at].rules.push_back(r);
    }
  }
};

// Whether every rule holds, from one walk over the tree of steps. It takes
// the same steps as each rule's own walk (Walker), so each rule sees the same
// fields with the same captures; only the order differs, and a breach is
// named by the rule's own walk.
class AllRules {
 public:
  explicit AllRules(const WorldView& world) : world_(world) {
    size_t count = 0;
    const FieldRule* rules = WorldRuleTable(&count);
    const std::vector<Patterns>& patterns = AllPatterns();
    checks_.reserve(count);
    for (size_t i = 0; i < count; ++i) checks_.emplace_back(rules[i], patterns[i], world_);
    rules_ = rules;
    seen_.resize(count);
    owners_.resize(count);
    beside_.reserve(count);
    for (size_t i = 0; i < count; ++i)
      beside_.emplace_back(rules[i].kind == FieldRule::kDisjoint ? rules[i].arg : "");
    kinds_.reserve(count);
    conditional_.reserve(count);
    for (size_t i = 0; i < count; ++i) {
      kinds_.push_back(rules[i].kind);
      conditional_.push_back(rules[i].when != nullptr);
    }
  }

  bool Hold() {
    static const StepTree tree;
    tree_ = &tree;
    Walk(world_, 0, WorldView());
    return !broken_;
  }

 private:
  // `parent`: the object or list that holds `node`.
  void Walk(const WorldView& node, size_t at, const WorldView& parent) {
    const StepTree::Node& n = tree_->nodes[at];
    for (size_t r : n.rules) {
      if (broken_) return;
      Visit(r, node, parent);
    }
    for (size_t next : n.next) {
      if (broken_) return;
      const Token& t = *tree_->nodes[next].step;
      if (t.kind == Token::kName) {
        WorldView child = node.Find(t.name);
        if (child.kind() == WorldView::kNothing) continue;
        const StepTree::Node& leaf = tree_->nodes[next];
        if (!leaf.next.empty()) {
          Walk(child, next, node);
          continue;
        }
        // Most steps end at a field: its rules are checked here.
        for (size_t r : leaf.rules) {
          Visit(r, child, node);
          if (broken_) return;
        }
      } else if (t.kind == Token::kAny) {
        node.Each([&](const std::string& key, const WorldView& child) {
          if (broken_) return;
          captures_.push_back(&key);
          Walk(child, next, node);
          captures_.pop_back();
        });
      } else {
        AnyPath(node, next, parent);
      }
    }
  }

  // "**": the node itself, then each step below it.
  void AnyPath(const WorldView& node, size_t at, const WorldView& parent) {
    Walk(node, at, parent);
    // Below a scalar only the end of a pattern could match.
    const bool scalars = !tree_->nodes[at].rules.empty();
    if (node.kind() == WorldView::kScalar || broken_) return;
    node.Each([&](const std::string&, const WorldView& child) {
      if (!broken_ && (scalars || child.kind() != WorldView::kScalar)) AnyPath(child, at, node);
    });
  }

  void Visit(size_t r, const WorldView& field, const WorldView& parent) {
    RuleCheck& check = checks_[r];
    if (conditional_[r] && !check.Holds(captures_)) return;
    const FieldRule::Kind kind = kinds_[r];
    if (kind != FieldRule::kUnique && kind != FieldRule::kDisjoint) {
      broken_ = !check.Keeps(field, captures_, nullptr);
      return;
    }
    const WorldScalar value = field.Scalar(&scratch_);
    if (kind == FieldRule::kDisjoint) {
      // Only a value in range, at an end of a tree, counts.
      int64_t n = 0;
      if (!WholeNumber(value, &n) || n < rules_[r].lo || n > rules_[r].hi ||
          parent.Find(beside_[r]).size() > 0)
        return;
    }
    key_.clear();
    for (size_t k = 0; k + 1 < captures_.size(); ++k) {
      const size_t size = captures_[k]->size();
      key_.append(reinterpret_cast<const char*>(&size), sizeof size);
      key_ += *captures_[k];
    }
    key_ += RuleCheck::ValueKey(value);
    if (kind == FieldRule::kUnique) {
      broken_ = !seen_[r].insert(key_).second;
      return;
    }
    // Disjoint: the value may repeat under its first last index only.
    const std::string index = captures_.empty() ? std::string() : *captures_.back();
    auto taken = owners_[r].emplace(key_, index);
    broken_ = !taken.second && taken.first->second != index;
  }

  const WorldView& world_;
  const StepTree* tree_ = nullptr;
  std::vector<RuleCheck> checks_;
  std::vector<FieldRule::Kind> kinds_;
  std::vector<bool> conditional_;  ///< the rule holds only where its `when` field agrees
  const FieldRule* rules_ = nullptr;
  std::vector<std::unordered_set<std::string>> seen_;  ///< Unique: group and value met
  /// Disjoint: the last index under which a group's value was met first.
  std::vector<std::unordered_map<std::string, std::string>> owners_;
  std::vector<WorldView::Name> beside_;  ///< Disjoint: the list that marks a tree's inner nodes
  Captures captures_;
  std::string key_, scratch_;
  bool broken_ = false;
};

}  // namespace

bool CheckWorldRulesOneByOne(const World& world_model, std::string* err) {
  const WorldView world = WorldView::Of(world_model);
  size_t count = 0;
  const FieldRule* rules = WorldRuleTable(&count);
  const std::vector<Patterns>& patterns = AllPatterns();
  for (size_t i = 0; i < count; ++i) {
    RuleCheck check(rules[i], patterns[i], world);
    if (rules[i].kind == FieldRule::kUnique || rules[i].kind == FieldRule::kDisjoint) {
      const std::string why = check.GroupBreach();
      if (why.empty()) continue;
      *err = why;
      return false;
    }
    auto visit = [&](const auto& walker, const WorldView& field) {
      const Captures& captures = walker.captures();
      if (!check.Holds(captures)) return true;
      std::string why;
      if (check.Keeps(field, captures, &why)) return true;
      *err = walker.Pointer() + ": " + why;
      return false;
    };
    Walker<decltype(visit)> walker(patterns[i].field, visit);
    walker.Walk(world, 0);
    if (walker.stopped()) return false;
  }
  return true;
}

bool CheckWorldRules(const World& world, std::string* err) {
  // Nearly every world keeps every rule: one walk tells. A breach is looked
  // for again rule by rule, in table order, to be named as each rule names it.
  if (AllRules(WorldView::Of(world)).Hold()) return true;
  return CheckWorldRulesOneByOne(world, err);
}
