// Checks a world against the rule table (sim/world_rules.cc), as its JSON
// form shows it, through a view of the world itself.
#include <cstdint>
#include <map>
#include <string>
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
  std::string name;
};

std::vector<Token> Steps(const char* pattern) {
  std::vector<Token> steps;
  if (pattern == nullptr) return steps;
  for (std::string& t : Tokens(pattern)) {
    Token::Kind kind = t == "**" ? Token::kAnyPath : t == "*" ? Token::kAny : Token::kName;
    steps.push_back(Token{kind, std::move(t)});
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
      if (child.kind() != WorldView::kNothing) Step(t.name, [&] { Walk(child, i + 1); });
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
    at = at.Find(t.kind == Token::kAny && next < captures.size() ? *captures[next++] : t.name);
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

bool WholeNumber(const json& v, int64_t* out) {
  if (v.is_number_unsigned()) {
    if (v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return false;
    *out = static_cast<int64_t>(v.get<uint64_t>());
    return true;
  }
  if (!v.is_number_integer()) return false;
  *out = v.get<int64_t>();
  return true;
}

bool IsHex(const std::string& s) {
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
      return false;
  return true;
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

bool Holds(const FieldRule& r, const Patterns& p, const WorldView& world,
           const Captures& captures) {
  if (r.when == nullptr) return true;
  WorldView at = At(world, p.when, captures);
  if (at.kind() == WorldView::kNothing) return false;
  json v = at.Value();
  return v.is_string() ? v.get<std::string>() == r.when_value : v.dump() == r.when_value;
}

// Empty when the field keeps the rule, else what it must be and what it is.
std::string Breach(const FieldRule& r, const Patterns& p, const WorldView& world,
                   const WorldView& field, const Captures& captures) {
  if (r.kind == FieldRule::kCount) {
    if (static_cast<int64_t>(field.size()) <= r.hi) return "";
    return "must have at most " + std::to_string(r.hi) + " entries (has " +
           std::to_string(field.size()) + ")";
  }
  const json v = field.Value();
  int64_t n = 0;
  switch (r.kind) {
    case FieldRule::kRange:
    case FieldRule::kBelow: {
      int64_t hi = r.hi;
      std::string limit;
      if (r.kind == FieldRule::kBelow) {
        WorldView lv = At(world, p.arg, captures);
        int64_t count = 0;
        if (lv.kind() == WorldView::kNothing || !WholeNumber(lv.Value(), &count))
          return "has no " + Fill(r.arg, captures) + " to be below";
        hi = count - 1;
      }
      bool whole = WholeNumber(v, &n);
      if (whole && ((n >= r.lo && n <= hi) || (r.has_none && n == r.none))) return "";
      if (r.kind == FieldRule::kBelow) limit = Fill(r.arg, captures);
      return NumberRule(r, hi, limit) + " (is " + Shown(field) + ")";
    }
    case FieldRule::kText:
      if (v.is_string() && static_cast<int64_t>(v.get_ref<const std::string&>().size()) <= r.hi)
        return "";
      return "must be a text of at most " + std::to_string(r.hi) + " bytes (is " + Shown(field) + ")";
    case FieldRule::kHex:
      if (v.is_string() && static_cast<int64_t>(v.get_ref<const std::string&>().size()) <= r.hi &&
          IsHex(v.get<std::string>()))
        return "";
      return "must be a text of at most " + std::to_string(r.hi) + " hex digits (is " + Shown(field) +
             ")";
    case FieldRule::kOneOf: {
      std::string values = r.arg;
      if (v.is_string() && ("|" + values + "|").find("|" + v.get<std::string>() + "|") !=
                               std::string::npos)
        return "";
      std::string listed;
      for (char c : values) listed += c == '|' ? std::string(", ") : std::string(1, c);
      return "must be one of " + listed + " (is " + Shown(field) + ")";
    }
    case FieldRule::kCount:
    case FieldRule::kUnique:
    case FieldRule::kDisjoint:
      return "";  // these are across fields: see CheckWorldRules
  }
  return "";
}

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
    const FieldRule& r = rules[i];
    const Patterns& p = patterns[i];
    // Unique and Disjoint: the fields that share all indices but the last
    // form a group; each value seen keeps its first field and last index.
    struct Holder {
      std::string pointer, index;
    };
    std::map<std::vector<std::string>, std::map<std::string, Holder>> seen;
    auto visit = [&](const auto& walker, const WorldView& field) {
      const Captures& captures = walker.captures();
      if (!Holds(r, p, world, captures)) return true;
      std::string why;
      if (r.kind == FieldRule::kUnique || r.kind == FieldRule::kDisjoint) {
        int64_t n = 0;
        if (r.kind == FieldRule::kDisjoint &&
            (!WholeNumber(field.Value(), &n) || n < r.lo || n > r.hi ||
             Beside(world, walker.path(), r.arg).size() > 0))
          return true;
        std::vector<std::string> group;
        for (size_t k = 0; k + 1 < captures.size(); ++k) group.push_back(*captures[k]);
        const std::string index = captures.empty() ? std::string() : *captures.back();
        auto taken = seen[group].emplace(field.Value().dump(), Holder());
        const Holder& first = taken.first->second;
        if (taken.second)
          taken.first->second = Holder{walker.Pointer(), index};
        else if (r.kind == FieldRule::kUnique)
          why = "must be unique, but " + first.pointer + " is " + Shown(field) + " too";
        else if (first.index != index)
          why = "must not be in two entries, but " + first.pointer + " is " + Shown(field) +
                " too";
      } else {
        why = Breach(r, p, world, field, captures);
      }
      if (why.empty()) return true;
      *err = walker.Pointer() + ": " + why;
      return false;
    };
    Walker<decltype(visit)> walker(p.field, visit);
    walker.Walk(world, 0);
    if (walker.stopped()) return false;
  }
  return true;
}
