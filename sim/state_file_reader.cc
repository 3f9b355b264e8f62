#include "sim/state_file_reader.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "sim/emu_bytes.h"
#include "sim/json_scan.h"
#include "sim/list_limits.h"
#include "sim/world_fields.h"

namespace {

class Reader;

// A struct's members by name, sorted, each with its place in the field list,
// the reader of its value, and for a list or map the most entries it may
// have and the most nodes the trees below it may hold.
template <class T>
struct Member {
  const char* name;
  size_t length;
  size_t place;
  bool (*read)(Reader*, T*);
  NamedListLimits limits;
};

#define KQ_DECLARE_MEMBERS(T, FIELDS) const std::vector<Member<T>>& MembersOf(const T*);
KQ_WORLD_STRUCTS(KQ_DECLARE_MEMBERS)
#undef KQ_DECLARE_MEMBERS

// Every value is read where the world keeps it; false as soon as the text
// is anything but a world of the plain form (see the header).
class Reader {
 public:
  Reader(const char* at, const char* end, TextPages* pages)
      : at_(at), end_(end), pages_(pages) {}

  bool Document(World* world) {
    Space();
    if (!Value(world)) return false;
    Space();
    return at_ == end_;
  }

  bool Value(bool* v) {
    if (Word("true", 4)) {
      *v = true;
      return true;
    }
    if (Word("false", 5)) {
      *v = false;
      return true;
    }
    return false;
  }

  // A whole number as JSON writes it, that fits where it is kept: no
  // fraction, no exponent, nothing wrapped or cut.
  template <class N, typename std::enable_if<std::is_integral<N>::value, int>::type = 0>
  bool Value(N* v) {
    const bool negative = Take('-');
    if (at_ == end_ || !Digit(*at_)) return false;
    uint64_t m = 0;
    if (*at_ == '0') {
      ++at_;
    } else {
      // Nine digits fit 32 bits: most numbers are done without 64-bit sums.
      const char* at = at_;
      uint32_t small = 0;
      while (at < end_ && at - at_ < 9 && Digit(*at)) small = small * 10 + static_cast<uint32_t>(*at++ - '0');
      m = small;
      constexpr uint64_t kMost = std::numeric_limits<uint64_t>::max();
      while (at < end_ && Digit(*at)) {
        const uint64_t d = static_cast<uint64_t>(*at - '0');
        if (m > kMost / 10 || (m == kMost / 10 && d > kMost % 10)) return false;
        m = m * 10 + d;
        ++at;
      }
      at_ = at;
    }
    if (at_ < end_ && (Digit(*at_) || *at_ == '.' || *at_ == 'e' || *at_ == 'E')) return false;
    using Limits = std::numeric_limits<N>;
    if (!negative) {
      if (m > static_cast<uint64_t>(Limits::max())) return false;
      *v = static_cast<N>(m);
      return true;
    }
    // JSON's negative numbers are 64-bit signed ones.
    constexpr uint64_t kMostNegative = uint64_t{1} << 63;
    if (m > kMostNegative) return false;
    const int64_t n = m == kMostNegative ? std::numeric_limits<int64_t>::min()
                                         : -static_cast<int64_t>(m);
    if (!Limits::is_signed) {
      if (n != 0) return false;
      *v = 0;
      return true;
    }
    if (n < static_cast<int64_t>(Limits::min())) return false;
    *v = static_cast<N>(n);
    return true;
  }

  bool Value(std::string* v) {
    const char* text = nullptr;
    size_t size = 0;
    if (!Text(&text, &size, &text_)) return false;
    v->clear();
    json_scan::Append(v, text, size, pages_);
    return true;
  }

  template <class T, size_t N>
  bool Value(T (*v)[N]) {
    return List([&](size_t i) { return i < N && Value(&(*v)[i]); });
  }

  // A list past its rule's limit is refused: reading stops there, and the
  // document reader names the breach.
  // So is one whose trees hold more nodes than its Nodes rule allows:
  // reading stops at the first node past them.
  template <class T>
  bool Value(std::vector<T>* v) {
    const size_t most = TakeMost();
    v->clear();
    const bool counted = most_nodes_ != kNoListLimit;
    if (counted) {
      nodes_left_ = most_nodes_;
      node_list_ = next_node_list_;
      most_nodes_ = kNoListLimit;
    }
    const bool read = List([&](size_t i) {
      if (i == most) return false;
      v->emplace_back();
      return Value(&v->back());
    });
    if (counted) nodes_left_ = kNoListLimit;
    return read;
  }

  bool Value(std::map<std::string, Bytes>* v) {
    const size_t most = TakeMost();
    v->clear();
    return Object([&](const char* key, size_t size) {
      if (v->size() == most) return false;
      auto entry = v->emplace(std::string(key, size), Bytes());
      std::string hex;
      return entry.second && Value(&hex) && emu_bytes::FromHex(hex, &entry.first->second);
    });
  }

  template <class T>
  bool Value(std::map<std::string, T>* v) {
    const size_t most = TakeMost();
    v->clear();
    return Object([&](const char* key, size_t size) {
      if (v->size() == most) return false;
      auto entry = v->emplace(std::string(key, size), T());
      return entry.second && Value(&entry.first->second);
    });
  }

