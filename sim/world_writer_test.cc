#include "sim/world_writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sstream>

#include "sim/example_world.h"
#include "sim/world_json.h"

namespace {

using nlohmann::json;

std::string Written(const World& w) {
  std::ostringstream out;
  WriteWorld(out, w);
  return out.str();
}

// Given worlds of every shape the emulator makes, and texts that need
// escaping, the streamed state file should be the JSON library's own
// output byte for byte.
TEST(WorldWriterTest, WritesWhatTheJsonLibraryWrites) {
  World odd = MakeExampleWorld();
  odd.controllers[0].units[0].name = "quote\" back\\ tab\t nl\n bell\x07 del\x7f";
  odd.controllers[0].drives[0].model = "caf\xc3\xa9 \xe2\x82\xac";
  odd.controllers[0].params["0x0403~/1"] = {0x00, 0xab};
  odd.system.os_notifications = {"", "a"};
  odd.controllers[1].units.clear();
  for (const World& w : {MakeExampleWorld(), MakeLargeWorld(3, 16, 4), odd, World()}) {
    EXPECT_EQ(WorldToJson(w).dump(1), Written(w));
    std::string text = "before ";
    WriteWorld(&text, w);
    EXPECT_EQ("before " + WorldToJson(w).dump(1), text);
  }
}

// Given a text that is not UTF-8, the writer should refuse it as the
// library does, not write a file the loader cannot read back.
TEST(WorldWriterTest, RefusesTextsThatAreNotUtf8) {
  World w = MakeExampleWorld();
  w.controllers[0].units[0].name = "bad \xff";
  EXPECT_THROW(WorldToJson(w).dump(1), json::type_error);
  EXPECT_THROW(Written(w), json::type_error);
}

// Given a world its next load would refuse (larger than a state file may
// be, a list past its limit, trees past their nodes), the state file's
// writer should stop with the errno that tells why; at the limits it
// writes the same text as any writer.
TEST(WorldWriterTest, WritesNoStateFileTheLoaderWouldRefuse) {
  auto notices = [](World* w, size_t n) { w->system.os_notifications.assign(n, "n"); };
  // Units of 256 nodes each (a full list of members), and one of its top alone.
  auto trees = [](World* w, size_t nodes) {
    EmuController& c = w->controllers[0];
    c.units.resize(nodes / 256 + nodes % 256);
    for (size_t u = 0; u < c.units.size(); ++u)
      c.units[u].tree.children.assign(u < nodes / 256 ? 255 : 0, EmuUnitNode());
    c.exported_units = c.units;
  };
  struct Case {
    const char* what;
    std::function<void(World*)> change;
    int error;  ///< 0: written
  } cases[] = {
      {"notices at their limit", [&](World* w) { notices(w, 1024); }, 0},
      {"notices past their limit", [&](World* w) { notices(w, 1025); }, ENOSPC},
      {"params past their limit",
       [](World* w) {
         for (int p = 0; w->controllers[2].params.size() <= 256; ++p)
           w->controllers[2].params[ParamKey(0x403, 100 + p)] = {1};
       },
       ENOSPC},
      {"unit trees at their nodes", [&](World* w) { trees(w, 1024); }, 0},
      {"unit trees past their nodes", [&](World* w) { trees(w, 1025); }, ENOSPC},
      {"a text as large as a state file may be",
       [](World* w) { w->system.hostname.assign(67108864, 'h'); }, EFBIG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w = MakeExampleWorld();
    c.change(&w);
    std::ostringstream out;
    int error = 0;
    std::string why;
    EXPECT_EQ(c.error == 0, WriteStateFile(out, w, &error, &why)) << why;
    EXPECT_EQ(c.error, error);
    if (c.error == 0) {
      EXPECT_TRUE(Written(w) == out.str());
    }
  }
}

// Given a change to any kind of field, the fingerprint should differ; a
// copy, and a world read back from its own file, should keep it.
TEST(WorldFingerprintTest, ChangesWithEveryKindOfField) {
  const World base = MakeExampleWorld();
  const WorldFingerprint print = FingerprintOf(base);
  World copy = base;
  EXPECT_EQ(print, FingerprintOf(copy));
  World back;
  std::string err;
  ASSERT_TRUE(WorldFromJson(json::parse(Written(base)), &back, &err)) << err;
  EXPECT_EQ(print, FingerprintOf(back));

  std::vector<void (*)(World*)> changes = {
      [](World* w) { w->clock += 1; },
      [](World* w) { w->controllers[0].drives[0].present = !w->controllers[0].drives[0].present; },
      [](World* w) { w->controllers[0].drives[0].capacity += 1; },
      [](World* w) { w->controllers[0].drives[0].model += "x"; },
      [](World* w) { w->controllers[0].units[0].durasafe[2] += 1; },
      [](World* w) { w->controllers[0].units[0].tree.children[0].progress += 1; },
      [](World* w) { w->controllers[0].units[0].luns.push_back(1); },
      [](World* w) { w->controllers[0].params["0x0001"].push_back(0); },
      [](World* w) { w->system.nodes["/dev/x"] = EmuNode(); },
      [](World* w) { w->system.os_notifications.push_back(""); },
      [](World* w) { w->controllers[0].lock.expires_ms += 1; },
      [](World* w) { w->controllers.pop_back(); },
      // the same bytes moved between two texts
      [](World* w) {
        w->controllers[0].drives[0].model += w->controllers[0].drives[0].serial.substr(0, 1);
        w->controllers[0].drives[0].serial.erase(0, 1);
      },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    World w = base;
    changes[i](&w);
    EXPECT_NE(print, FingerprintOf(w)) << "change " << i;
  }
}

}  // namespace
