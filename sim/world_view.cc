/*
 * Lets a caller walk a World by JSON names and indexes while reading straight from the C++
 * objects. A view pairs an address with a table of functions, which the compiler picks through the
 * Traits of the type at that address. Starting from the root, Find and Each hand out child views
 * made the same way, down to scalars that Value or Scalar reads. Struct members come from the
 * KQ_WORLD_STRUCTS list, which the macros near the end turn into sorted tables.
 */
#include "sim/world_view.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <type_traits>
#include <vector>

#include "sim/emu_bytes.h"
#include "sim/world_fields.h"

using nlohmann::json;

namespace {

// The state file keeps a byte string as a text of hex digits.
struct HexText;

// Left undefined on purpose of the language rule: a field type without a specialization below
// stops the build instead of getting a wrong view.
template <class T>
struct Traits;

// Declared early because the traits below call it, while its body needs the tables built from
// them. T picks the traits and V is the stored type; they differ for bytes, viewed as HexText.
template <class T, class V>
WorldView ViewAs(const V& v);

// An entry index as the JSON pointer writes it: decimal digits only.
bool Index(const std::string& key, size_t* index) {
  // Nine digits at most keep k below 1,000,000,000, so the sum below cannot overflow.
  if (key.empty() || key.size() > 9) return false;
  size_t k = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return false;
    k = k * 10 + static_cast<size_t>(c - '0');
  }
  *index = k;
  return true;
}

// Index texts are asked for over and over; the first few are made once.
// Like the field lists below, never destroyed: the state file is written
// from the view at exit too, after statics made later are gone.
const std::string* IndexText(size_t k) {
  static const std::vector<std::string>& texts = *new std::vector<std::string>([] {
    std::vector<std::string> t;
    for (size_t i = 0; i < 256; ++i) t.push_back(std::to_string(i));
    return t;
  }());
  // Null from index 256 on tells the caller to make the text itself.
  return k < texts.size() ? &texts[k] : nullptr;
}

// What is not a struct has no members by place.
struct NoPlaces {
  // Null pointers here send a lookup by Name to the plain search by text.
  static constexpr size_t (*kPlace)(const std::string&) = nullptr;
  static constexpr WorldView (*kMember)(const void*, size_t) = nullptr;
};

// Overload resolution prefers this to the template below, which would turn a bool into an unsigned
// number.
WorldScalar ScalarOf(bool v) {
  WorldScalar s;
  s.kind = WorldScalar::kTruth;
  s.truth = v;
  return s;
}
// Only the address is kept, so the string must outlive the scalar: it lives in the world or in the
// caller's scratch.
WorldScalar ScalarOf(const std::string& v) {
  WorldScalar s;
  s.kind = WorldScalar::kText;
  s.text = &v;
  return s;
}
// Numbers as the JSON form keeps them: a signed C++ type as a signed number.
template <class N>
WorldScalar ScalarOf(N v) {
  WorldScalar s;
  if (std::is_signed<N>::value) {
    s.kind = WorldScalar::kSigned;
    s.whole = static_cast<int64_t>(v);
  } else {
    s.kind = WorldScalar::kUnsigned;
    s.natural = static_cast<uint64_t>(v);
  }
  return s;
}