  // A struct: each member found by its name, at most once.
  template <class T, typename std::enable_if<std::is_class<T>::value, int>::type = 0>
  bool Value(T* v) {
    if (depth_ == kMostWorldNesting || !Take('{')) return false;
    ++depth_;
    const std::vector<Member<T>>& members = MembersOf(v);
    if (nodes_left_ != kNoListLimit && IsTreeNode(members, node_list_)) {
      if (nodes_left_ == 0) return false;
      --nodes_left_;
    }
    uint32_t seen = 0;
    size_t next = 0;
    Space();
    if (!Take('}')) {
      for (;;) {
        // Saved files keep the members in order: the next one's name is
        // tried first, as it stands in the text.
        const Member<T>* m = next < members.size() && Name(members[next]) ? &members[next]
                                                                           : AnyMember(members);
        if (m == nullptr) return false;
        next = static_cast<size_t>(m - members.data()) + 1;
        const uint32_t bit = uint32_t{1} << m->place;
        if (seen & bit) return false;
        seen |= bit;
        Space();
        if (!Take(':')) return false;
        Space();
        most_ = m->limits.most;
        most_nodes_ = m->limits.most_nodes;
        next_node_list_ = m->limits.node_list;
        if (!m->read(this, v)) return false;
        Space();
        if (Take('}')) break;
        if (!Take(',')) return false;
        Space();
      }
    }
    --depth_;
    return true;
  }

 private:
  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  // The limit of the member whose value is being read, for a list or map.
  size_t TakeMost() {
    const size_t most = most_;
    most_ = kNoListLimit;
    return most;
  }

  // The member's name as a text that needs no decoding.
  template <class T>
  bool Name(const Member<T>& m) {
    if (static_cast<size_t>(end_ - at_) < m.length + 2 || at_[0] != '"' ||
        std::memcmp(at_ + 1, m.name, m.length) != 0 || at_[m.length + 1] != '"')
      return false;
    at_ += m.length + 2;
    return true;
  }
  // The member a key names, or null.
  template <class T>
  const Member<T>* AnyMember(const std::vector<Member<T>>& members) {
    const char* key = nullptr;
    size_t size = 0;
    if (!Text(&key, &size, &key_)) return nullptr;
    for (const Member<T>& m : members)
      if (m.length == size && std::memcmp(m.name, key, size) == 0) return &m;
    return nullptr;
  }

  void Space() {
    if (at_ < end_ && space_[static_cast<unsigned char>(*at_)]) SkipSpace();
  }
  void SkipSpace() {
    const char* at = at_;
    while (at < end_ && space_[static_cast<unsigned char>(*at)]) ++at;
    at_ = at;
  }
  bool Take(char c) { return json_scan::Take(at_, end_, c); }
  bool Word(const char* word, size_t n) { return json_scan::Word(at_, end_, word, n); }

  template <class F>
  bool List(F entry) {
    if (!Take('[')) return false;
    Space();
    if (Take(']')) return true;
    for (size_t i = 0;; ++i) {
      Passed(pages_, at_);
      if (!entry(i)) return false;
      Space();
      if (Take(']')) return true;
      if (!Take(',')) return false;
      Space();
    }
  }

  // `member` reads the value of the member named by its key (which lives
  // until the value is read).
  template <class F>
  bool Object(F member) {
    if (!Take('{')) return false;
    Space();
    if (Take('}')) return true;
    for (;;) {
      Passed(pages_, at_);
      const char* key = nullptr;
      size_t size = 0;
      if (!Text(&key, &size, &key_)) return false;
      Space();
      if (!Take(':')) return false;
      Space();
      if (!member(key, size)) return false;
      Space();
      if (Take('}')) return true;
      if (!Take(',')) return false;
      Space();
    }
  }

  // A JSON text: escapes decoded, UTF-8 as RFC 3629 has it. A text that
  // needs no decoding is the span of the file between the quotes; another
  // one is decoded into `scratch`.
  bool Text(const char** text, size_t* size, std::string* scratch) {
    return Take('"') && json_scan::Text(at_, end_, text, size, scratch, pages_);
  }

  const char* at_;
  const char* end_;
  TextPages* pages_;
  const bool* const space_ = json_scan::kClasses.space;
  int depth_ = 0;
  size_t most_ = kNoListLimit;  ///< set before each member's value is read
  size_t most_nodes_ = kNoListLimit;    ///< likewise, for a list a Nodes rule limits
  const char* next_node_list_ = nullptr;  ///< and the member that makes its nodes
  size_t nodes_left_ = kNoListLimit;  ///< in the list being read: nodes it may still hold
  const char* node_list_ = "";        ///< the member that makes them nodes
  std::string key_;   ///< a key that needed decoding; used before its value is read
  std::string text_;  ///< a text that needed decoding
};

#define KQ_READ_MEMBER(f)                                                                 \
  Member<Self>{#f, sizeof #f - 1, place++, [](Reader* r, Self* v) { return r->Value(&v->f); }, \
               ListLimitsOf<decltype(Self::f)>(#f)},
#define KQ_MEMBER_NAME(f) #f,
// A member is told apart by one bit of a 32-bit word.
#define KQ_MEMBERS(T, FIELDS)                                                           \
  const std::vector<Member<T>>& MembersOf(const T*) {                                   \
    using Self = T;                                                                     \
    static_assert(std::initializer_list<const char*>{FIELDS(KQ_MEMBER_NAME)}.size() <= 32, \
                  "too many fields");                                                   \
    static const std::vector<Member<T>> sorted = [] {                                   \
      size_t place = 0;                                                                 \
      return SortedByName<Member<T>>({FIELDS(KQ_READ_MEMBER)});                         \
    }();                                                                                \
    return sorted;                                                                      \
  }
KQ_WORLD_STRUCTS(KQ_MEMBERS)

}  // namespace

bool ReadStateText(const char* text, size_t size, World* world, TextPages* pages) {
  return Reader(text, text + size, pages).Document(world);
}
