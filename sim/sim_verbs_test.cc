#include "sim/sim_verbs.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sim/example_world.h"
#include "sim/world_json.h"
#include "sim/world_rules.h"

namespace {

using nlohmann::json;

// Runs one verb on a world; true when it succeeded, with its output.
bool RunVerbOut(World* w, const std::string& verb, const std::vector<std::string>& args,
                std::string* out, std::string* err) {
  const SimVerb* v = FindSimVerb(verb);
  return v != nullptr && v->run(w, args, out, err);
}

// Runs one verb on the example world; true when it succeeded.
bool RunVerb(World* w, const std::string& verb, const std::vector<std::string>& args,
         std::string* err) {
  const SimVerb* v = FindSimVerb(verb);
  if (v == nullptr) {
    *err = "no verb";
    return false;
  }
  std::string out;
  return v->run(w, args, &out, err);
}

// Given numbers that do not fit an int or are no count, or a field the world
// does not keep, the verb refuses them instead of acting on a wrong value.
TEST(SimVerbsTest, RefusesBadNumbersAndUnknownFields) {
  struct Case {
    const char* verb;
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {"lock", {"0", "99999999999999999999"}, "number out of range: 99999999999999999999"},
      {"lock", {"0", "4294967296"}, "number out of range: 4294967296"},
      {"pull-drive", {"0", "4294967297"}, "number out of range: 4294967297"},
      {"pull-drive", {"-4294967296", "0"}, "number out of range: -4294967296"},
      {"post-event", {"0", "99999999999", "1", "t"}, "number out of range: 99999999999"},
      {"advance", {"0", "0", "x"}, "not a number: x"},
      {"fault", {"ebusy", "x"}, "fault ebusy wants a count or always"},
      {"fault", {"enomem", "-5"}, "fault enomem wants a count or always"},
      {"fault", {"ebusy", "99999999999"}, "fault ebusy wants a count or always"},
      {"fault", {"ebusy", ""}, "fault ebusy wants a count or always"},
      {"fault", {"save-errno", "28", "after"},
       "fault save-errno N after K wants a count of saves K"},
      {"fault", {"save-errno", "28", "after", "-1"},
       "fault save-errno N after K wants a count of saves K"},
      {"fault", {"save-errno", "28", "upto", "2"},
       "fault save-errno N after K wants a count of saves K"},
      {"fault", {"save-errno", "x", "after", "2"},
       "fault save-errno wants an errno number (0: off)"},
      {"set", {"/", "5"}, "/: no such field in the world"},
      {"set", {"", "{}"}, ": no such field in the world"},
      {"set", {"/controllers/0/prot_count", "0"},
       "/controllers/0/prot_count: no such field in the world"},
      {"set", {"clock", "5"}, "clock: not a JSON pointer"},
      {"set", {"/controllers/~2", "5"}, "/controllers/~2: not a JSON pointer"},
      {"set", {"/controllers/99/host", "5"}, "/controllers/99/host: no such field in the world"},
      {"set", {"/controllers/5", "{}"}, "/controllers/5: no such field in the world"},
      {"set", {"/controllers/0/host/x", "5"}, "/controllers/0/host/x: no such field in the world"},
      {"get", {"/no/such/field"}, "/no/such/field: no such field in the world"},
      {"get", {"/controllers/4"}, "/controllers/4: no such field in the world"},
      {"get", {"/controllers/x"}, "/controllers/x: no such field in the world"},
      {"get", {"/controllers/99999999999999999999999"},
       "/controllers/99999999999999999999999: no such field in the world"},
      {"get", {"/clock/0"}, "/clock/0: no such field in the world"},
      {"get", {"clock"}, "clock: not a JSON pointer"},
  };
  for (const Case& c : cases) {
    World w = MakeExampleWorld();
    std::string err;
    EXPECT_FALSE(RunVerb(&w, c.verb, c.args, &err)) << c.verb << " " << c.args.back();
    EXPECT_EQ(c.error, err) << c.verb << " " << c.args.back();
    EXPECT_EQ(0, w.faults.ebusy);
    EXPECT_EQ(0, w.controllers[0].lock.pid);
  }
}

// Given pointers to every kind of place and values of every kind, get and
// set should do what they do to the world's JSON form (made whole, changed
// and read again), which they no longer make: the same value, the same
// world, the same refusal.
TEST(SimVerbsTest, GetAndSetActAsOnTheWholeJsonForm) {
  std::string deep = "{}";
  for (int i = 0; i < 13; ++i) deep = "{\"children\": [" + deep + "]}";
  struct Case {
    const char* pointer;
    std::string value;
  } cases[] = {
      {"/clock", "5"},
      {"/clock", "-1"},
      {"/clock", "[1]"},
      {"/system/hostname", "kq"},
      {"/controllers/0/bbu", "{\"voltage\": 2}"},
      {"/controllers/0/bbu", "{\"volts\": 2}"},
      {"/controllers/0/drives/0", "{\"port\": 0, \"model\": 5}"},
      {"/controllers/0/drives/6", "{\"port\": 7}"},
      {"/controllers/0/drives/7", "{\"port\": 7}"},
      {"/controllers/0/drives/-", "{\"port\": 7}"},
      {"/controllers/0/drives/-", "{\"port\": \"x\"}"},
      {"/controllers/0/units/0/durasafe/1", "7"},
      {"/controllers/0/units/0/durasafe/3", "7"},
      {"/controllers/0/units/0/durasafe", "[9]"},
      {"/controllers/0/units/0/tree", deep},
      {"/controllers/0/units/0/tree/children/0/port", "3"},
      {"/controllers/0/params/0x0403~17", "02"},
      {"/controllers/0/params/new", "zz"},
      {"/system/nodes/~1dev~1kqa9", "{\"major\": 251, \"minor\": 9}"},
      {"/system/scsi_devices/0", "{\"host\": 3, \"target\": 9}"},
      {"/faults/firmware_errors/-", "{\"code\": 1, \"detail\": 7}"},
      {"/controllers/1/enclosures/0/elements/0/status/0", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pointer) + " " + c.value);
    const World base = MakeExampleWorld();
    json doc = WorldToJson(base);
    const json::json_pointer ptr(c.pointer);
    // The form's own answers.
    ASSERT_TRUE(doc.contains(ptr.parent_pointer()));
    json value = json::parse(c.value, nullptr, false);
    if (value.is_discarded()) value = c.value;
    std::string expected_err;
    World expected;
    if (doc.contains(ptr)) {
      World w = base;
      std::string out, err;
      ASSERT_TRUE(RunVerbOut(&w, "get", {c.pointer}, &out, &err)) << err;
      EXPECT_EQ(doc.at(ptr).dump(1) + "\n", out);
    }
    // A field goes into an object or list that is there, a list's entry
    // at most one past its end.
    const json& into = doc.at(ptr.parent_pointer());
    const std::string last = ptr.back();
    const bool digits =
        !last.empty() && last.find_first_not_of("0123456789") == std::string::npos;
    const bool fits = into.is_object() ||
                      (into.is_array() && (last == "-" || (digits && last.size() <= 4 &&
                                                           std::stoul(last) <= into.size())));
    bool taken = false;
    if (!fits) {
      expected_err = std::string(c.pointer) + ": no such field in the world";
    } else {
      doc[ptr] = value;
      taken = WorldFromJson(doc, &expected, &expected_err);
    }
    World w = base;
    std::string err;
    bool set = RunVerb(&w, "set", {c.pointer, c.value}, &err);
    // kq_sim checks the rules after every change.
    if (set) set = CheckWorldRules(w, &err);
    EXPECT_EQ(taken, set) << err;
    if (!set) {
      EXPECT_EQ(expected_err, err);
    } else if (taken) {
      EXPECT_EQ(WorldToJson(expected), WorldToJson(w));
    }
  }
}

