#include "sim/world_json.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "sim/emu_bytes.h"
#include "sim/fingerprint.h"
#include "sim/state_file_reader.h"
#include "sim/world_fields.h"
#include "sim/world_rules.h"

using nlohmann::json;

namespace {

// The world's fingerprint (sim/fingerprint.h).
using Print = WordPrint;

#define KQ_DECLARE(T, FIELDS)            \
  json Put(const T& v);          \
  void Get(const json& j, T* v); \
  void Mix(Print* p, const T& v);
KQ_WORLD_STRUCTS(KQ_DECLARE)

// A field that breaks its kind or its storage: where (a JSON pointer, built
// up while the error passes each level) and what it must be.
struct FieldError {
  std::string pointer;
  std::string rule;
};

std::string Token(const std::string& key) { return PointerToken(key); }
std::string Token(const char* name) { return name; }
std::string Token(size_t index) { return std::to_string(index); }

// What a refused value is, short enough for one line.
std::string Is(const json& j) { return " (is " + ShownValue(j) + ")"; }

constexpr int kMaxNesting = kMostWorldNesting;
int nesting = 0;
struct NestingGuard {
  NestingGuard() {
    if (++nesting > kMaxNesting) {
      --nesting;
      throw FieldError{"", "nests deeper than " + std::to_string(kMaxNesting) + " levels"};
    }
  }
  ~NestingGuard() { --nesting; }
};

void Get(const json& j, bool* v);
void Get(const json& j, std::string* v);
void Get(const json& j, int* v);
void Get(const json& j, long* v);
void Get(const json& j, long long* v);
void Get(const json& j, unsigned* v);
void Get(const json& j, unsigned long* v);
void Get(const json& j, unsigned long long* v);
template <class T, size_t N>
void Get(const json& j, T (*v)[N]);
template <class T>
void Get(const json& j, std::vector<T>* v);
void Get(const json& j, std::map<std::string, Bytes>* v);
void Get(const json& j, std::map<std::string, EmuNode>* v);

// Reads one member, naming it in an error raised below it. The name is
// only made into a pointer when there is an error.
template <class T, class K>
void GetAt(const json& j, const K& key, T* v) {
  try {
    Get(j, v);
  } catch (FieldError& e) {
    e.pointer = "/" + Token(key) + e.pointer;
    throw;
  }
}

json Put(bool v) { return v; }
json Put(int v) { return v; }
[[maybe_unused]] json Put(long v) { return v; }
[[maybe_unused]] json Put(long long v) { return v; }
[[maybe_unused]] json Put(unsigned v) { return v; }
[[maybe_unused]] json Put(unsigned long v) { return v; }
[[maybe_unused]] json Put(unsigned long long v) { return v; }
json Put(const std::string& v) { return v; }
void Get(const json& j, bool* v) {
  if (!j.is_boolean()) throw FieldError{"", "must be true or false" + Is(j)};
  *v = j.get<bool>();
}
// While a document read from a file is read into a world, its texts are
// taken instead of copied: the document goes right after.
bool taking_texts = false;

void Get(const json& j, std::string* v) {
  if (!j.is_string()) throw FieldError{"", "must be a text" + Is(j)};
  if (taking_texts) *v = std::move(const_cast<json&>(j).get_ref<std::string&>());
  else *v = j.get<std::string>();
}
// A number must be whole and fit where it is kept: nothing is wrapped or cut.
template <class N>
void GetNumber(const json& j, N* v) {
  bool fits = false;
  if (j.is_number_unsigned()) {
    fits = j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<N>::max());
  } else if (j.is_number_integer()) {
    int64_t n = j.get<int64_t>();
    fits = std::numeric_limits<N>::is_signed
               ? n >= static_cast<int64_t>(std::numeric_limits<N>::min()) &&
                     n <= static_cast<int64_t>(std::numeric_limits<N>::max())
               : n >= 0;
  }
  if (!fits)
    throw FieldError{"", "must be a whole number from " +
                             std::to_string(std::numeric_limits<N>::min()) + " to " +
                             std::to_string(std::numeric_limits<N>::max()) + Is(j)};
  *v = j.get<N>();
}
void Get(const json& j, int* v) { GetNumber(j, v); }
[[maybe_unused]] void Get(const json& j, long* v) { GetNumber(j, v); }
[[maybe_unused]] void Get(const json& j, long long* v) { GetNumber(j, v); }
[[maybe_unused]] void Get(const json& j, unsigned* v) { GetNumber(j, v); }
[[maybe_unused]] void Get(const json& j, unsigned long* v) { GetNumber(j, v); }
[[maybe_unused]] void Get(const json& j, unsigned long long* v) { GetNumber(j, v); }

