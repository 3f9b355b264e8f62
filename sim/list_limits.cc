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

// The larger of two limits; kNoListLimit is none.
void Widen(size_t* limit, size_t other) {
  if (other != kNoListLimit && (*limit == kNoListLimit || other > *limit)) *limit = other;
}

// A rule's limit joins those of its pattern's last name: the largest of
// each kind.
void Take(NamedListLimits* limits, const CountPattern& p) {
  Widen(p.nodes != nullptr ? &limits->most_nodes : &limits->most, p.most);
  if (p.nodes != nullptr) limits->node_list = p.nodes;
}

}  // namespace

size_t MostEntriesNamed(const char* name) { return ListLimitsNamed(name).most; }

// Looked up once per list member of each struct as its reader's and
// writer's tables are made: one pass over the patterns makes them all. A
// pattern may end in the name itself, or in "*" or "**" (any name).
NamedListLimits ListLimitsNamed(const char* name) {
  static const auto& by_name = *new std::map<std::string, NamedListLimits, std::less<>>([] {
    std::map<std::string, NamedListLimits, std::less<>> found;
    for (const CountPattern& p : CountPatterns())
      Take(&found[p.steps.empty() ? std::string() : p.steps.back()], p);
    return found;
  }());
  NamedListLimits limits;
  for (const char* key : {name, "*", "**"}) {
    auto it = by_name.find(std::string_view(key));
    if (it == by_name.end()) continue;
    Widen(&limits.most, it->second.most);
    Widen(&limits.most_nodes, it->second.most_nodes);
    if (it->second.node_list != nullptr) limits.node_list = it->second.node_list;
  }
  return limits;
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
  size_t most = kNoListLimit;
  for (uint32_t s : at) {
    const CountPattern& p = CountPatterns()[RuleOf(s)];
    if (StepOf(s) == p.steps.size() && p.nodes == nullptr) Widen(&most, p.most);
  }
  return most;
}

size_t ListLimits::MostNodes(const Place& at, const char** list) const {
  size_t most = kNoListLimit;
  for (uint32_t s : at) {
    const CountPattern& p = CountPatterns()[RuleOf(s)];
    if (StepOf(s) != p.steps.size() || p.nodes == nullptr) continue;
    Widen(&most, p.most);
    *list = p.nodes;
  }
  return most;
}
