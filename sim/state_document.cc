// The state file's document reader: the JSON library's document of a text,
// but only of what a world can hold.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "sim/emu_bytes.h"
#include "sim/json_scan.h"
#include "sim/list_limits.h"
#include "sim/state_file_reader.h"
#include "sim/world_fields.h"
#include "sim/world_json.h"

using nlohmann::json;

namespace {

// What the world keeps at a place of its JSON form, from its C++ types.
struct Shape {
  enum Kind { kScalar, kStruct, kList, kMap, kFixed };
  Kind kind = kScalar;
  const Shape* entry = nullptr;  ///< a list's, a map's or a fixed array's entries
  size_t fixed = 0;              ///< a fixed array's length
  /// A struct's members by name, sorted.
  std::vector<std::pair<std::string, const Shape*>> members;
  bool filled = false;

  const Shape* Member(const std::string& name) const {
    size_t lo = 0, hi = members.size();
    while (lo < hi) {
      const size_t mid = (lo + hi) / 2;
      const int order = members[mid].first.compare(name);
      if (order == 0) return members[mid].second;
      if (order < 0) lo = mid + 1;
      else hi = mid;
    }
    return nullptr;
  }
};

template <class T, class Enable = void>
struct ShapeOf;

// A shape is made once and filled on first use: a tree node's shape holds
// a list of its own, which takes the shape while it is being filled.
template <class T>
const Shape* TheShape() {
  static Shape& shape = *new Shape();
  if (!shape.filled) {
    shape.filled = true;
    ShapeOf<T>::Fill(&shape);
  }
  return &shape;
}

template <class T>
struct ShapeOf<T, typename std::enable_if<std::is_arithmetic<T>::value>::type> {
  static void Fill(Shape*) {}
};
template <>
struct ShapeOf<std::string> {
  static void Fill(Shape*) {}
};
template <class E>
struct ShapeOf<std::vector<E>> {
  static void Fill(Shape* s) {
    s->kind = Shape::kList;
    s->entry = TheShape<E>();
  }
};
template <class E, size_t N>
struct ShapeOf<E[N]> {
  static void Fill(Shape* s) {
    s->kind = Shape::kFixed;
    s->fixed = N;
    s->entry = TheShape<E>();
  }
};
template <>
struct ShapeOf<std::map<std::string, Bytes>> {
  static void Fill(Shape* s) {
    s->kind = Shape::kMap;
    s->entry = TheShape<std::string>();  // the bytes as a text of hex digits
  }
};
template <>
struct ShapeOf<std::map<std::string, EmuNode>> {
  static void Fill(Shape* s) {
    s->kind = Shape::kMap;
    s->entry = TheShape<EmuNode>();
  }
};

#define KQ_SHAPE_MEMBER(f) {#f, TheShape<decltype(Self::f)>()},
#define KQ_SHAPE_STRUCT(T, FIELDS)                                       \
  template <>                                                            \
  struct ShapeOf<T> {                                                    \
    using Self = T;                                                      \
    static void Fill(Shape* s) {                                         \
      s->kind = Shape::kStruct;                                          \
      s->members = ByName(std::vector<std::pair<std::string, const Shape*>>{ \
          FIELDS(KQ_SHAPE_MEMBER)});                                     \
    }                                                                    \
  };
// A struct's members as the JSON form orders them: by name.
std::vector<std::pair<std::string, const Shape*>> ByName(
    std::vector<std::pair<std::string, const Shape*>> members) {
  std::sort(members.begin(), members.end());
  return members;
}
KQ_WORLD_STRUCTS(KQ_SHAPE_STRUCT)
#undef KQ_SHAPE_STRUCT
#undef KQ_SHAPE_MEMBER

// The nodes a Nodes rule lets the trees below one list hold, as they are kept.
struct NodeBudget {
  size_t left;       ///< nodes that may still be kept
  const char* list;  ///< the member that makes an object a node
};

// Reads the text with JSON's grammar, as the JSON library's parser does, and
// keeps of it what a world can hold: the members the world knows (another
// member keeps its name and no value, which is enough to be refused); of a
// list or map its Count rule's limit and one entry; of a tree its Nodes
// rule's limit and one node; of a value of the wrong kind only its kind (an
// empty list or object); of a struct nested deeper than a world can be
// nothing but that it is one. The rest is only checked to be JSON, without
// keeping a byte of it, so that no text costs more than a world can hold.
class DocumentReader {
 public:
  DocumentReader(const char* text, size_t size, TextPages* pages)
      : at_(text), end_(text + size), pages_(pages) {}

