#include "sim/state_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "sim/example_world.h"
#include "sim/largest_world_test_support.h"
#include "sim/list_limits.h"
#include "sim/state_file_reader.h"
#include "sim/world_json.h"
#include "sim/world_rules.h"
#include "sim/world_view.h"
#include "sim/world_writer.h"

namespace {

using largest_world::LargestWorld;

// The text laid out with `spaces` spaces a level instead of one.
std::string Indented(const std::string& text, size_t spaces) {
  std::string out;
  out.reserve(text.size() * 2);
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find('\n', at), text.size());
    const size_t lead = text.find_first_not_of(' ', at) - at;
    out.append(lead * spaces, ' ');
    out.append(text, at + lead, end + 1 - (at + lead));
    at = end + 1;
  }
  return out;
}

// A state file in a folder of its own, removed at the end.
class StateFileTest : public ::testing::Test {
 protected:
  StateFileTest() {
    char dir[] = "/tmp/kq_state_file_XXXXXX";
    dir_ = mkdtemp(dir) ? dir : "";
    path_ = dir_ + "/world.json";
  }
  ~StateFileTest() override {
    ::unlink(path_.c_str());
    ::rmdir(dir_.c_str());
  }

  // The file with this text, or this long (the rest a hole of zero bytes).
  void Write(const std::string& text, int64_t length = -1) {
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(static_cast<ssize_t>(text.size()), ::write(fd, text.data(), text.size()));
    if (length >= 0) {
      ASSERT_EQ(0, ::ftruncate(fd, static_cast<off_t>(length)));
    }
    ::close(fd);
  }

  std::string dir_, path_;
};

// Given the largest world the rules allow, as the emulator writes it, the
// file should fit the bound and load; laid out with four spaces a level it
// is larger (recorded, not bounded: the emulator never writes it so).
TEST_F(StateFileTest, TheLargestWorldFitsAndLoads) {
  const World largest = LargestWorld();
  std::string err;
  ASSERT_TRUE(CheckWorldRules(largest, &err)) << err;
  std::string text;
  WriteWorld(&text, largest);
  text += '\n';
  RecordProperty("bytes", std::to_string(text.size()));
  RecordProperty("bytes_with_four_spaces", std::to_string(Indented(text, 4).size()));
  EXPECT_LE(static_cast<int64_t>(text.size()), kMostStateFileBytes);
  Write(text);
  World back;
  ASSERT_TRUE(LoadStateFile(path_, "w.json", &back, &err)) << err;
  EXPECT_TRUE(FingerprintOf(largest) == FingerprintOf(back));
}

// Given the largest world, every list and map in it (but the fixed ones,
// which their type bounds) should be one that a Count rule limits, so that
// no list is read whole whatever its length.
TEST_F(StateFileTest, EveryListOfTheWorldHasALimit) {
  const World largest = LargestWorld();
  const ListLimits limits;
  std::vector<std::string> open;
  const std::set<std::string> fixed = {"durasafe", "status", "histogram"};
  std::function<void(const WorldView&, const ListLimits::Place&, const std::string&,
                     const std::string&)>
      walk = [&](const WorldView& v, const ListLimits::Place& place, const std::string& key,
                 const std::string& at) {
        if (v.kind() == WorldView::kScalar) return;
        const bool list = v.kind() == WorldView::kList;
        // A map's keys are no member names: they hold a slash.
        bool map = false;
        if (v.kind() == WorldView::kObject)
          v.Each([&](const std::string& k, const WorldView&) {
            map = map || k.find('/') != std::string::npos;
          });
        if ((list && fixed.count(key) == 0) || map) {
          if (limits.Most(place) == kNoListLimit) open.push_back(at);
        }
        v.Each([&](const std::string& k, const WorldView& child) {
          if (child.kind() == WorldView::kScalar) return;
          // One entry of each list is enough.
          if (list && k != "0") return;
          walk(child, limits.Below(place, k), list ? key : k, at + "/" + k);
        });
      };
  walk(WorldView::Of(largest), limits.Root(), "", "");
  EXPECT_EQ(std::vector<std::string>(), open);
}

