#include "sim/state_file_reader.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "sim/example_world.h"
#include "sim/world_json.h"
#include "sim/world_writer.h"

namespace {

using nlohmann::json;

// What the document reader makes of a text: the reference.
struct Outcome {
  WorldReadResult result;
  std::string err;
  json world;  // the world read, in its JSON form
};

Outcome ByDocument(const std::string& text) {
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) return {WorldReadResult::kNotJson, "", json()};
  World w;
  std::string err;
  if (!WorldFromJson(doc, &w, &err)) return {WorldReadResult::kRefused, err, json()};
  return {WorldReadResult::kRead, "", WorldToJson(w)};
}

Outcome Direct(const std::string& text) {
  World w;
  std::string err;
  const WorldReadResult r = WorldFromText(text.data(), text.size(), &w, &err);
  return {r, err, r == WorldReadResult::kRead ? WorldToJson(w) : json()};
}

// Given the emulator's own files, the text should be read straight into the
// world, and give the world that was written.
TEST(StateFileReaderTest, ReadsTheFilesTheEmulatorWrites) {
  for (const World& w : {MakeExampleWorld(), MakeLargeWorld(2, 16, 4), World()}) {
    std::string text;
    WriteWorld(&text, w);
    text += '\n';
    World back;
    ASSERT_TRUE(ReadStateText(text.data(), text.size(), &back));
    EXPECT_EQ(WorldToJson(w), WorldToJson(back));
  }
}

// A unit tree `levels` nodes below its root, each the only child of the one above.
std::string Deep(int levels) {
  std::string node = "{}";
  for (int i = 0; i < levels; ++i) node = "{\"children\": [" + node + "]}";
  return R"({"controllers": [{"units": [{"tree": )" + node + "}]}]}";
}

// Given texts at the edges of JSON's grammar and of the world's kinds, the
// loader should decide as the document reader does: the same world, the same
// refusal, the same "not JSON". `straight` says whether the text is of the
// plain form read without a document.
TEST(StateFileReaderTest, AgreesWithTheDocumentReader) {
  const std::string drive = R"({"controllers": [{"drives": [{"capacity": )";
  struct Case {
    const char* name;
    std::string text;
    WorldReadResult result;
    bool straight;
  } cases[] = {
      {"escapes", R"({"system": {"hostname": "a\"b\\c\/d\b\f\n\r\t\u0041\u00e9\u20ac\ud83d\ude00\u0000"}})",
       WorldReadResult::kRead, true},
      {"raw UTF-8", "{\"system\": {\"hostname\": \"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\"}}",
       WorldReadResult::kRead, true},
      {"white space", " \t\r\n{ \"clock\" :\t7 } \n", WorldReadResult::kRead, true},
      {"minus zero in an unsigned field", R"({"clock": -0})", WorldReadResult::kRead, true},
      {"largest 64-bit number", drive + "18446744073709551615}]}]}", WorldReadResult::kRead, true},
      {"members out of order", R"({"clock": 3, "system": {"sysfs": false, "procfs": false}})",
       WorldReadResult::kRead, true},
      // read by the document reader only
      {"a member met twice", R"({"clock": "x", "clock": 5})", WorldReadResult::kRead, false},
      {"a key met twice in a map", R"({"system": {"nodes": {"/a": {}, "/a": {"mode": 1}}}})",
       WorldReadResult::kRead, false},
      {"byte-order mark", "\xef\xbb\xbf{\"clock\": 4}", WorldReadResult::kRead, false},
      // refused, with the document reader's words
      {"a fraction", R"({"clock": 1.0})", WorldReadResult::kRefused, false},
      {"an exponent", R"({"clock": 1e2})", WorldReadResult::kRefused, false},
      {"past 64 bits", drive + "18446744073709551616}]}]}", WorldReadResult::kRefused, false},
      {"below 64 bits", drive + "-9223372036854775809}]}]}", WorldReadResult::kRefused, false},
      {"negative in an unsigned field", R"({"clock": -1})", WorldReadResult::kRefused, false},
      {"past 32 bits", R"({"clock": 4294967296})", WorldReadResult::kRefused, false},
      {"a text for a number", R"({"clock": "5"})", WorldReadResult::kRefused, false},
      {"an unknown member", R"({"clock": 5, "colour": 1})", WorldReadResult::kRefused, false},
      {"a list too long", R"({"controllers": [{"units": [{"durasafe": [1, 2, 3, 4]}]}]})",
       WorldReadResult::kRefused, false},
      {"not an object", "[1]", WorldReadResult::kRefused, false},
      {"too deep", Deep(13), WorldReadResult::kRefused, false},
      {"deep, within bounds", Deep(12), WorldReadResult::kRead, true},
      // not JSON at all
      {"a lone low surrogate", R"({"system": {"hostname": "\udc00"}})", WorldReadResult::kNotJson,
       false},
      {"a high surrogate alone", R"({"system": {"hostname": "\ud800x"}})",
       WorldReadResult::kNotJson, false},
      {"an overlong UTF-8 form", "{\"system\": {\"hostname\": \"\xc0\x80\"}}",
       WorldReadResult::kNotJson, false},
      {"a surrogate in UTF-8", "{\"system\": {\"hostname\": \"\xed\xa0\x80\"}}",
       WorldReadResult::kNotJson, false},
      {"past U+10FFFF", "{\"system\": {\"hostname\": \"\xf4\x90\x80\x80\"}}",
       WorldReadResult::kNotJson, false},
      {"a cut UTF-8 sequence", "{\"system\": {\"hostname\": \"\xe2\x82\"}}",
       WorldReadResult::kNotJson, false},
      {"a raw control byte", "{\"system\": {\"hostname\": \"a\tb\"}}", WorldReadResult::kNotJson,
       false},
      {"a leading zero", R"({"clock": 01})", WorldReadResult::kNotJson, false},
      {"a trailing comma", R"({"clock": 1,})", WorldReadResult::kNotJson, false},
      {"text after the world", R"({"clock": 1} x)", WorldReadResult::kNotJson, false},
      {"a cut text", R"({"clock": 1)", WorldReadResult::kNotJson, false},
      {"nothing", "", WorldReadResult::kNotJson, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome want = ByDocument(c.text);
    const Outcome got = Direct(c.text);
    EXPECT_EQ(want.result, got.result);
    EXPECT_EQ(c.result, got.result);
    EXPECT_EQ(want.err, got.err);
    EXPECT_EQ(want.world, got.world);
    World w;
    EXPECT_EQ(c.straight, ReadStateText(c.text.data(), c.text.size(), &w));
  }
}

}  // namespace