  bool Document(json* doc) {
    // The JSON library takes a byte-order mark at the start.
    if (end_ - at_ >= 1 && static_cast<unsigned char>(*at_) == 0xEF) {
      if (end_ - at_ < 3 || static_cast<unsigned char>(at_[1]) != 0xBB ||
          static_cast<unsigned char>(at_[2]) != 0xBF)
        return false;
      at_ += 3;
    }
    if (!Keep(doc, TheShape<World>(), limits_.Root(), 0, nullptr)) return false;
    Space();
    return at_ == end_;
  }

 private:
  void Space() {
    const bool* const space = json_scan::kClasses.space;
    while (at_ < end_ && space[static_cast<unsigned char>(*at_)]) ++at_;
  }
  bool Take(char c) { return json_scan::Take(at_, end_, c); }
  bool Word(const char* word, size_t n) { return json_scan::Word(at_, end_, word, n); }

  // A text at at_ decoded into `out`, or only checked when it is null.
  bool Text(std::string* out) {
    if (!Take('"')) return false;
    const char* text = nullptr;
    size_t size = 0;
    if (!json_scan::Text(at_, end_, &text, &size, out != nullptr ? &scratch_ : nullptr, pages_))
      return false;
    if (out != nullptr) {
      out->clear();
      json_scan::Append(out, text, size, pages_);
    }
    return true;
  }
  // An object's key and its colon.
  bool Key(std::string* key) {
    Space();
    if (!Text(key)) return false;
    Space();
    return Take(':');
  }

  // A scalar at at_, made as the JSON library makes it, or only checked.
  bool Scalar(json* out) {
    if (at_ == end_) return false;
    switch (*at_) {
      case '"': {
        if (out == nullptr) return Text(nullptr);
        std::string text;
        if (!Text(&text)) return false;
        *out = std::move(text);
        return true;
      }
      case 't':
        if (!Word("true", 4)) return false;
        if (out != nullptr) *out = true;
        return true;
      case 'f':
        if (!Word("false", 5)) return false;
        if (out != nullptr) *out = false;
        return true;
      case 'n':
        if (!Word("null", 4)) return false;
        if (out != nullptr) *out = nullptr;
        return true;
      default:
        return Number(out);
    }
  }

  // A whole number that fits 64 bits is made here; any other is the JSON
  // library's own to make (a fraction, an exponent, too many digits), which
  // refuses one past the largest double.
  bool Number(json* out) {
    const char* start = at_;
    const json_scan::NumberForm form = json_scan::Number(at_, end_);
    if (form == json_scan::NumberForm::kNone) return false;
    if (out == nullptr) return form == json_scan::NumberForm::kWhole || Finite(start, at_);
    if (form == json_scan::NumberForm::kWhole) {
      const bool negative = *start == '-';
      uint64_t m = 0;
      bool fits = true;
      for (const char* p = start + (negative ? 1 : 0); p < at_ && fits; ++p) {
        const uint64_t d = static_cast<uint64_t>(*p - '0');
        fits = m <= (std::numeric_limits<uint64_t>::max() - d) / 10;
        m = m * 10 + d;
      }
      constexpr uint64_t kMostNegative = uint64_t{1} << 63;
      if (fits && !negative) {
        *out = m;
        return true;
      }
      if (fits && m <= kMostNegative) {
        *out = m == kMostNegative ? std::numeric_limits<int64_t>::min()
                                  : -static_cast<int64_t>(m);
        return true;
      }
    }
    *out = json::parse(start, at_, nullptr, false);
    return !out->is_discarded();
  }

