// Checks a world's JSON against the rule table (sim/world_rules.cc).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sim/world_rules.h"

using nlohmann::json;

namespace {

// A field a pattern reached: its pointer, its value and what its "*" took.
struct Match {
  std::string pointer;
  const json* value;
  std::vector<std::string> captures;
};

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

class Walker {
 public:
  Walker(const std::vector<std::string>& tokens, std::vector<Match>* out)
      : tokens_(tokens), out_(out) {}

  void Walk(const json& node, size_t i) {
    if (i == tokens_.size()) {
      out_->push_back(Match{path_, &node, captures_});
      return;
    }
    const std::string& t = tokens_[i];
    if (t == "**") {
      Walk(node, i + 1);
      EachChild(node, [&](const std::string&, const json& child) { Walk(child, i); });
    } else if (t == "*") {
      EachChild(node, [&](const std::string& key, const json& child) {
        captures_.push_back(key);
        Walk(child, i + 1);
        captures_.pop_back();
      });
    } else if (node.is_object()) {
      auto it = node.find(t);
      if (it != node.end()) StepInto(t, *it, i + 1);
    } else if (node.is_array()) {
      size_t k = 0;
      for (char c : t) k = c >= '0' && c <= '9' ? k * 10 + static_cast<size_t>(c - '0') : SIZE_MAX;
      if (!t.empty() && k < node.size()) StepInto(t, node[k], i + 1);
    }
  }

 private:
  template <class F>
  void EachChild(const json& node, F fn) {
    if (node.is_array()) {
      for (size_t k = 0; k < node.size(); ++k) Step(std::to_string(k), node[k], fn);
    } else if (node.is_object()) {
      for (auto it = node.begin(); it != node.end(); ++it) Step(it.key(), it.value(), fn);
    }
  }
  template <class F>
  void Step(const std::string& key, const json& child, F fn) {
    size_t keep = path_.size();
    path_ += "/" + PointerToken(key);
    fn(key, child);
    path_.resize(keep);
  }
  void StepInto(const std::string& key, const json& child, size_t next) {
    Step(key, child, [&](const std::string&, const json& c) { Walk(c, next); });
  }

  const std::vector<std::string>& tokens_;
  std::vector<Match>* out_;
  std::string path_;
  std::vector<std::string> captures_;
};

// A pointer pattern with its "*" filled, in order, by a field's captures.
std::string Fill(const std::string& pattern, const std::vector<std::string>& captures) {
  std::string out;
  size_t next = 0;
  for (const std::string& t : Tokens(pattern))
    out += "/" + (t == "*" && next < captures.size() ? PointerToken(captures[next++]) : t);
  return out;
}

const json* At(const json& world, const std::string& pointer) {
  try {
    json::json_pointer p(pointer);
    return world.contains(p) ? &world.at(p) : nullptr;
  } catch (const json::exception&) {
    return nullptr;
  }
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

bool Holds(const FieldRule& r, const json& world, const Match& m) {
  if (r.when == nullptr) return true;
  const json* v = At(world, Fill(r.when, m.captures));
  if (v == nullptr) return false;
  return v->is_string() ? v->get<std::string>() == r.when_value : v->dump() == r.when_value;
}

// Empty when the field keeps the rule, else what it must be and what it is.
std::string Breach(const FieldRule& r, const json& world, const Match& m) {
  const json& v = *m.value;
  int64_t n = 0;
  switch (r.kind) {
    case FieldRule::kRange:
    case FieldRule::kBelow: {
      int64_t hi = r.hi;
      std::string limit;
      if (r.kind == FieldRule::kBelow) {
        limit = Fill(r.arg, m.captures);
        const json* lv = At(world, limit);
        int64_t count = 0;
        if (lv == nullptr || !WholeNumber(*lv, &count)) return "has no " + limit + " to be below";
        hi = count - 1;
      }
      bool whole = WholeNumber(v, &n);
      if (whole && ((n >= r.lo && n <= hi) || (r.has_none && n == r.none))) return "";
      return NumberRule(r, hi, limit) + " (is " + ShownValue(v) + ")";
    }
    case FieldRule::kText:
      if (v.is_string() && static_cast<int64_t>(v.get_ref<const std::string&>().size()) <= r.hi)
        return "";
      return "must be a text of at most " + std::to_string(r.hi) + " bytes (is " + ShownValue(v) + ")";
    case FieldRule::kHex:
      if (v.is_string() && static_cast<int64_t>(v.get_ref<const std::string&>().size()) <= r.hi &&
          IsHex(v.get<std::string>()))
        return "";
      return "must be a text of at most " + std::to_string(r.hi) + " hex digits (is " + ShownValue(v) +
             ")";
    case FieldRule::kOneOf: {
      std::string values = r.arg;
      if (v.is_string() && ("|" + values + "|").find("|" + v.get<std::string>() + "|") !=
                               std::string::npos)
        return "";
      std::string listed;
      for (char c : values) listed += c == '|' ? std::string(", ") : std::string(1, c);
      return "must be one of " + listed + " (is " + ShownValue(v) + ")";
    }
    case FieldRule::kCount:
      if (static_cast<int64_t>(v.size()) <= r.hi) return "";
      return "must have at most " + std::to_string(r.hi) + " entries (has " +
             std::to_string(v.size()) + ")";
    case FieldRule::kUnique:
      return "";  // across fields: see CheckWorldRules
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

bool CheckWorldRules(const json& world, std::string* err) {
  size_t count = 0;
  const FieldRule* rules = WorldRuleTable(&count);
  for (size_t i = 0; i < count; ++i) {
    const FieldRule& r = rules[i];
    std::vector<Match> matches;
    Walker(Tokens(r.pattern), &matches).Walk(world, 0);
    // Unique: the fields that share all indices but the last form a group.
    std::map<std::vector<std::string>, std::map<std::string, std::string>> seen;
    for (const Match& m : matches) {
      if (!Holds(r, world, m)) continue;
      std::string why;
      if (r.kind == FieldRule::kUnique) {
        std::vector<std::string> group(m.captures.begin(),
                                       m.captures.empty() ? m.captures.end()
                                                          : m.captures.end() - 1);
        auto taken = seen[group].emplace(m.value->dump(), m.pointer);
        if (!taken.second)
          why = "must be unique, but " + taken.first->second + " is " + ShownValue(*m.value) +
                " too";
      } else {
        why = Breach(r, world, m);
      }
      if (!why.empty()) {
        *err = m.pointer + ": " + why;
        return false;
      }
    }
  }
  return true;
}
