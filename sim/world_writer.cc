#include "sim/world_writer.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/emu_bytes.h"
#include "sim/list_limits.h"
#include "sim/state_file.h"
#include "sim/world_fields.h"

namespace {

// Text goes out in pieces of about this size.
constexpr size_t kChunk = 64 * 1024;

class Writer;

// A list's or map's name and limits, for a state file: the most entries
// its name's rule allows, the most nodes its trees may hold.
struct Limits {
  const char* name;
  NamedListLimits of;
};

// A struct's members in the order the JSON form has them (by name), each
// with the writer of its value and its limits.
template <class T>
struct Member {
  const char* name;
  size_t length;
  void (*write)(Writer*, const T&, const Limits&);
  Limits limits;
};

template <class T>
Limits LimitsOf(const char* name) {
  return Limits{name, ListLimitsOf<T>(name)};
}

// What stops a state file's writer: the world would not load again.
struct NotLoadable {
  int error;
  std::string why;
};

#define KQ_DECLARE_MEMBERS(T, FIELDS) const std::vector<Member<T>>& MembersOf(const T&);
KQ_WORLD_STRUCTS(KQ_DECLARE_MEMBERS)
#undef KQ_DECLARE_MEMBERS

// Writes each value as the JSON library's dump(1) does, straight from the
// world, into a buffer of its own; with a stream the text goes there in
// pieces, else it is appended to a string.
class Writer {
 public:
  /// `checked`: the text is a state file, stopped (NotLoadable) as soon as
  /// it would not load again.
  Writer(std::ostream* out, std::string* text, bool checked = false)
      : out_(out), text_(*text), start_(text->size()), checked_(checked) {
    text_.resize(start_ + (out_ != nullptr ? kChunk + 4096 : 4096));
    at_ = &text_[start_];
  }
  // The string keeps what was written, also when a text stopped the writer.
  ~Writer() { text_.resize(Used()); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  /// A stream gets what is left of the text.
  void Finish() { Flush(); }

  void Value(bool v) {
    if (v)
      Put("true", 4);
    else
      Put("false", 5);
  }

  template <class N, typename std::enable_if<std::is_integral<N>::value, int>::type = 0>
  void Value(N v) {
    Room(24);
    at_ = std::to_chars(at_, at_ + 24, v).ptr;
  }

  void Value(const std::string& v) { Quoted(v); }

  template <class T, size_t N>
  void Value(const T (&v)[N]) {
    List(N, [&](size_t i) { Value(v[i]); });
  }

  template <class T>
  void Value(const std::vector<T>& v) {
    List(v.size(), [&](size_t i) { Value(v[i]); });
  }

  /// A member's value; a list's or map's is held to its limits in a state file.
  template <class T>
  void MemberValue(const T& v, const Limits&) {
    Value(v);
  }
  template <class T>
  void MemberValue(const std::vector<T>& v, const Limits& limits) {
    if (!checked_) return Value(v);
    Limited(v.size(), limits);
    if (limits.of.most_nodes == kNoListLimit) return Value(v);
    // The trees below this list, counted as their nodes are written.
    nodes_left_ = limits.of.most_nodes;
    node_list_ = limits.of.node_list;
    Value(v);
    nodes_left_ = kNoListLimit;
  }
  template <class T>
  void MemberValue(const std::map<std::string, T>& v, const Limits& limits) {
    if (checked_) Limited(v.size(), limits);
    Value(v);
  }

  void Value(const std::map<std::string, Bytes>& v) {
    Object(v, [&](const std::string& key, const Bytes& bytes) {
      Key(key);
      Quoted(emu_bytes::ToHex(bytes));
    });
  }

  template <class T>
  void Value(const std::map<std::string, T>& v) {
    Object(v, [&](const std::string& key, const T& value) {
      Key(key);
      Value(value);
    });
  }

  template <class T, typename std::enable_if<std::is_class<T>::value, int>::type = 0>
  void Value(const T& v) {
    const std::vector<Member<T>>& members = MembersOf(v);
    if (nodes_left_ != kNoListLimit && IsTreeNode(members, node_list_)) {
      if (nodes_left_ == 0)
        throw NotLoadable{ENOSPC, "trees below a list with more nodes than its rule allows"};
      --nodes_left_;
    }
    Object(members, [&](const Member<T>& m) {
      Put('"');
      Put(m.name, m.length);
      Put("\": ", 3);
      m.write(this, v, m.limits);
    });
  }

 private:
  // A state file's list or map: no longer than its name's rule lets any be.
  static void Limited(size_t entries, const Limits& limits) {
    if (entries > limits.of.most)
      throw NotLoadable{ENOSPC, std::string("the list ") + limits.name + " would have more than " +
                                    std::to_string(limits.of.most) + " entries"};
  }

  size_t Used() const { return static_cast<size_t>(at_ - text_.data()); }
  // At least `n` bytes free at at_.
  void Room(size_t n) {
    if (static_cast<size_t>(text_.data() + text_.size() - at_) >= n) return;
    const size_t used = Used();
    text_.resize(std::max(2 * text_.size(), used + n));
    at_ = &text_[used];
  }
  void Put(const char* bytes, size_t n) {
    Room(n);
    std::memcpy(at_, bytes, n);
    at_ += n;
  }
  void Put(char c) {
    Room(1);
    *at_++ = c;
  }
  void Blanks(size_t n) {
    Room(n);
    std::memset(at_, ' ', n);
    at_ += n;
  }
  void Flush() {
    if (out_ == nullptr) return;
    Send(text_.data() + start_, Used() - start_);
    at_ = &text_[start_];
  }
  // Bytes to the stream, counted against a state file's bound.
  void Send(const char* bytes, size_t n) {
    written_ += n;
    // The file ends in a line end.
    if (checked_ && written_ + 1 > static_cast<uint64_t>(kMostStateFileBytes))
      throw NotLoadable{EFBIG, "the world would be larger than a state file may be: more than " +
                                   std::to_string(kMostStateFileBytes) + " bytes"};
    out_->write(bytes, static_cast<std::streamsize>(n));
  }

  void Quoted(const std::string& s) {
    for (unsigned char c : s) {
      if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) {
        // Escapes and UTF-8 checks exactly as the library writes them.
        const std::string dumped = nlohmann::json(s).dump();
        Put(dumped.data(), dumped.size());
        return;
      }
    }
    if (out_ != nullptr && s.size() > kChunk) {
      // A long text goes to the stream as it is, not through the buffer.
      Put('"');
      Flush();
      Send(s.data(), s.size());
      Put('"');
      return;
    }
    Room(s.size() + 2);
    *at_++ = '"';
    std::memcpy(at_, s.data(), s.size());
    at_ += s.size();
    *at_++ = '"';
  }
  void Key(const std::string& key) {
    Quoted(key);
    Put(": ", 2);
  }

