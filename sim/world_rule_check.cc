// Checks a world against the rule table (sim/world_rules.cc), as its JSON
// form shows it, through a view of the world itself.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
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
  if (pattern == nullptr) return steps;
  for (std::string& t : Tokens(pattern)) {
    Token::Kind kind = t == "**" ? Token::kAnyPath : t == "*" ? Token::kAny : Token::kName;
    steps.push_back(Token{kind, WorldView::Name(std::move(t))});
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
      : r_(r), p_(p), world_(world), when_(p.when), limit_(p.arg) {}

  bool Holds(const Captures& captures) {
    if (r_.when == nullptr) return true;
    WorldView at = when_.Get(world_, captures);
    if (at.kind() == WorldView::kNothing) return false;
    const WorldScalar v = at.Scalar(&scratch_);
    return IsText(v) ? *v.text == r_.when_value : Dumped(v) == r_.when_value;
  }

  // Empty when the field keeps the rule, else what it must be and what it is.
  std::string Breach(const WorldView& field, const Captures& captures) {
    const FieldRule& r = r_;
    if (r.kind == FieldRule::kCount) {
      if (static_cast<int64_t>(field.size()) <= r.hi) return "";
      return "must have at most " + std::to_string(r.hi) + " entries (has " +
             std::to_string(field.size()) + ")";
    }
    const WorldScalar v = field.Scalar(&scratch_);
    int64_t n = 0;
    switch (r.kind) {
      case FieldRule::kRange:
      case FieldRule::kBelow: {
        int64_t hi = r.hi;
        std::string limit;
        if (r.kind == FieldRule::kBelow) {
          WorldView lv = limit_.Get(world_, captures);
          int64_t count = 0;
          if (lv.kind() == WorldView::kNothing || !WholeNumber(lv.Scalar(&scratch_), &count))
            return "has no " + Fill(r.arg, captures) + " to be below";
          hi = count - 1;
        }
        bool whole = WholeNumber(v, &n);
        if (whole && ((n >= r.lo && n <= hi) || (r.has_none && n == r.none))) return "";
        if (r.kind == FieldRule::kBelow) limit = Fill(r.arg, captures);
        return NumberRule(r, hi, limit) + " (is " + Shown(field) + ")";
      }
      case FieldRule::kText:
        if (IsText(v) && static_cast<int64_t>(v.text->size()) <= r.hi) return "";
        return "must be a text of at most " + std::to_string(r.hi) + " bytes (is " + Shown(field) +
               ")";
      case FieldRule::kHex:
        if (IsText(v) && static_cast<int64_t>(v.text->size()) <= r.hi && IsHex(*v.text)) return "";
        return "must be a text of at most " + std::to_string(r.hi) + " hex digits (is " +
               Shown(field) + ")";
      case FieldRule::kOneOf: {
        if (IsText(v) && Listed(r.arg, *v.text)) return "";
        std::string listed;
        for (const char* c = r.arg; *c != '\0'; ++c) listed += *c == '|' ? std::string(", ") : std::string(1, *c);
        return "must be one of " + listed + " (is " + Shown(field) + ")";
      }
      case FieldRule::kCount:
      case FieldRule::kUnique:
        return "";  // Unique is across fields: see UniqueHolds
    }
    return "";
  }

  // Unique: the fields that share all indices but the last form a group, in
  // which no value is met twice. Only the values are kept here; a breach is
  // then found again with the pointers to name it.
  bool UniqueHolds() {
    std::unordered_set<std::string> seen;
    std::string key;
    auto visit = [&](const auto& walker, const WorldView& field) {
      const Captures& captures = walker.captures();
      if (!Holds(captures)) return true;
      key.clear();
      for (size_t k = 0; k + 1 < captures.size(); ++k) {
        const size_t size = captures[k]->size();
        key.append(reinterpret_cast<const char*>(&size), sizeof size);
        key += *captures[k];
      }
      key += ValueKey(field.Scalar(&scratch_));
      return seen.insert(key).second;
    };
    Walker<decltype(visit)> walker(p_.field, visit);
    walker.Walk(world_, 0);
    return !walker.stopped();
  }

  // The first field met again, named by its pointer and the first one's.
  std::string UniqueBreach() {
    std::map<std::vector<std::string>, std::map<std::string, std::string>> seen;
    std::string why;
    auto visit = [&](const auto& walker, const WorldView& field) {
      const Captures& captures = walker.captures();
      if (!Holds(captures)) return true;
      std::vector<std::string> group;
      for (size_t k = 0; k + 1 < captures.size(); ++k) group.push_back(*captures[k]);
      auto taken = seen[group].emplace(field.Value().dump(), std::string());
      if (taken.second) {
        taken.first->second = walker.Pointer();
        return true;
      }
      why = walker.Pointer() + ": must be unique, but " + taken.first->second + " is " +
            Shown(field) + " too";
      return false;
    };
    Walker<decltype(visit)> walker(p_.field, visit);
    walker.Walk(world_, 0);
    return why;
  }

 private:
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

  const FieldRule& r_;
  const Patterns& p_;
  const WorldView& world_;
  CachedAt when_;
  CachedAt limit_;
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

bool CheckWorldRules(const World& world_model, std::string* err) {
  const WorldView world = WorldView::Of(world_model);
  size_t count = 0;
  const FieldRule* rules = WorldRuleTable(&count);
  static const std::vector<Patterns> patterns = [&] {
    std::vector<Patterns> split;
    for (size_t i = 0; i < count; ++i)
      split.push_back(Patterns{Steps(rules[i].pattern), Steps(rules[i].arg), Steps(rules[i].when)});
    return split;
  }();
  for (size_t i = 0; i < count; ++i) {
    RuleCheck check(rules[i], patterns[i], world);
    if (rules[i].kind == FieldRule::kUnique) {
      if (check.UniqueHolds()) continue;
      const std::string why = check.UniqueBreach();
      if (why.empty()) continue;
      *err = why;
      return false;
    }
    auto visit = [&](const auto& walker, const WorldView& field) {
      const Captures& captures = walker.captures();
      if (!check.Holds(captures)) return true;
      const std::string why = check.Breach(field, captures);
      if (why.empty()) return true;
      *err = walker.Pointer() + ": " + why;
      return false;
    };
    Walker<decltype(visit)> walker(patterns[i].field, visit);
    walker.Walk(world, 0);
    if (walker.stopped()) return false;
  }
  return true;
}