// A fingerprint of what the state file keeps, from the same field lists,
// so that a field added to a list counts as well as is saved. Lengths go
// in before contents: two different worlds give two different streams of
// words.
void Mix(Print* p, bool v) { p->Word(v ? 1 : 0); }
void Mix(Print* p, int v) { p->Word(static_cast<uint64_t>(v)); }
[[maybe_unused]] void Mix(Print* p, long v) { p->Word(static_cast<uint64_t>(v)); }
[[maybe_unused]] void Mix(Print* p, long long v) { p->Word(static_cast<uint64_t>(v)); }
[[maybe_unused]] void Mix(Print* p, unsigned v) { p->Word(v); }
[[maybe_unused]] void Mix(Print* p, unsigned long v) { p->Word(v); }
[[maybe_unused]] void Mix(Print* p, unsigned long long v) { p->Word(v); }
void Mix(Print* p, const std::string& v) { p->Run(v.data(), v.size()); }
void Mix(Print* p, const Bytes& v) { p->Run(v.data(), v.size()); }
template <class T, size_t N>
void Mix(Print* p, const T (&v)[N]) {
  for (size_t i = 0; i < N; ++i) Mix(p, v[i]);
}
template <class T>
void Mix(Print* p, const std::vector<T>& v) {
  p->Word(v.size());
  for (const T& e : v) Mix(p, e);
}
template <class T>
void Mix(Print* p, const std::map<std::string, T>& v) {
  p->Word(v.size());
  for (const auto& kv : v) {
    Mix(p, kv.first);
    Mix(p, kv.second);
  }
}

template <class T, size_t N>
json Put(const T (&v)[N]) {
  json a = json::array();
  for (size_t i = 0; i < N; ++i) a.push_back(Put(v[i]));
  return a;
}
template <class T, size_t N>
void Get(const json& j, T (*v)[N]) {
  if (!j.is_array() || j.size() > N)
    throw FieldError{"", "must be a list of at most " + std::to_string(N) + " entries"};
  for (size_t i = 0; i < j.size(); ++i) GetAt(j[i], i, &(*v)[i]);
}
template <class T>
json Put(const std::vector<T>& v) {
  json a = json::array();
  for (const auto& e : v) a.push_back(Put(e));
  return a;
}
template <class T>
void GetList(const json& j, std::vector<T>* v) {
  if (!j.is_array()) throw FieldError{"", "must be a list" + Is(j)};
  v->clear();
  for (size_t i = 0; i < j.size(); ++i) {
    v->emplace_back();
    GetAt(j[i], i, &v->back());
  }
}
template <class T>
void Get(const json& j, std::vector<T>* v) {
  GetList(j, v);
}

json Put(const std::map<std::string, Bytes>& v) {
  json o = json::object();
  for (const auto& kv : v) o[kv.first] = emu_bytes::ToHex(kv.second);
  return o;
}
void Get(const json& j, std::map<std::string, Bytes>* v) {
  if (!j.is_object()) throw FieldError{"", "must be an object" + Is(j)};
  v->clear();
  for (auto it = j.begin(); it != j.end(); ++it) {
    Bytes b;
    if (!it.value().is_string() || !emu_bytes::FromHex(it.value().get<std::string>(), &b))
      throw FieldError{"/" + PointerToken(it.key()), "must be a text of hex bytes"};
    (*v)[it.key()] = b;
  }
}
json Put(const std::map<std::string, EmuNode>& v) {
  json o = json::object();
  for (const auto& kv : v) o[kv.first] = Put(kv.second);
  return o;
}
void Get(const json& j, std::map<std::string, EmuNode>* v) {
  if (!j.is_object()) throw FieldError{"", "must be an object" + Is(j)};
  v->clear();
  for (auto it = j.begin(); it != j.end(); ++it) GetAt(it.value(), it.key(), &(*v)[it.key()]);
}

