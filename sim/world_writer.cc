#include "sim/world_writer.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/emu_bytes.h"
#include "sim/world_fields.h"

namespace {

// Text goes out in pieces of about this size.
constexpr size_t kChunk = 64 * 1024;

class Writer;

// A struct's members in the order the JSON form has them (by name), each
// with the writer of its value.
template <class T>
struct Member {
  const char* name;
  size_t length;
  void (*write)(Writer*, const T&);
};

#define KQ_DECLARE_MEMBERS(T, FIELDS) const std::vector<Member<T>>& MembersOf(const T&);
KQ_WORLD_STRUCTS(KQ_DECLARE_MEMBERS)
#undef KQ_DECLARE_MEMBERS

// Writes each value as the JSON library's dump(1) does, straight from the
// world, into a buffer of its own; with a stream the text goes there in
// pieces, else it is appended to a string.
class Writer {
 public:
  Writer(std::ostream* out, std::string* text) : out_(out), text_(*text), start_(text->size()) {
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
    Object(members, [&](const Member<T>& m) {
      Put('"');
      Put(m.name, m.length);
      Put("\": ", 3);
      m.write(this, v);
    });
  }

 private:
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
    const size_t used = Used() - start_;
    out_->write(text_.data() + start_, static_cast<std::streamsize>(used));
    at_ = &text_[start_];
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
};

#define KQ_WRITE_MEMBER(f) \
  Member<Self>{#f, sizeof #f - 1, [](Writer* w, const Self& v) { w->Value(v.f); }},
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
