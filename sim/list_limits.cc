#include "sim/list_limits.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string_view>

#include "sim/world_rules.h"

namespace {

// A Count or Nodes rule's pattern, split at its slashes, and its limit;
// a Nodes rule's names the member that makes an object a node.
struct CountPattern {
  std::vector<std::string> steps;
  size_t most;
  const char* nodes = nullptr;
};

const std::vector<CountPattern>& CountPatterns() {
  static const std::vector<CountPattern> patterns = [] {
    std::vector<CountPattern> found;
    size_t count = 0;
    const FieldRule* rules = WorldRuleTable(&count);
    for (size_t i = 0; i < count; ++i) {
      if (rules[i].kind != FieldRule::kCount && rules[i].kind != FieldRule::kNodes) continue;
      CountPattern p;
      if (rules[i].kind == FieldRule::kNodes) p.nodes = rules[i].arg;
      for (const char* at = rules[i].pattern; *at == '/';) {
        const char* next = std::strchr(at + 1, '/');
        if (next == nullptr) next = at + std::strlen(at);
        p.steps.emplace_back(at + 1, next);
        at = next;
      }
      p.most = static_cast<size_t>(rules[i].hi);
      found.push_back(p);
    }
    return found;
  }();
  return patterns;
}

constexpr uint32_t State(size_t rule, size_t step) {
  return static_cast<uint32_t>(rule << 8 | step);
}
constexpr size_t RuleOf(uint32_t state) { return state >> 8; }
constexpr size_t StepOf(uint32_t state) { return state & 0xFF; }

// Adds a state and, where its step is "**", the one past it (no step taken).
void Add(ListLimits::Place* place, size_t rule, size_t step) {
  const std::vector<std::string>& steps = CountPatterns()[rule].steps;
  for (;;) {
    const uint32_t s = State(rule, step);
    if (std::find(place->begin(), place->end(), s) != place->end()) return;
    place->push_back(s);
    if (step == steps.size() || steps[step] != "**") return;
    ++step;
  }
}

// The limits of the rules whose pattern ends in one name, or in "*" or
// "**" (any name): the largest of each kind.
struct NamedLimits {
  size_t most = kNoListLimit;
  size_t nodes = kNoListLimit;
  const char* list = nullptr;  ///< a Nodes rule's member that makes a node

  void Take(const CountPattern& p) {
    size_t& limit = p.nodes != nullptr ? nodes : most;
    if (limit == kNoListLimit || p.most > limit) limit = p.most;
    if (p.nodes != nullptr) list = p.nodes;
  }
};

// Looked up once per list member of each struct as its reader's and
// writer's tables are made: one pass over the patterns makes them all.
NamedLimits LimitsNamed(const char* name) {
  static const auto& by_name = *new std::map<std::string, NamedLimits, std::less<>>([] {
    std::map<std::string, NamedLimits, std::less<>> found;
    for (const CountPattern& p : CountPatterns())
      found[p.steps.empty() ? std::string() : p.steps.back()].Take(p);
    return found;
  }());
  NamedLimits limits;
  for (const char* key : {name, "*", "**"}) {
    auto it = by_name.find(std::string_view(key));
    if (it == by_name.end()) continue;
    for (size_t* to : {&limits.most, &limits.nodes}) {
      const size_t from = to == &limits.most ? it->second.most : it->second.nodes;
      if (from != kNoListLimit && (*to == kNoListLimit || from > *to)) *to = from;
    }
    if (it->second.list != nullptr) limits.list = it->second.list;
  }
  return limits;
}

}  // namespace

size_t MostEntriesNamed(const char* name) { return LimitsNamed(name).most; }

NamedListLimits ListLimitsNamed(const char* name) {
  const NamedLimits limits = LimitsNamed(name);
  return NamedListLimits{limits.most, limits.nodes, limits.list};
}

size_t MostNodesNamed(const char* name, const char** list) {
  const NamedLimits limits = LimitsNamed(name);
  if (list != nullptr && limits.list != nullptr) *list = limits.list;
  return limits.nodes;
}

ListLimits::Place ListLimits::Root() const {
  Place place;
  for (size_t r = 0; r < CountPatterns().size(); ++r) Add(&place, r, 0);
  return place;
}

ListLimits::Place ListLimits::Below(const Place& at, const std::string& key) const {
  Place place;
  for (uint32_t s : at) {
    const size_t rule = RuleOf(s), step = StepOf(s);
    const std::vector<std::string>& steps = CountPatterns()[rule].steps;
    if (step == steps.size()) continue;
    const std::string& want = steps[step];
    if (want == "**") Add(&place, rule, step);  // "**" takes this step too
    else if (want == "*" || want == key) Add(&place, rule, step + 1);
  }
  return place;
}

size_t ListLimits::Most(const Place& at) const {
  size_t most = 0;
  bool limited = false;
  for (uint32_t s : at) {
    const CountPattern& p = CountPatterns()[RuleOf(s)];
    if (StepOf(s) != p.steps.size() || p.nodes != nullptr) continue;
    most = std::max(most, p.most);
    limited = true;
  }
  return limited ? most : kNoListLimit;
}

size_t ListLimits::MostNodes(const Place& at, const char** list) const {
  size_t most = kNoListLimit;
  for (uint32_t s : at) {
    const CountPattern& p = CountPatterns()[RuleOf(s)];
    if (StepOf(s) != p.steps.size() || p.nodes == nullptr) continue;
    if (most == kNoListLimit || p.most > most) most = p.most;
    *list = p.nodes;
  }
  return most;
}
