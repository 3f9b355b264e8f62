#include "sim/list_limits.h"

#include <algorithm>
#include <cstring>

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

size_t MostNamed(const char* name, bool nodes, const char** list) {
  size_t most = 0;
  bool limited = false;
  for (const CountPattern& p : CountPatterns()) {
    if ((p.nodes != nullptr) != nodes) continue;
    const std::string& last = p.steps.empty() ? std::string() : p.steps.back();
    if (last != name && last != "*" && last != "**") continue;
    most = std::max(most, p.most);
    limited = true;
    if (list != nullptr) *list = p.nodes;
  }
  return limited ? most : kNoListLimit;
}

}  // namespace

size_t MostEntriesNamed(const char* name) { return MostNamed(name, false, nullptr); }

size_t MostNodesNamed(const char* name, const char** list) { return MostNamed(name, true, list); }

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