  // Whether a number in JSON's grammar is below the largest double, as the
  // library takes it; only one near that bound is read through.
  static bool Finite(const char* start, const char* end) {
    const char* digits = start + (*start == '-' ? 1 : 0);
    const char* e = std::find_if(digits, end, [](char c) { return c == 'e' || c == 'E'; });
    const char* point = std::find(digits, e, '.');
    const char* first = std::find_if(digits, e, [](char c) { return c >= '1' && c <= '9'; });
    if (first == e) return true;  // zero, whatever its exponent
    // The power of ten of the first digit that is not zero.
    long long power = first < point ? point - first - 1 : -(first - point);
    long long exponent = 0;
    if (e < end) {
      const char* at = e + 1;
      const bool negative = *at == '-';
      if (*at == '+' || *at == '-') ++at;
      for (; at < end; ++at)
        if (exponent < 1000000) exponent = exponent * 10 + (*at - '0');
      if (negative) exponent = -exponent;
    }
    power += exponent;
    if (power != 308) return power < 308;
    return !json::parse(start, end, nullptr, false).is_discarded();
  }

  // One value at at_, checked to be JSON and not kept. Nesting of any depth
  // is followed by a stack of one bit a level.
  bool Skip() {
    const size_t base = open_.size();
    for (;;) {
      Passed(pages_, at_);
      Space();
      if (at_ == end_) return false;
      const char c = *at_;
      if (c == '{' || c == '[') {
        ++at_;
        Space();
        if (!Take(c == '{' ? '}' : ']')) {
          open_.push_back(c == '{');
          if (c == '{' && !Key(nullptr)) return false;
          continue;  // the first entry
        }
      } else if (!Scalar(nullptr)) {
        return false;
      }
      // After a value: the containers it ends, then the next entry.
      for (;;) {
        if (open_.size() == base) return true;
        Space();
        const bool object = open_.back();
        if (Take(',')) {
          if (object && !Key(nullptr)) return false;
          break;
        }
        if (!Take(object ? '}' : ']')) return false;
        open_.pop_back();
      }
    }
  }

  // Whether a value of this shape is a node of the trees being counted.
  static bool IsNode(const Shape* shape, const NodeBudget* budget) {
    return budget != nullptr && shape->kind == Shape::kStruct &&
           shape->Member(budget->list) != nullptr;
  }

  // The place of an entry or member: only a container's is looked for.
  ListLimits::Place Below(const ListLimits::Place& place, const Shape* shape,
                          const std::string& key) const {
    if (place.empty() || shape->kind == Shape::kScalar) return ListLimits::Place();
    return limits_.Below(place, key);
  }

  // The entries of a list or map at `place` that are kept: its limit and one.
  size_t Kept(const ListLimits::Place& place) const {
    const size_t most = place.empty() ? kNoListLimit : limits_.Most(place);
    return most == kNoListLimit ? most : most + 1;
  }

  // One value at at_ into `out` (null), kept as far as a world of this shape
  // can hold it; everything kept hangs from the document, so that a failure
  // midway leaves nothing but the document to destroy. `structs`: the
  // structs it lies in.
  bool Keep(json* out, const Shape* shape, const ListLimits::Place& place, int structs,
            NodeBudget* budget) {
    Space();
    if (at_ == end_) return false;
    const char c = *at_;
    if (c != '{' && c != '[') return Scalar(out);
    const bool list = c == '[';
    const bool fits = list ? shape->kind == Shape::kList || shape->kind == Shape::kFixed
                           : shape->kind == Shape::kStruct || shape->kind == Shape::kMap;
    // A struct past a world's nesting is refused for being one, and a node
    // past its trees' limit (a tree's own top) is kept as a node alone.
    const bool node = IsNode(shape, budget);
    const bool alone = shape->kind == Shape::kStruct &&
                       (structs + 1 > kMostWorldNesting || (node && budget->left == 0));
    if (!fits || alone) {
      *out = list ? json::array() : json::object();
      return Skip();
    }
    if (node) --budget->left;
    NodeBudget own{0, nullptr};
    const char* nodes = nullptr;
    const size_t most = place.empty() ? kNoListLimit : limits_.MostNodes(place, &nodes);
    if (most != kNoListLimit) {
      own = NodeBudget{most + 1, nodes};
      budget = &own;
    }
    ++at_;
    return list ? KeepList(out, shape, place, structs, budget)
                : KeepObject(out, shape, place, structs, budget);
  }

