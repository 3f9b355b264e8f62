#include "sim/world_rules.h"

#include <gtest/gtest.h>

#include "sim/example_world.h"
#include "sim/world_json.h"

namespace {

using nlohmann::json;

// Given the built-in worlds, every rule should hold: the rules describe
// worlds the emulator makes itself.
TEST(WorldRulesTest, BuiltInWorldsKeepEveryRule) {
  for (const World& w : {MakeExampleWorld(), MakeLargeWorld(16, 128, 32)}) {
    World back;
    std::string err;
    EXPECT_TRUE(WorldFromJson(WorldToJson(w), &back, &err)) << err;
  }
}

// Given one field of the example world changed to a bad value, the loader
// should refuse it with the field's pointer and the rule it breaks.
TEST(WorldRulesTest, RefusesEachKindOfBreach) {
  struct Case {
    const char* pointer;
    std::string value;
    const char* error;
  } cases[] = {
      // kind and storage, for fields with and without a rule
      {"/controllers/0/port_count", "4294967296",
       "/controllers/0/port_count: must be a whole number from -2147483648 to 2147483647 (is "
       "4294967296)"},
      {"/controllers/0/port_count", "1.5",
       "/controllers/0/port_count: must be a whole number from -2147483648 to 2147483647 (is 1.5)"},
      {"/controllers/0/drives/0/capacity", "-1",
       "/controllers/0/drives/0/capacity: must be a whole number from 0 to 18446744073709551615 "
       "(is -1)"},
      {"/controllers/0/bbu/present", "1", "/controllers/0/bbu/present: must be true or false (is 1)"},
      {"/controllers/0/driver", "7", "/controllers/0/driver: must be a text (is 7)"},
      {"/controllers/0/drives", "{}", "/controllers/0/drives: must be a list (is an object)"},
      {"/controllers/0/units/0/durasafe", "[1,2,3,4]",
       "/controllers/0/units/0/durasafe: must be a list of at most 3 entries"},
      {"/controllers/0/params/0x0403~17", "\"xyz\"",
       "/controllers/0/params/0x0403~17: must be a text of hex bytes"},
      {"/controllers/0/port_cnt", "4", "/controllers/0/port_cnt: no such field in the world"},
      {"/controllers/0/units/0/tree/children/0/colour", "1",
       "/controllers/0/units/0/tree/children/0/colour: no such field in the world"},
      // ranges
      {"/controllers/0/port_count", "-1",
       "/controllers/0/port_count: must be a whole number from 0 to 128 (is -1)"},
      {"/controllers/0/port_count", "129",
       "/controllers/0/port_count: must be a whole number from 0 to 128 (is 129)"},
      {"/controllers/3/port_count", "17",
       "/controllers/3/port_count: must be a whole number from 0 to 16 (is 17)"},
      {"/controllers/0/host", "16", "/controllers/0/host: must be a whole number from 0 to 15 (is 16)"},
      {"/controllers/0/drives/0/unit", "32",
       "/controllers/0/drives/0/unit: must be a whole number from 0 to 31, or 255 (is 32)"},
      {"/controllers/0/units/0/tree/children/1/progress", "101",
       "/controllers/0/units/0/tree/children/1/progress: must be a whole number from 0 to 100 (is "
       "101)"},
      // a node two levels down, the first of two breaches in the tree
      {"/controllers/0/units/0/tree/children/2/children", R"([{"status": 256}, {"status": 300}])",
       "/controllers/0/units/0/tree/children/2/children/0/status: must be a whole number from 0 "
       "to 255 (is 256)"},
      // numbers against the controller's counts
      {"/controllers/0/drives/0/port", "8",
       "/controllers/0/drives/0/port: must be a whole number from 0 to 7 (below "
       "/controllers/0/port_count) (is 8)"},
      {"/controllers/0/units/0/tree/children/0/port", "8",
       "/controllers/0/units/0/tree/children/0/port: must be a whole number from -1 to 7 (below "
       "/controllers/0/port_count), or 255 (is 8)"},
      {"/controllers/0/units/0/tree/children/0/port", "-2",
       "/controllers/0/units/0/tree/children/0/port: must be a whole number from -1 to 7 (below "
       "/controllers/0/port_count), or 255 (is -2)"},
      // unique numbers
      {"/controllers/0/host", "1", "/controllers/1/host: must be unique, but /controllers/0/host is 1 too"},
      {"/controllers/0/drives/1/port", "0",
       "/controllers/0/drives/1/port: must be unique, but /controllers/0/drives/0/port is 0 too"},
      {"/controllers/0/units/1/number", "0",
       "/controllers/0/units/1/number: must be unique, but /controllers/0/units/0/number is 0 too"},
      // one drive in one unit
      {"/controllers/0/units/1/tree/children/0/port", "0",
       "/controllers/0/units/1/tree/children/0/port: must not be in two entries, but "
       "/controllers/0/units/0/tree/children/0/port is 0 too"},
      // texts within their widths
      {"/controllers/0/drives/0/model", "\"KQD250-S0-0123456789-0123456789-012345678\"",
       "/controllers/0/drives/0/model: must be a text of at most 40 bytes (is "
       "\"KQD250-S0-0123456789-0123456789-0123...)"},
      {"/controllers/0/identity/features", "\"00000000000000000\"",
       "/controllers/0/identity/features: must be a text of at most 16 hex digits (is "
       "\"00000000000000000\")"},
      {"/controllers/0/identity/features", "\"zz\"",
       "/controllers/0/identity/features: must be a text of at most 16 hex digits (is \"zz\")"},
      // enumerations, whole texts only
      {"/controllers/0/driver", "\"kqx\"",
       "/controllers/0/driver: must be one of kqe, kqa, kqn (is \"kqx\")"},
      {"/controllers/0/driver", "\"kqe|kqa\"",
       "/controllers/0/driver: must be one of kqe, kqa, kqn (is \"kqe|kqa\")"},
      {"/system/nodes/~1dev~1kqa9", "{\"type\": \"pipe\"}",
       "/system/nodes/~1dev~1kqa9/type: must be one of char, block, file (is \"pipe\")"},
      // counts
      {"/controllers/0/units/0/luns", json(std::vector<int>(65, 1)).dump(),
       "/controllers/0/units/0/luns: must have at most 64 entries (has 65)"},
  };
  const json example = WorldToJson(MakeExampleWorld());
  for (const Case& c : cases) {
    json doc = example;
    doc[json::json_pointer(c.pointer)] = json::parse(c.value);
    World w;
    std::string err;
    EXPECT_FALSE(WorldFromJson(doc, &w, &err)) << c.pointer << " " << c.value;
    EXPECT_EQ(c.error, err) << c.pointer << " " << c.value;
  }
}

// Given a port named twice in one unit (a migrating unit's source and
// destination), two members without a drive, or a port on a node above the
// drives, the world stands: only a drive in two units is refused. Each
// change builds on the ones before.
TEST(WorldRulesTest, OneUnitMayNameItsDriveTwice) {
  struct Case {
    const char* pointer;
    int port;
  } cases[] = {
      {"/controllers/0/units/0/tree/children/1/port", 0},
      {"/controllers/0/units/0/tree/children/0/port", 255},
      {"/controllers/0/units/1/tree/children/0/port", 255},
      {"/controllers/0/units/1/tree/port", 0},
  };
  json doc = WorldToJson(MakeExampleWorld());
  for (const Case& c : cases) {
    doc[json::json_pointer(c.pointer)] = c.port;
    World w;
    std::string err;
    EXPECT_TRUE(WorldFromJson(doc, &w, &err)) << c.pointer << ": " << err;
  }
}

// Given a world of sixteen controllers, a seventeenth is refused: no
// controller ID names it.
TEST(WorldRulesTest, CountsAgainstTheObjectIdLimits) {
  json doc = WorldToJson(MakeLargeWorld(16, 1, 0));
  doc["controllers"].push_back(doc["controllers"][0]);
  World w;
  std::string err;
  EXPECT_FALSE(WorldFromJson(doc, &w, &err));
  EXPECT_EQ("/controllers: must have at most 16 entries (has 17)", err);
}

}  // namespace