  // `n` entries between the brackets, one a line, each a level deeper.
  template <class F>
  void Entries(char open, char close, size_t n, F entry) {
    Put(open);
    if (n == 0) {
      Put(close);
      return;
    }
    ++depth_;
    for (size_t i = 0; i < n; ++i) {
      if (i != 0) Put(',');
      Put('\n');
      Blanks(depth_);
      entry(i);
      if (out_ != nullptr && Used() - start_ >= kChunk) Flush();
    }
    --depth_;
    Put('\n');
    Blanks(depth_);
    Put(close);
  }
  template <class F>
  void List(size_t n, F entry) {
    Entries('[', ']', n, entry);
  }
  template <class M, class F>
  void Object(const M& members, F member) {
    auto it = members.begin();
    Entries('{', '}', members.size(), [&](size_t) {
      member(it->first, it->second);
      ++it;
    });
  }
  template <class T, class F>
  void Object(const std::vector<Member<T>>& members, F member) {
    Entries('{', '}', members.size(), [&](size_t i) { member(members[i]); });
  }

  std::ostream* out_;
  std::string& text_;
  const size_t start_;  ///< where this writer's text begins in text_
  char* at_;
  size_t depth_ = 0;
  const bool checked_;
  uint64_t written_ = 0;  ///< bytes gone to the stream
  size_t nodes_left_ = kNoListLimit;  ///< in the list being written: nodes it may still hold
  const char* node_list_ = "";        ///< the member that makes them nodes
};

#define KQ_WRITE_MEMBER(f)                                                                \
  Member<Self>{#f, sizeof #f - 1,                                                          \
               [](Writer* w, const Self& v, const Limits& l) { w->MemberValue(v.f, l); },  \
               LimitsOf<decltype(Self::f)>(#f)},
#define KQ_MEMBERS(T, FIELDS)                                      \
  const std::vector<Member<T>>& MembersOf(const T&) {              \
    using Self = T;                                                \
    /* Never destroyed: the exit save may write after statics go. */ \
    static const auto& sorted = *new std::vector<Member<T>>(       \
        SortedByName<Member<T>>({FIELDS(KQ_WRITE_MEMBER)}));       \
    return sorted;                                                 \
  }
KQ_WORLD_STRUCTS(KQ_MEMBERS)

}  // namespace

void WriteWorld(std::ostream& out, const World& world) {
  std::string text;
  Writer w(&out, &text);
  w.Value(world);
  w.Finish();
}

void WriteWorld(std::string* out, const World& world) {
  Writer w(nullptr, out);
  w.Value(world);
  w.Finish();
}

bool WriteStateFile(std::ostream& out, const World& world, int* error, std::string* why) {
  try {
    std::string text;
    Writer w(&out, &text, true);
    w.Value(world);
    w.Finish();
    return true;
  } catch (const NotLoadable& e) {
    *error = e.error;
    *why = e.why;
    return false;
  }
}