  bool KeepList(json* out, const Shape* shape, const ListLimits::Place& place, int structs,
                NodeBudget* budget) {
    *out = json::array();
    json::array_t& entries = out->get_ref<json::array_t&>();
    const size_t kept = shape->kind == Shape::kFixed ? shape->fixed + 1 : Kept(place);
    const bool nodes = IsNode(shape->entry, budget);
    Space();
    if (Take(']')) return true;
    for (size_t i = 0;; ++i) {
      Passed(pages_, at_);
      if (i < kept && !(nodes && budget->left == 0)) {
        entries.emplace_back();
        const ListLimits::Place at = Below(place, shape->entry, std::to_string(i));
        if (!Keep(&entries.back(), shape->entry, at, structs, budget)) return false;
      } else if (!Skip()) {
        return false;
      }
      Space();
      if (Take(']')) return true;
      if (!Take(',')) return false;
    }
  }

  bool KeepObject(json* out, const Shape* shape, const ListLimits::Place& place, int structs,
                  NodeBudget* budget) {
    *out = json::object();
    const bool map = shape->kind == Shape::kMap;
    const size_t kept = map ? Kept(place) : kNoListLimit;
    Space();
    if (Take('}')) return true;
    std::string key;
    json::object_t& entries = out->get_ref<json::object_t&>();
    // Within trees being counted: the nodes each member's value took, which
    // a value given again for it gives back.
    std::map<std::string, size_t> took;
    for (;;) {
      Passed(pages_, at_);
      if (!Key(&key)) return false;
      const Shape* member = map ? shape->entry : shape->Member(key);
      // A map keeps its limit and one of its keys: a key given again
      // replaces its value, as the library's document has it.
      if (entries.size() >= kept && entries.count(key) == 0) {
        if (!Skip()) return false;
      } else {
        // The last of a name given twice is kept, as the library keeps it.
        json& slot = (*out)[key];
        DestroyWithoutMemory(&slot);
        slot = nullptr;
        if (budget != nullptr) budget->left += took[key];
        const size_t left = budget != nullptr ? budget->left : 0;
        if (member == nullptr) {
          // A member the world does not keep: its name is enough to refuse it.
          if (!Skip()) return false;
        } else if (!Keep(&slot, member, Below(place, member, key), structs + (map ? 0 : 1),
                         budget)) {
          return false;
        }
        if (budget != nullptr) took[key] = left - budget->left;
      }
      Space();
      if (Take('}')) return true;
      if (!Take(',')) return false;
    }
  }

  const char* at_;
  const char* end_;
  TextPages* pages_;
  ListLimits limits_;
  std::vector<bool> open_;  ///< Skip's containers: true an object
  std::string scratch_;
};

}  // namespace

void DestroyWithoutMemory(json* doc) {
  // The library destroys a container through a stack as large as it is:
  // emptied from its ends first, nothing is left to stack.
  if (doc->is_array()) {
    for (json& entry : *doc) DestroyWithoutMemory(&entry);
    doc->get_ref<json::array_t&>().clear();
  } else if (doc->is_object()) {
    for (auto it = doc->begin(); it != doc->end(); ++it) DestroyWithoutMemory(&it.value());
    doc->get_ref<json::object_t&>().clear();
  }
}

namespace {

// Whether the text holds a NUL byte, looked for a step at a time.
bool HoldsNul(const char* text, size_t size, TextPages* pages) {
  for (size_t at = 0; at < size; at += TextPages::kStep) {
    Passed(pages, text + at);
    if (std::memchr(text + at, '\0', std::min(TextPages::kStep, size - at)) != nullptr)
      return true;
  }
  return false;
}

}  // namespace

bool ParseStateDocument(const char* text, size_t size, json* doc, TextPages* pages) {
  // The JSON library takes a NUL byte for the end of the text, and would
  // take a world with anything after one.
  if (HoldsNul(text, size, pages)) return false;
  json read;
  bool parsed = false;
  try {
    parsed = DocumentReader(text, size, pages).Document(&read);
  } catch (...) {
    DestroyWithoutMemory(&read);
    throw;
  }
  if (!parsed) {
    DestroyWithoutMemory(&read);
    return false;
  }
  DestroyWithoutMemory(doc);
  *doc = std::move(read);
  return true;
}
