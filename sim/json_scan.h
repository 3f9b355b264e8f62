// JSON's texts and numbers as the JSON library reads them, for the state
// file's readers: a text decoded (or only checked), a number's grammar.
#ifndef KQ_SIM_JSON_SCAN_H_
#define KQ_SIM_JSON_SCAN_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "sim/state_text.h"

namespace json_scan {

/// Bytes of JSON's white space, and of a text that need no decoding.
struct ByteClasses {
  bool space[256] = {};
  bool plain[256] = {};
  constexpr ByteClasses() {
    space[' '] = space['\n'] = space['\r'] = space['\t'] = true;
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
  }
};
inline constexpr ByteClasses kClasses;

inline bool Hex4(const char*& at, const char* end, uint32_t* v) {
  if (end - at < 4) return false;
  uint32_t n = 0;
  for (int i = 0; i < 4; ++i) {
    const char c = *at++;
    uint32_t d;
    if (c >= '0' && c <= '9') d = static_cast<uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f') d = static_cast<uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') d = static_cast<uint32_t>(c - 'A' + 10);
    else return false;
    n = n * 16 + d;
  }
  *v = n;
  return true;
}

/// The byte `c` at `at`, taken.
inline bool Take(const char*& at, const char* end, char c) {
  if (at == end || *at != c) return false;
  ++at;
  return true;
}

/// The `n` bytes of `word` at `at`, taken.
inline bool Word(const char*& at, const char* end, const char* word, size_t n) {
  if (static_cast<size_t>(end - at) < n || std::memcmp(at, word, n) != 0) return false;
  at += n;
  return true;
}

inline void Append(std::string* out, char c) {
  if (out != nullptr) out->push_back(c);
}

/// A span of the text appended to `out`, a step at a time when it is long,
/// `pages` told of each.
inline void Append(std::string* out, const char* span, size_t size, TextPages* pages) {
  while (pages != nullptr && size > TextPages::kStep) {
    out->append(span, TextPages::kStep);
    span += TextPages::kStep;
    size -= TextPages::kStep;
    pages->Passed(span);
  }
  out->append(span, size);
}

/// One escape at `at` (its backslash), decoded into `out` (null: only checked).
inline bool Escape(const char*& at, const char* end, std::string* out) {
  ++at;  // the backslash
  if (at == end) return false;
  const char c = *at++;
  switch (c) {
    case '"': Append(out, '"'); return true;
    case '\\': Append(out, '\\'); return true;
    case '/': Append(out, '/'); return true;
    case 'b': Append(out, '\b'); return true;
    case 'f': Append(out, '\f'); return true;
    case 'n': Append(out, '\n'); return true;
    case 'r': Append(out, '\r'); return true;
    case 't': Append(out, '\t'); return true;
    case 'u': break;
    default: return false;
  }
  uint32_t code = 0;
  if (!Hex4(at, end, &code)) return false;
  if (code >= 0xDC00 && code <= 0xDFFF) return false;
  if (code >= 0xD800 && code <= 0xDBFF) {
    uint32_t low = 0;
    if (end - at < 2 || at[0] != '\\' || at[1] != 'u') return false;
    at += 2;
    if (!Hex4(at, end, &low) || low < 0xDC00 || low > 0xDFFF) return false;
    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }
  if (out == nullptr) return true;
  if (code < 0x80) {
    out->push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (code >> 6)));
    out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (code >> 12)));
    out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (code >> 18)));
    out->push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
  return true;
}

/// One multi-byte UTF-8 sequence: no overlong form, no surrogate, at most
/// U+10FFFF; appended to `out` unless it is null.
inline bool Utf8(const char*& at, const char* end, std::string* out) {
  const unsigned char lead = static_cast<unsigned char>(*at);
  size_t more = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    more = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    more = 2;
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    more = 3;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    return false;
  }
  if (static_cast<size_t>(end - at) <= more) return false;
  for (size_t i = 1; i <= more; ++i) {
    const unsigned char c = static_cast<unsigned char>(at[i]);
    if (c < (i == 1 ? lo : 0x80) || c > (i == 1 ? hi : 0xBF)) return false;
  }
  if (out != nullptr) out->append(at, more + 1);
  at += more + 1;
  return true;
}

/// The bytes from `at` that need no decoding; a long run is read a step at
/// a time, `pages` told of each.
inline const char* PlainRun(const char* at, const char* end, TextPages* pages) {
  const bool* const plain = kClasses.plain;
  for (;;) {
    const char* stop =
        pages == nullptr || static_cast<size_t>(end - at) <= TextPages::kStep ? end
                                                                            : at + TextPages::kStep;
    while (at < stop && plain[static_cast<unsigned char>(*at)]) ++at;
    if (at < stop || stop == end) return at;
    pages->Passed(at);
  }
}

/// A text whose opening quote is behind `at`: escapes decoded, UTF-8 as
/// RFC 3629 has it. A text that needs no decoding is the span between the
/// quotes; another one is decoded into `scratch` (null: only checked, and
/// `*text` is then null). `pages`, when given, is told of a long one.
inline bool Text(const char*& at, const char* end, const char** text, size_t* size,
                 std::string* scratch, TextPages* pages = nullptr) {
  const char* run = at;
  at = PlainRun(at, end, pages);
  if (at < end && *at == '"') {
    *text = run;
    *size = static_cast<size_t>(at - run);
    ++at;
    return true;
  }
  if (scratch != nullptr) scratch->clear();
  for (;;) {
    at = PlainRun(at, end, pages);
    if (at == end) return false;
    if (scratch != nullptr) Append(scratch, run, static_cast<size_t>(at - run), pages);
    const unsigned char c = static_cast<unsigned char>(*at);
    if (c == '"') {
      ++at;
      *text = scratch != nullptr ? scratch->data() : nullptr;
      *size = scratch != nullptr ? scratch->size() : 0;
      return true;
    }
    if (c < 0x20) return false;
    if (c == '\\' ? !Escape(at, end, scratch) : !Utf8(at, end, scratch)) return false;
    run = at;
  }
}

/// How a number is written.
enum class NumberForm {
  kNone,      ///< not a number
  kWhole,     ///< digits alone, a sign at most
  kFraction,  ///< with a fraction or an exponent
};

/// A number's grammar from `at`: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
inline NumberForm Number(const char*& at, const char* end) {
  auto digit = [&](const char* p) { return p < end && *p >= '0' && *p <= '9'; };
  if (at < end && *at == '-') ++at;
  if (!digit(at)) return NumberForm::kNone;
  if (*at == '0') {
    ++at;
  } else {
    while (digit(at)) ++at;
  }
  NumberForm form = NumberForm::kWhole;
  if (at < end && *at == '.') {
    ++at;
    if (!digit(at)) return NumberForm::kNone;
    while (digit(at)) ++at;
    form = NumberForm::kFraction;
  }
  if (at < end && (*at == 'e' || *at == 'E')) {
    ++at;
    if (at < end && (*at == '+' || *at == '-')) ++at;
    if (!digit(at)) return NumberForm::kNone;
    while (digit(at)) ++at;
    form = NumberForm::kFraction;
  }
  return form;
}

}  // namespace json_scan

#endif  // KQ_SIM_JSON_SCAN_H_