// Given a file larger than the bound, however far, it should be refused by
// its size, its hole never read and the world left as it was; one at the
// bound is read (and is damage: zero bytes).
TEST_F(StateFileTest, AFileLargerThanAnyWorldIsRefusedByItsSize) {
  const std::string over = "kq_sim: w.json: the state file is too large for a world (";
  const std::string most = " bytes; at most " + std::to_string(kMostStateFileBytes) + ")";
  struct Case {
    int64_t length;
    std::string refusal;
  } cases[] = {
      {kMostStateFileBytes + 1, over + std::to_string(kMostStateFileBytes + 1) + most},
      {int64_t{1} << 40, over + "1099511627776" + most},
      {kMostStateFileBytes, "kq_sim: w.json: damaged state file (not JSON)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    Write("{}", c.length);
    World world = MakeExampleWorld();
    std::string err;
    EXPECT_FALSE(LoadStateFile(path_, "w.json", &world, &err));
    EXPECT_EQ(c.refusal, err);
    EXPECT_EQ(4u, world.controllers.size());
  }
}

// `n` entries of `entry` as a JSON list.
std::string Entries(size_t n, const std::string& entry) {
  std::string list = "[";
  for (size_t i = 0; i < n; ++i) list += (i > 0 ? ", " : "") + entry;
  return list + "]";
}

// One controller with these members.
std::string Controller(const std::string& members) {
  return "{\"controllers\": [{" + members + "}]}";
}

// Given a list longer than its rule allows, each reader should read it no
// further than the limit and one entry, and the rule name the breach as it
// does for a list of that length; what follows the list is still read. The
// plain form goes to the one-pass reader first, one with a byte-order mark
// to the document reader only.
TEST_F(StateFileTest, ReadsAListNoFurtherThanItsLimitAndOneEntry) {
  const std::string unit = "\"units\": [{\"luns\": " + Entries(100, "1") + "}]";
  const std::string node = "{\"children\": " + Entries(300, "{}") + "}";
  struct Case {
    const char* list;
    std::string text;
    std::string refusal;
    bool past_any_limit = true;  ///< the one-pass reader stops
  } cases[] = {
      {"controllers", "{\"controllers\": " + Entries(40, "{}") + "}",
       "/controllers: must have at most 16 entries (has 17)"},
      {"drives", Controller("\"drives\": " + Entries(200, "{}")),
       "/controllers/0/drives: must have at most 128 entries (has 129)"},
      {"luns", Controller(unit),
       "/controllers/0/units/0/luns: must have at most 64 entries (has 65)"},
      {"a tree's nodes", Controller("\"units\": [{\"tree\": {\"children\": [" + node + "]}}]"),
       "/controllers/0/units/0/tree/children/0/children: must have at most 255 entries (has 256)"},
      {"events", Controller("\"events\": {\"events\": " + Entries(300, "{}") + "}"),
       "/controllers/0/events/events: must have at most 256 entries (has 257)"},
      {"the nodes of the units' trees", Controller("\"units\": [" + [] {
         std::string units;
         for (int u = 0; u < 6; ++u)
           units += (u > 0 ? ", " : "") + std::string("{\"number\": ") + std::to_string(u) +
                    ", \"tree\": {\"children\": " + Entries(255, "{}") + "}}";
         return units;
       }() + "]"),
       "/controllers/0/units: must have at most 1024 nodes in its trees (has 1026)"},
      {"an enclosure's elements",
       Controller("\"enclosures\": [{\"elements\": " + Entries(100, "{}") + "}]"),
       "/controllers/0/enclosures/0/elements: must have at most 64 entries (has 65)"},
      {"R100 units, kept to the largest limit",
       Controller("\"driver\": \"kqe\", \"units\": " + Entries(20, "{}")),
       "/controllers/0/units: must have at most 16 entries (has 20)", false},
      {"a member after the list", "{\"controllers\": " + Entries(40, "{}") + ", \"clock\": -1}",
       "/clock: must be a whole number from 0 to 4294967295 (is -1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    World unread;
    EXPECT_EQ(!c.past_any_limit, ReadStateText(c.text.data(), c.text.size(), &unread));
    for (const std::string& text : {c.text, "\xEF\xBB\xBF" + c.text}) {
      World world;
      std::string err;
      EXPECT_EQ(WorldReadResult::kRefused, WorldFromText(text.data(), text.size(), &world, &err));
      EXPECT_EQ(c.refusal, err);
    }
  }
}

// Given lists at their limits, where a list of the same name elsewhere may
// be limited otherwise, each should be read whole, and by the one-pass
// reader, which knows a list by its name only; a map's key or a tree given
// twice takes no room of its limit.
TEST_F(StateFileTest, AListAtItsLimitIsReadWhole) {
  struct Case {
    const char* list;
    std::string text;
  } cases[] = {
      {"an exported unit's LUNs", Controller("\"exported_units\": [{\"luns\": " +
                                             Entries(64, "7") + "}]")},
      {"R300 units, where R100 ones are fewer",
       Controller("\"units\": [" + [] {
         std::string units;
         for (int u = 0; u < 32; ++u)
           units += (u > 0 ? ", " : "") + std::string("{\"number\": ") + std::to_string(u) + "}";
         return units;
       }() + "]")},
      {"an enclosure's elements",
       Controller("\"enclosures\": [{\"elements\": " + Entries(64, "{}") + "}]")},
      {"notices to the SCSI layer", "{\"system\": {\"os_notifications\": " +
                                        Entries(1024, "\"n\"") + "}}"},
      {"a unit's tree given twice, the first one of as many nodes as all may hold",
       Controller("\"units\": [{\"number\": 0, \"tree\": " + [] {
         const std::string full = "{\"children\": " + Entries(255, "{}") + "}";
         return "{\"children\": [" + full + ", " + full + ", " + full +
                ", {\"children\": " + Entries(254, "{}") + "}]}";
       }() + ", \"tree\": {\"children\": [{}]}}, {\"number\": 1, \"tree\": {\"children\": " +
                  Entries(20, "{}") + "}}]")},
      {"parameters, two of their keys given twice", Controller("\"params\": {" + [] {
         std::string keys = "\"k0\": \"01\", \"k1\": \"01\"";
         for (int k = 0; k < 256; ++k) keys += ", \"k" + std::to_string(k) + "\": \"02\"";
         return keys;
       }() + "}")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    World straight;
    // A member given twice is the document reader's.
    const bool twice = std::string(c.list).find("twice") != std::string::npos;
    EXPECT_EQ(!twice, ReadStateText(c.text.data(), c.text.size(), &straight));
    for (const std::string& form : {c.text, "\xEF\xBB\xBF" + c.text}) {
      World world;
      std::string err;
      EXPECT_EQ(WorldReadResult::kRead, WorldFromText(form.data(), form.size(), &world, &err))
          << err;
      World whole;
      ASSERT_TRUE(WorldFromJson(nlohmann::json::parse(form), &whole, &err)) << err;
      EXPECT_TRUE(FingerprintOf(whole) == FingerprintOf(world));
    }
  }
}

// The number of values a document holds, itself included.
size_t Values(const nlohmann::json& j) {
  size_t n = 1;
  if (j.is_array() || j.is_object())
    for (const nlohmann::json& v : j) n += Values(v);
  return n;
}

// Given a text the world cannot hold in another way than a long list (an
// unknown member, a value of the wrong kind, a fixed list too long, a node
// too deep), each with a wide value behind it, the document reader should
// keep a few values only and refuse the text as the JSON library's whole
// document is refused.
TEST_F(StateFileTest, TheDocumentKeepsNoMoreThanAWorldCanHold) {
  const std::string wide = Entries(50000, "[1, {\"a\": \"x\"}]");
  std::string deep = "{}";
  for (int i = 0; i < 20; ++i) deep = "{\"children\": [" + deep + ", " + wide + "]}";
  struct Case {
    const char* what;
    std::string text;
    std::string refusal;
  } cases[] = {
      {"an unknown member", "{\"clock\": 1, \"junk\": " + wide + "}",
       "/junk: no such field in the world"},
      {"a list for a number", "{\"clock\": " + wide + "}",
       "/clock: must be a whole number from 0 to 4294967295 (is a list)"},
      {"a list for a struct", "{\"system\": " + wide + "}",
       "/system: must be an object (is a list)"},
      {"an object for a list", "{\"controllers\": {\"a\": " + wide + "}}",
       "/controllers: must be a list (is an object)"},
      {"a fixed list too long",
       Controller("\"units\": [{\"durasafe\": " + wide + "}]"),
       "/controllers/0/units/0/durasafe: must be a list of at most 3 entries"},
      {"a tree deeper than a world", Controller("\"units\": [{\"tree\": " + deep + "}]"),
       "/controllers/0/units/0/tree/children/0/children/0/children/0/children/0/children/0/"
       "children/0/children/0/children/0/children/0/children/0/children/0/children/0/children/0:"
       " nests deeper than 16 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A member given twice leaves the text to the document reader.
    const std::string text = "{\"clock\": 1, " + c.text.substr(1);
    nlohmann::json doc;
    ASSERT_TRUE(ParseStateDocument(text.data(), text.size(), &doc));
    EXPECT_LT(Values(doc), 200u);
    World world;
    std::string err;
    EXPECT_FALSE(WorldFromJson(doc, &world, &err));
    EXPECT_EQ(c.refusal, err);
    EXPECT_FALSE(WorldFromJson(nlohmann::json::parse(text), &world, &err));
    EXPECT_EQ(c.refusal, err);
  }
}

// Given nesting far deeper than a world's, the document should keep none of
// it and the refusal be the one the first level below a field earns.
TEST_F(StateFileTest, NestingPastAWorldsIsNotKept) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string text = "\xEF\xBB\xBF{\"system\": {\"missing\": [" + deep + "]}}";
  World world;
  std::string err;
  EXPECT_EQ(WorldReadResult::kRefused, WorldFromText(text.data(), text.size(), &world, &err));
  EXPECT_EQ("/system/missing/0: must be a text (is a list)", err);
}

// Given a NUL byte anywhere, inside the world or after it, the text should
// be damage: the JSON grammar has no place for one.
TEST_F(StateFileTest, ANulByteIsDamage) {
  using namespace std::string_literals;
  const std::string world = "{\"clock\": 5}\n";
  struct Case {
    const char* where;
    std::string text;
  } cases[] = {
      {"after the world, with more", world + "\0{\"garbage\": [[["s},
      {"after the world, alone", world + "\0"s},
      {"between tokens", "{\"clock\":\0 5}"s},
      {"in a text", "{\"system\": {\"hostname\": \"kq\0host\"}}"s},
      {"before the world", "\0"s + world},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    World read;
    std::string err;
    EXPECT_EQ(WorldReadResult::kNotJson, WorldFromText(c.text.data(), c.text.size(), &read, &err));
    nlohmann::json doc;
    EXPECT_FALSE(ParseStateDocument(c.text.data(), c.text.size(), &doc));
  }
}

}  // namespace