template <class T>
struct ScalarTraits : NoPlaces {
  static constexpr WorldView::Kind kKind = WorldView::kScalar;
  static size_t Size(const void*) { return 1; }
  static WorldView Find(const void*, const std::string&) { return WorldView(); }
  static void Each(const void*, WorldView::EachFn, void*) {}
  static json Value(const void* at) { return json(*static_cast<const T*>(at)); }
  static WorldScalar Scalar(const void* at, std::string*) {
    return ScalarOf(*static_cast<const T*>(at));
  }
};
template <> struct Traits<bool> : ScalarTraits<bool> {};
template <> struct Traits<int> : ScalarTraits<int> {};
template <> struct Traits<long> : ScalarTraits<long> {};
template <> struct Traits<long long> : ScalarTraits<long long> {};
template <> struct Traits<unsigned> : ScalarTraits<unsigned> {};
template <> struct Traits<unsigned long> : ScalarTraits<unsigned long> {};
template <> struct Traits<unsigned long long> : ScalarTraits<unsigned long long> {};
template <> struct Traits<std::string> : ScalarTraits<std::string> {};
// HexText is just a tag and is never defined; the address really points to Bytes. Both readers are
// replaced here, and the inherited ones, which would cast to HexText, are never instantiated.
template <>
struct Traits<HexText> : ScalarTraits<HexText> {
  static json Value(const void* at) { return json(emu_bytes::ToHex(*static_cast<const Bytes*>(at))); }
  // The result points into `scratch`, so it must not be null, and the next bytes read with the
  // same scratch replace the text.
  static WorldScalar Scalar(const void* at, std::string* scratch) {
    *scratch = emu_bytes::ToHex(*static_cast<const Bytes*>(at));
    return ScalarOf(*scratch);
  }
};

struct NoValue {
  static json Value(const void*) { return json(); }
  static WorldScalar Scalar(const void*, std::string*) { return WorldScalar(); }
};


// Lists: a vector or an array, by the entries' index.
template <class L, class E>
struct ListTraits : NoValue, NoPlaces {
  static constexpr WorldView::Kind kKind = WorldView::kList;
  static const L& Of(const void* at) { return *static_cast<const L*>(at); }
  static size_t Size(const void* at) { return std::size(Of(at)); }
  static WorldView Find(const void* at, const std::string& key) {
    size_t k = 0;
    if (!Index(key, &k) || k >= Size(at)) return WorldView();
    // The view stores the entry's address, so L must return references to real elements, not
    // temporaries.
    return ViewAs<E>(Of(at)[k]);
  }
  static void Each(const void* at, WorldView::EachFn fn, void* context) {
    const L& list = Of(at);
    for (size_t k = 0; k < std::size(list); ++k) {
      if (const std::string* text = IndexText(k)) {
        fn(context, *text, ViewAs<E>(list[k]));
      } else {
        // This key lives only for the one call; a callback that wants it later has to copy it.
        const std::string key = std::to_string(k);
        fn(context, key, ViewAs<E>(list[k]));
      }
    }
  }
};
template <class E>
struct Traits<std::vector<E>> : ListTraits<std::vector<E>, E> {};
template <class E, size_t N>
struct Traits<E[N]> : ListTraits<E[N], E> {};

// Maps by key: std::map keeps the keys in the order the JSON form has them.
template <class M, class E>
struct MapTraits : NoValue, NoPlaces {
  static constexpr WorldView::Kind kKind = WorldView::kObject;
  static const M& Of(const void* at) { return *static_cast<const M*>(at); }
  static size_t Size(const void* at) { return Of(at).size(); }
  static WorldView Find(const void* at, const std::string& key) {
    auto it = Of(at).find(key);
    return it == Of(at).end() ? WorldView() : ViewAs<E>(it->second);
  }
  static void Each(const void* at, WorldView::EachFn fn, void* context) {
    for (const auto& kv : Of(at)) fn(context, kv.first, ViewAs<E>(kv.second));
  }
};
// The values are tagged HexText, so each one shows as a single hex text and not as a list of
// numbers.
template <>
struct Traits<std::map<std::string, Bytes>> : MapTraits<std::map<std::string, Bytes>, HexText> {};
template <>
struct Traits<std::map<std::string, EmuNode>>
    : MapTraits<std::map<std::string, EmuNode>, EmuNode> {};

// A struct's members, sorted by name as the JSON form orders them.
struct Field {
  std::string name;
  WorldView (*view)(const void*);
};
// Both the order of Each and the binary search in Place rest on this sort.
std::vector<Field> ByName(std::vector<Field> fields) {
  std::sort(fields.begin(), fields.end(),
            [](const Field& a, const Field& b) { return a.name < b.name; });
  return fields;
}

