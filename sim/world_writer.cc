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
  void (*write)(Writer*, const T&);
};

#define KQ_DECLARE_MEMBERS(T, FIELDS) const std::vector<Member<T>>& MembersOf(const T&);
KQ_WORLD_STRUCTS(KQ_DECLARE_MEMBERS)
#undef KQ_DECLARE_MEMBERS

// Writes each value as the JSON library's dump(1) does, straight from the
// world; with a stream the text goes there in pieces.
class Writer {
 public:
  Writer(std::ostream* out, std::string* text) : out_(out), text_(*text) {}

  void Value(bool v) { text_ += v ? "true" : "false"; }

  template <class N, typename std::enable_if<std::is_integral<N>::value, int>::type = 0>
  void Value(N v) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    text_.append(digits, end);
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
      Key(m.name);
      m.write(this, v);
    });
  }

  void Flush() {
    if (out_ == nullptr) return;
    out_->write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
  }

 private:
  void Quoted(const std::string& s) {
    for (unsigned char c : s) {
      if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) {
        // Escapes and UTF-8 checks exactly as the library writes them.
        text_ += nlohmann::json(s).dump();
        return;
      }
    }
    text_ += '"';
    text_ += s;
    text_ += '"';
  }
  void Key(const std::string& key) {
    Quoted(key);
    text_ += ": ";
  }
  void Key(const char* name) {
    text_ += '"';
    text_ += name;
    text_ += "\": ";
  }

  // `n` entries between the brackets, one a line, each a level deeper.
  template <class F>
  void Entries(char open, char close, size_t n, F entry) {
    if (n == 0) {
      text_ += open;
      text_ += close;
      return;
    }
    text_ += open;
    ++depth_;
    for (size_t i = 0; i < n; ++i) {
      text_ += i == 0 ? "\n" : ",\n";
      text_.append(depth_, ' ');
      entry(i);
      if (text_.size() >= kChunk) Flush();
    }
    --depth_;
    text_ += '\n';
    text_.append(depth_, ' ');
    text_ += close;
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
  size_t depth_ = 0;
};

template <class T>
std::vector<Member<T>> ByName(std::vector<Member<T>> members) {
  std::sort(members.begin(), members.end(), [](const Member<T>& a, const Member<T>& b) {
    return std::strcmp(a.name, b.name) < 0;
  });
  return members;
}

#define KQ_WRITE_MEMBER(f) \
  Member<Self>{#f, [](Writer* w, const Self& v) { w->Value(v.f); }},
#define KQ_MEMBERS(T, FIELDS)                                                \
  const std::vector<Member<T>>& MembersOf(const T&) {                        \
    using Self = T;                                                          \
    static const std::vector<Member<T>> sorted = ByName<T>({FIELDS(KQ_WRITE_MEMBER)}); \
    return sorted;                                                           \
  }
KQ_WORLD_STRUCTS(KQ_MEMBERS)

}  // namespace

void WriteWorld(std::ostream& out, const World& world) {
  std::string text;
  text.reserve(kChunk + 4096);
  Writer w(&out, &text);
  w.Value(world);
  w.Flush();
}

void WriteWorld(std::string* out, const World& world) {
  Writer w(nullptr, out);
  w.Value(world);
}