// A struct's member names sorted, each with its place in the field list.
using FieldNames = std::vector<std::pair<std::string, size_t>>;
FieldNames SortedNames(std::initializer_list<const char*> names) {
  FieldNames sorted;
  for (const char* n : names) sorted.emplace_back(n, sorted.size());
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}
constexpr size_t kMostFields = 32;

// Finds each member of an object by its field, in one pass over both
// sorted lists. A member the world does not keep would be dropped on the
// next save: the first one is refused.
void Members(const json& j, const FieldNames& names, const json* (&found)[kMostFields]) {
  auto name = names.begin();
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    while (name != names.end() && name->first < key) ++name;
    if (name == names.end() || name->first != key)
      throw FieldError{"/" + PointerToken(key), "no such field in the world"};
    found[name->second] = &it.value();
  }
}

#define KQ_PUT_FIELD(f) j[#f] = Put(v.f);
#define KQ_GET_FIELD(f)                      \
  if (const json* member = found[field++]) \
    GetAt(*member, #f, &v->f);
#define KQ_FIELD_NAME(f) #f,
#define KQ_MIX_FIELD(f) Mix(p, v.f);
#define KQ_DEFINE(T, FIELDS)                                         \
  void Mix(Print* p, const T& v) { FIELDS(KQ_MIX_FIELD) }           \
  json Put(const T& v) {                                             \
    json j = json::object();                                         \
    FIELDS(KQ_PUT_FIELD)                                             \
    return j;                                                        \
  }                                                                  \
  void Get(const json& j, T* v) {                                    \
    if (!j.is_object()) throw FieldError{"", "must be an object" + Is(j)}; \
    NestingGuard guard;                                              \
    static const FieldNames names = SortedNames({FIELDS(KQ_FIELD_NAME)}); \
    static_assert(std::initializer_list<const char*>{FIELDS(KQ_FIELD_NAME)}.size() <= kMostFields, \
                  "too many fields");                              \
    const json* found[kMostFields] = {};                             \
    Members(j, names, found);                                        \
    size_t field = 0;                                                \
    FIELDS(KQ_GET_FIELD)                                             \
  }
KQ_WORLD_STRUCTS(KQ_DEFINE)

// Keys may hold any byte; the refusal stays one line.
std::string OneLine(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

json WorldToJson(const World& world) { return Put(world); }

WorldFingerprint FingerprintOf(const World& world) {
  Print p;
  Mix(&p, world);
  return p.Value();
}

namespace {

// What the loader does after reading: the device order, then the rules.
bool Finish(World* w, World* world, std::string* err) {
  // Lookups in the device set rely on its order.
  std::sort(w->system.scsi_devices.begin(), w->system.scsi_devices.end());
  if (!CheckWorldRules(*w, err)) {
    *err = OneLine(*err);
    return false;
  }
  *world = std::move(*w);
  return true;
}

std::string Refusal(const FieldError& e) {
  return OneLine(e.pointer.empty() ? "the world " + e.rule : e.pointer + ": " + e.rule);
}

// Reads and checks a world: false with the refusal in one line.
bool Read(const json& doc, World* world, std::string* err) {
  try {
    World w;
    Get(doc, &w);
    return Finish(&w, world, err);
  } catch (const FieldError& e) {
    *err = Refusal(e);
  } catch (const json::exception& e) {
    *err = e.what();
  }
  return false;
}

// kq_sim set: one field of the world's JSON form set to a value, as if the
// whole form were made, changed and read again, but reading the value alone
// into a fresh copy of the field, at the nesting the field lies at.
using Tokens = std::vector<std::string>;

// `to` takes what `from` holds; a C array element by element.
template <class T>
void Assign(T* to, T* from) {
  *to = std::move(*from);
}
template <class T, size_t N>
void Assign(T (*to)[N], T (*from)[N]) {
  for (size_t i = 0; i < N; ++i) Assign(&(*to)[i], &(*from)[i]);
}

// Reads `value` into `field`, which lies below `structs` structs at `at`.
template <class T>
void ReadInto(const json& value, T* field, const std::string& at, int structs) {
  nesting = structs;
  try {
    Get(value, field);
  } catch (FieldError& e) {
    nesting = 0;
    e.pointer = at + e.pointer;
    throw;
  }
  nesting = 0;
}

// An entry of a list: `*index` below `size`, or for the step that sets at
// most `size` (and of at most four digits, as before).
bool ListIndex(const std::string& token, size_t size, bool sets, size_t* index) {
  if (!PointerIndex(token, index)) return false;
  return sets ? *index <= size && token.size() <= 4 : *index < size;
}

enum class Step { kSet, kMissing };

#define KQ_DECLARE_SET(T, FIELDS) \
  Step SetIn(T* v, const Tokens& tokens, size_t i, const json& value, const std::string& at, \
             int structs);
KQ_WORLD_STRUCTS(KQ_DECLARE_SET)
#undef KQ_DECLARE_SET

// Below a scalar there is nothing.
template <class T, typename std::enable_if<!std::is_class<T>::value, int>::type = 0>
Step SetIn(T*, const Tokens&, size_t, const json&, const std::string&, int) {
  return Step::kMissing;
}
Step SetIn(std::string*, const Tokens&, size_t, const json&, const std::string&, int) {
  return Step::kMissing;
}

template <class E>
Step SetIn(std::vector<E>* v, const Tokens& tokens, size_t i, const json& value,
           const std::string& at, int structs) {
  const std::string& t = tokens[i];
  size_t k = 0;
  if (i + 1 < tokens.size()) {
    if (!ListIndex(t, v->size(), false, &k)) return Step::kMissing;
    return SetIn(&(*v)[k], tokens, i + 1, value, at + "/" + t, structs);
  }
  if (t == "-") k = v->size();
  else if (!ListIndex(t, v->size(), true, &k)) return Step::kMissing;
  E fresh;
  ReadInto(value, &fresh, at + "/" + std::to_string(k), structs);
  if (k == v->size()) v->push_back(std::move(fresh));
  else (*v)[k] = std::move(fresh);
  return Step::kSet;
}

template <class E, size_t N>
Step SetIn(E (*v)[N], const Tokens& tokens, size_t i, const json& value, const std::string& at,
           int structs) {
  const std::string& t = tokens[i];
  size_t k = 0;
  if (i + 1 < tokens.size()) {
    if (!ListIndex(t, N, false, &k)) return Step::kMissing;
    return SetIn(&(*v)[k], tokens, i + 1, value, at + "/" + t, structs);
  }
  if (t != "-" && !ListIndex(t, N, true, &k)) return Step::kMissing;
  // One entry past the end makes the list too long.
  if (t == "-" || k == N)
    throw FieldError{at, "must be a list of at most " + std::to_string(N) + " entries"};
  ReadInto(value, &(*v)[k], at + "/" + t, structs);
  return Step::kSet;
}

Step SetIn(std::map<std::string, Bytes>* v, const Tokens& tokens, size_t i, const json& value,
           const std::string& at, int) {
  const std::string& key = tokens[i];
  if (i + 1 < tokens.size()) return Step::kMissing;  // below a text
  Bytes bytes;
  if (!value.is_string() || !emu_bytes::FromHex(value.get<std::string>(), &bytes))
    throw FieldError{at + "/" + PointerToken(key), "must be a text of hex bytes"};
  (*v)[key] = bytes;
  return Step::kSet;
}

Step SetIn(std::map<std::string, EmuNode>* v, const Tokens& tokens, size_t i, const json& value,
           const std::string& at, int structs) {
  const std::string& key = tokens[i];
  const std::string here = at + "/" + PointerToken(key);
  if (i + 1 < tokens.size()) {
    auto it = v->find(key);
    if (it == v->end()) return Step::kMissing;
    return SetIn(&it->second, tokens, i + 1, value, here, structs);
  }
  EmuNode fresh;
  ReadInto(value, &fresh, here, structs);
  (*v)[key] = fresh;
  return Step::kSet;
}

// A member of a struct: set in place, or read whole into the member of a
// fresh struct, which holds the member's defaults.
template <class S, class F>
Step SetMember(S* v, F S::*member, const char* name, const Tokens& tokens, size_t i,
               const json& value, const std::string& at, int structs) {
  const std::string here = at + "/" + name;
  if (i + 1 < tokens.size()) return SetIn(&(v->*member), tokens, i + 1, value, here, structs + 1);
  S fresh;
  ReadInto(value, &(fresh.*member), here, structs + 1);
  Assign(&(v->*member), &(fresh.*member));
  return Step::kSet;
}

#define KQ_SET_MEMBER(f) \
  if (key == #f) return SetMember(v, &Self::f, #f, tokens, i, value, at, structs);
#define KQ_DEFINE_SET(T, FIELDS)                                                             \
  Step SetIn(T* v, const Tokens& tokens, size_t i, const json& value, const std::string& at, \
             int structs) {                                                                  \
    using Self = T;                                                                          \
    const std::string& key = tokens[i];                                                      \
    FIELDS(KQ_SET_MEMBER)                                                                    \
    /* A member the world does not keep would be refused as it is read. */                   \
    if (i + 1 == tokens.size())                                                              \
      throw FieldError{at + "/" + PointerToken(key), "no such field in the world"};        \
    return Step::kMissing;                                                                   \
  }
KQ_WORLD_STRUCTS(KQ_DEFINE_SET)
#undef KQ_DEFINE_SET
#undef KQ_SET_MEMBER

}  // namespace

bool PointerIndex(const std::string& token, size_t* index) {
  if (token.empty() || token.size() > 9 ||
      token.find_first_not_of("0123456789") != std::string::npos ||
      (token.size() > 1 && token[0] == '0'))
    return false;
  *index = std::stoul(token);
  return true;
}

SetResult SetWorldField(World* world, const std::vector<std::string>& tokens, const json& value,
                        std::string* err) {
  if (tokens.empty()) return SetResult::kMissing;
  try {
    if (SetIn(world, tokens, 0, value, "", 0) == Step::kMissing) return SetResult::kMissing;
  } catch (const FieldError& e) {
    *err = Refusal(e);
    return SetResult::kRefused;
  }
  // Lookups in the device set rely on its order.
  std::sort(world->system.scsi_devices.begin(), world->system.scsi_devices.end());
  return SetResult::kSet;
}

bool WorldFromJson(const json& doc, World* world, std::string* err, json* normal) {
  if (!Read(doc, world, err)) return false;
  if (normal != nullptr) *normal = Put(*world);
  return true;
}

WorldReadResult WorldFromText(const char* text, size_t size, World* world, std::string* err,
                              TextPages* pages) {
  // Worlds the emulator writes are read in one pass; anything else, and
  // every refusal but a rule's, is the document's to tell.
  World w;
  if (ReadStateText(text, size, &w, pages)) {
    return Finish(&w, world, err) ? WorldReadResult::kRead : WorldReadResult::kRefused;
  }
  json doc;
  try {
    if (!ParseStateDocument(text, size, &doc, pages)) return WorldReadResult::kNotJson;
    // The document's texts move into the world: none is held twice.
    taking_texts = true;
    const bool read = Read(doc, world, err);
    taking_texts = false;
    DestroyWithoutMemory(&doc);
    return read ? WorldReadResult::kRead : WorldReadResult::kRefused;
  } catch (...) {
    taking_texts = false;
    // Out of memory, the document goes without asking for more.
    DestroyWithoutMemory(&doc);
    throw;
  }
}