template <class S>
struct StructTraits : NoValue {
  static constexpr WorldView::Kind kKind = WorldView::kObject;
  static size_t Size(const void*) { return Traits<S>::Fields().size(); }
  // With members a and c, key b lands on c, whose name differs, so the answer is npos; a key past
  // the last name lands on end.
  static size_t Place(const std::string& key) {
    const std::vector<Field>& fields = Traits<S>::Fields();
    auto it = std::lower_bound(fields.begin(), fields.end(), key,
                               [](const Field& f, const std::string& k) { return f.name < k; });
    if (it == fields.end() || it->name != key) return std::string::npos;
    return static_cast<size_t>(it - fields.begin());
  }
  // `place` is not checked: it must come from Place of the same struct and must not be npos.
  static WorldView Member(const void* at, size_t place) {
    return Traits<S>::Fields()[place].view(at);
  }
  static WorldView Find(const void* at, const std::string& key) {
    const size_t place = Place(key);
    return place == std::string::npos ? WorldView() : Member(at, place);
  }
  static void Each(const void* at, WorldView::EachFn fn, void* context) {
    for (const Field& f : Traits<S>::Fields()) fn(context, f.name, f.view(at));
  }
  static constexpr size_t (*kPlace)(const std::string&) = &Place;
  static constexpr WorldView (*kMember)(const void*, size_t) = &Member;
};

// Taking the field by reference keeps an array's length in T, so an int[4] finds the array traits
// instead of decaying to a pointer.
template <class T>
WorldView ViewOf(const T& v) {
  return ViewAs<T>(v);
}

// The lambda captures nothing, so it converts to the plain function pointer in Field; `Self` is
// the alias that the struct macro sets up.
#define KQ_VIEW_FIELD(f) \
  Field{#f, [](const void* at) { return ViewOf(static_cast<const Self*>(at)->f); }},
#define KQ_VIEW_STRUCT(T, FIELDS)                                        \
  template <>                                                            \
  struct Traits<T> : StructTraits<T> {                                   \
    using Self = T;                                                      \
    static const std::vector<Field>& Fields() {                          \
      static const auto& fields = *new std::vector<Field>(ByName({FIELDS(KQ_VIEW_FIELD)})); \
      return fields;                                                     \
    }                                                                    \
  };
KQ_WORLD_STRUCTS(KQ_VIEW_STRUCT)

template <class T>
const WorldView::Ops kOps = {Traits<T>::kKind, &Traits<T>::Size, &Traits<T>::Find,
                             &Traits<T>::Each, &Traits<T>::Value, &Traits<T>::Scalar,
                             Traits<T>::kPlace, Traits<T>::kMember};

// kOps<T> exists once per type, so its address also serves as the type's identity, which Name
// compares. Its entries are positional and must follow the order of WorldView::Ops.
template <class T, class V>
WorldView ViewAs(const V& v) {
  return WorldView(&v, &kOps<T>);
}

}  // namespace

// The view borrows the world: it must outlive every view, and a change that moves or removes
// entries leaves views of them dangling.
WorldView WorldView::Of(const World& world) { return ViewOf(world); }


// A default view has no table, and the methods here answer it with nothing, so lookups can be
// chained without checking each step.
size_t WorldView::size() const { return ops_ == nullptr ? 0 : ops_->size(at_); }

WorldView WorldView::Find(const std::string& key) const {
  return ops_ == nullptr ? WorldView() : ops_->find(at_, key);
}

void WorldView::Each(EachFn fn, void* context) const {
  if (ops_ != nullptr) ops_->each(at_, fn, context);
}

json WorldView::Value() const { return ops_ == nullptr ? json() : ops_->value(at_); }

// Reached when the inline Find has no kept place for this kind of struct. A miss is kept too, as
// npos, so asking the same kind again costs no search. The kept fields change without a lock, so a
// Name should stay with one thread.
WorldView WorldView::FindAndKeep(const Name& name) const {
  // Lists, maps and scalars leave the kept place alone, so it still serves the next struct.
  if (ops_ == nullptr || ops_->place == nullptr) return Find(name.text_);
  if (name.ops_ != ops_) {
    name.ops_ = ops_;
    name.place_ = ops_->place(name.text_);
  }
  return name.place_ == std::string::npos ? WorldView() : ops_->member(at_, name.place_);
}

