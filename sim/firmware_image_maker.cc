/*
 * Turns "key=value" words into a test image's description, and the description into bytes. A
 * caller starts from a TestImageSpec, passes each word through ApplyImageOption, which checks the
 * value and sets one field, then calls MakeTestImage. That lays out header and body, adds the
 * checksum and applies the damage after it. Limits are checked only in the first step; the second
 * takes the fields as they are.
 */
#include "sim/firmware_image_maker.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/word_table.h"
#include "sim/emu_firmware_update.h"

namespace {

constexpr uint32_t kHeaderSize = 64;
// Nothing of this size makes sense to write; the library refuses far less.
constexpr unsigned long kLargestFile = 64ul * 1024ul * 1024ul;

// Base 0 lets a prefix choose the notation: "0x2000" is 8192 and "010" is 8. *out is written only
// on success.
bool Unsigned(const std::string& text, unsigned long limit, unsigned long* out) {
  char* end = nullptr;
  errno = 0;
  unsigned long v = std::strtoul(text.c_str(), &end, 0);
  // strtoul would take "-1" and wrap it, and would read an empty text as 0 with *end at the
  // terminator, so both have their own test; *end catches "12x".
  if (text.empty() || text[0] == '-' || *end != '\0' || errno == ERANGE || v > limit)
    return false;
  *out = v;
  return true;
}

// The keys with a number value, its largest value and the field it sets.
struct NumberKey {
  const char* word;
  unsigned long limit;
  void (*set)(TestImageSpec* spec, unsigned long value);
};

const NumberKey kNumberKeys[] = {
    {"size", kLargestFile,
     [](TestImageSpec* s, unsigned long v) { s->size = static_cast<uint32_t>(v); }},
    {"arch", 0xFFFFFFFFul,
     [](TestImageSpec* s, unsigned long v) { s->arch = static_cast<uint32_t>(v); }},
    {"magic", 0xFFFFFFFFul,
     [](TestImageSpec* s, unsigned long v) { s->magic = static_cast<uint32_t>(v); }},
    {"srl", 0xFFFFul, [](TestImageSpec* s, unsigned long v) { s->srl1 = static_cast<int>(v); }},
    {"srl2", 0xFFFFul, [](TestImageSpec* s, unsigned long v) { s->srl2 = static_cast<int>(v); }},
    {"a", 0xFFFFul, [](TestImageSpec* s, unsigned long v) { s->field_a = static_cast<int>(v); }},
    {"b", 0xFFFFul, [](TestImageSpec* s, unsigned long v) { s->field_b = static_cast<int>(v); }},
};

}  // namespace

bool ApplyImageOption(const std::string& word, TestImageSpec* spec, std::string* err) {
  const size_t eq = word.find('=');
  const std::string key = word.substr(0, eq);
  // Without a '=', eq + 1 would wrap to 0 and make the value the whole word.
  const std::string value = eq == std::string::npos ? "" : word.substr(eq + 1);
  if (eq == std::string::npos) {
    *err = "make-image: expected key=value, got " + word;
    return false;
  }
  if (key == "version") {
    if (value.size() > 16) {
      *err = "make-image: a version text has at most 16 characters";
      return false;
    }
    spec->version = value;
    return true;
  }
  if (key == "damage") {
    if (value != "checksum" && value != "truncate" && value != "long" && value != "header") {
      *err = "make-image: damage is checksum, truncate, long or header";
      return false;
    }
    spec->damage = value;
    return true;
  }
  // An unknown key's value is checked as a 16-bit field's before the key
  // is refused.
  const NumberKey* row = rowNamed(kNumberKeys, key);
  unsigned long v = 0;
  // So "colour=red" is reported as a bad value, while "colour=5" gets as far as the unknown key.
  if (!Unsigned(value, row != nullptr ? row->limit : 0xFFFFul, &v)) {
    *err = "make-image: bad value for " + key + ": " + value;
    return false;
  }
  if (row == nullptr) {
    *err = "make-image: unknown key " + key;
    return false;
  }
  row->set(spec, v);
  return true;
}

Bytes MakeTestImage(const TestImageSpec& spec) {
  // The fixed offsets below need a full header, so a size of 0 still builds 64 bytes here, while
  // the size field records 0.
  const uint32_t size = spec.size < kHeaderSize ? kHeaderSize : spec.size;
  Bytes image(size, 0);
  for (uint32_t i = kHeaderSize; i < size; ++i) image[i] = static_cast<uint8_t>(i * 7 + 3);
  emu_bytes::Put32(image.data(), 4, spec.size);
  emu_bytes::Put32(image.data(), 12, spec.arch);
  emu_bytes::Put16(image.data(), 20, static_cast<uint32_t>(spec.field_a));
  emu_bytes::Put16(image.data(), 22, static_cast<uint32_t>(spec.field_b));
  emu_bytes::Put16(image.data(), 24, static_cast<uint32_t>(spec.srl1));
  emu_bytes::Put16(image.data(), 26, static_cast<uint32_t>(spec.srl2 < 0 ? spec.srl1 : spec.srl2));
  emu_bytes::Put32(image.data(), 28, spec.magic);
  // No terminator is written; a shorter text leaves zeros behind it. 48 + 16 = 64, so 16 bytes
  // fill the header to its end and a longer text must not get here.
  std::memcpy(image.data() + 48, spec.version.data(), spec.version.size());
  // Set after the other fields and before the damage, so that a damaged image keeps the sum of the
  // intact one.
  emu_bytes::Put32(image.data(), 8, EmuImageChecksum(image));
  if (spec.damage == "checksum" && size > kHeaderSize) image[size - 1] ^= 0x5A;
  if (spec.damage == "truncate") image.pop_back();
  if (spec.damage == "long") image.push_back(0);
  if (spec.damage == "header") image.resize(40);
  // A size below the header's is an empty or short file, not a padded one.
  if (spec.size < kHeaderSize && spec.damage.empty()) image.resize(spec.size);
  return image;
}