// Given a count or "always", a known field or an appended drive, the verbs take them.
TEST(SimVerbsTest, TakesGoodNumbersAndKnownFields) {
  World w = MakeExampleWorld();
  std::string err;
  ASSERT_TRUE(RunVerb(&w, "fault", {"ebusy", "3"}, &err)) << err;
  EXPECT_EQ(3, w.faults.ebusy);
  ASSERT_TRUE(RunVerb(&w, "fault", {"enomem", "always"}, &err)) << err;
  EXPECT_EQ(-1, w.faults.enomem);
  ASSERT_TRUE(RunVerb(&w, "fault", {"save-errno", "28", "after", "2"}, &err)) << err;
  EXPECT_EQ(28, w.faults.save_errno);
  EXPECT_EQ(2, w.faults.save_after);
  ASSERT_TRUE(RunVerb(&w, "fault", {"save-errno", "5"}, &err)) << err;  // every save again
  EXPECT_EQ(-1, w.faults.save_after);
  ASSERT_TRUE(RunVerb(&w, "set", {"/controllers/0/port_count", "12"}, &err)) << err;
  EXPECT_EQ(12, w.controllers[0].port_count);
  ASSERT_TRUE(RunVerb(&w, "set", {"/controllers/0/drives/-", "{\"port\": 11}"}, &err)) << err;
  ASSERT_TRUE(RunVerb(&w, "lock", {"0", "5000"}, &err)) << err;
  EXPECT_EQ(-1, w.controllers[0].lock.pid);
  EXPECT_NE(0, w.controllers[0].lock.expires_ms);
}

// Given a world a verb changed, a text or key that is not UTF-8 (which the
// file cannot hold) is found by its field; UTF-8 of every length is taken.
TEST(SimVerbsTest, FindsTextThatIsNotUtf8) {
  const std::string text = "/controllers/0/events/events/0/text";
  struct Case {
    const char* what;
    std::string text;
    std::string key;
    std::string found;  ///< empty: none
  } cases[] = {
      {"two- to four-byte forms", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x92\xBE", "", ""},
      {"a stray byte", "ab\xFF", "", text},
      {"a cut form", "ab\xE2\x82", "", text},
      {"an overlong form", "\xC0\x80", "", text},
      {"a surrogate", "\xED\xA0\x80", "", text},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "", text},
      {"a key", "t", "0x0403/\xFF", "/controllers/0/params/0x0403~1\xFF"},
  };
  for (const Case& c : cases) {
    World w = MakeExampleWorld();
    w.controllers[0].events.events.clear();
    std::string err;
    ASSERT_TRUE(RunVerb(&w, "post-event", {"0", "8", "1", c.text}, &err)) << c.what;
    if (!c.key.empty()) w.controllers[0].params[c.key] = {1};
    std::string found;
    EXPECT_EQ(!c.found.empty(), FindNonUtf8(w, &found)) << c.what;
    EXPECT_EQ(c.found, found) << c.what;
  }
}

}  // namespace
