// Every show of every object, in both syntaxes and where the output style
// changes what is read, on the example world and on a world of odd states:
// the world keeps every byte and the controllers receive no request that
// changes anything. The show words are taken from the sources that read
// them (each one-word string literal of those files is tried after "show";
// a word the object refuses costs one refused line), so a word added there
// is walked at once.
//
// Handing an event out marks it retrieved in the firmware and clears its
// lost-events flag: that is the firmware's record of what it has told, not
// a change of an element, unit, drive, port or setting, so a show that
// reads events may move those two marks and nothing else.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "controllers/controller.h"
#include "core/kq_exception.h"
#include "devices/port.h"
#include "shell/shell.h"
#include "shell/shell_test_fixture.h"
#include "sim/example_world.h"
#include "sim/world_actions.h"
#include "sim/world_json.h"
#include "units/logical_disk.h"

namespace {

bool isWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '?' || c == '=' ||
         c == '-';
}

// The one-word string literals of source files (comments and character
// literals skipped).
std::vector<std::string> wordsOf(std::initializer_list<const char*> files) {
  std::set<std::string> words;
  for (const char* file : files) {
    std::ifstream in(std::string(KQ_SOURCE_DIR) + "/" + file);
    EXPECT_TRUE(in.good()) << file;
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (size_t i = 0; i < s.size(); ++i) {
      if (s.compare(i, 2, "//") == 0) {
        i = s.find('\n', i);
        if (i == std::string::npos) break;
      } else if (s.compare(i, 2, "/*") == 0) {
        i = s.find("*/", i);
        if (i == std::string::npos) break;
        ++i;
      } else if (s[i] == '\'' || s[i] == '"') {
        const char quote = s[i];
        std::string literal;
        bool word = true;
        for (++i; i < s.size() && s[i] != quote; ++i) {
          if (s[i] == '\\') ++i;
          word = word && i < s.size() && isWordChar(s[i]);
          if (i < s.size()) literal += s[i];
        }
        if (quote == '"' && word && !literal.empty()) words.insert(literal);
      }
    }
  }
  return std::vector<std::string>(words.begin(), words.end());
}

// What each kind of object reads after its show: the files that read it.
enum Kind { kHost, kController, kUnit, kPort, kBbu, kPhy, kEnclosure, kElement };

const std::vector<std::string>& words(Kind kind) {
  static const std::vector<std::vector<std::string>> all = {
      wordsOf({"shell/shell_host.cc"}),
      wordsOf({"controllers/controller_show_attribute.cc", "controllers/controller_grammar.cc"}),
      wordsOf({"units/logical_disk_show.cc"}),
      wordsOf({"devices/port_show.cc", "devices/port_pmstat.cc"}),
      wordsOf({"devices/bbu.cc"}),
      wordsOf({"devices/phy.cc"}),
      wordsOf({"devices/enclosure_show.cc"}),
      wordsOf({"devices/element_support.cc", "devices/fan.cc", "devices/slot.cc",
               "devices/temp_sensor.cc", "devices/power_supply.cc"}),
  };
  return all[kind];
}

// The world as the state file would keep it, less the marks event reads
// move.
nlohmann::json kept(const World& world) {
  nlohmann::json doc = WorldToJson(world);
  for (auto& c : doc["controllers"]) {
    if (!c.contains("events")) continue;
    c["events"].erase("overrun");
    for (auto& e : c["events"]["events"]) e.erase("retrieved");
  }
  return doc;
}

// The fingerprint of what kept() shows, without building it.
WorldFingerprint keptFingerprint(World& world) {
  std::vector<bool> marks;
  for (EmuController& c : world.controllers) {
    marks.push_back(c.events.overrun);
    c.events.overrun = false;
    for (EmuEvent& e : c.events.events) {
      marks.push_back(e.retrieved);
      e.retrieved = false;
    }
  }
  const WorldFingerprint print = FingerprintOf(world);
  size_t i = 0;
  for (EmuController& c : world.controllers) {
    c.events.overrun = marks[i++];
    for (EmuEvent& e : c.events.events) e.retrieved = marks[i++];
  }
  return print;
}

bool isSendDiagnostic(const SeenRequest& r) {
  return r.control == 0x108 && (r.packet()[0] & 0x1F) == 0x10 && r.packet()[8] == 0x1D;
}

// Elements a control page selects.
int selectedElements(const SeenRequest& r) {
  int n = 0;
  for (uint32_t at = 8; at + 4 <= r.length() && 1536 + at < r.sent.size(); at += 4) {
    n += (r.data()[at] & 0x80) ? 1 : 0;
  }
  return n;
}

// What a request would change, or "" for one that only reads.
std::string changeOf(const SeenRequest& r) {
  char text[96];
  const unsigned op = r.packet()[0] & 0x1F;
  if (r.control == 0x108 || r.control == 0x1F) {
    const bool reads = op == 0x12 || op == 0x11 || (r.control == 0x1F && op == 0x19);
    if (reads) return "";
    if (r.control == 0x108 && op == 0x10) {
      const uint8_t cdb = r.packet()[8];
      if (cdb == 0x12 || cdb == 0x1C || cdb == 0x3C) return "";
      // The identify check's writes: each asks one element for its state.
      if (cdb == 0x1D && selectedElements(r) == 1) return "";
      std::snprintf(text, sizeof text, "host %d SCSI 0x%02X selecting %d", r.host, cdb,
                    cdb == 0x1D ? selectedElements(r) : -1);
      return text;
    }
    std::snprintf(text, sizeof text, "host %d command 0x%02X", r.host, r.packet()[0]);
    return text;
  }
  // Driver information, the event queue and the R100 event wait.
  if (r.control == 0x101 || (r.control >= 0x102 && r.control <= 0x105) || r.control == 0x1C) {
    return "";
  }
  std::snprintf(text, sizeof text, "host %d control 0x%lX", r.host, r.control);
  return text;
}

class ReadsChangeNothing : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    world_ = MakeExampleWorld();
    Restart();
    makeShell();
  }

  // Runs one line as a one-shot command gets it; the world and the
  // requests must show nothing changed.
  void read(const std::string& text) {
    if (!started_) {
      last_ = world_;
      print_ = keptFingerprint(world_);
      started_ = true;
    }
    requests_.clear();
    std::string line = text;
    Shell::normalizeLine(line);
    Shell::lowerCaseLine(line);
    std::istringstream in(line);
    try {
      shell_->executeLine(in);
    } catch (const KQ_Exception&) {
      // A refused word changes nothing either.
    }
    const WorldFingerprint now = keptFingerprint(world_);
    if (now != print_) {
      ADD_FAILURE() << text << " changed " << nlohmann::json::diff(kept(last_), kept(world_));
      last_ = world_;
      print_ = now;
    }
    int sends = 0;
    for (const SeenRequest& r : requests_) {
      const std::string change = changeOf(r);
      EXPECT_EQ("", change) << text;
      sends += isSendDiagnostic(r) ? 1 : 0;
    }
    // Each identify set on is put back.
    EXPECT_EQ(0, sends % 2) << text;
  }

  void showAll(const std::string& path, const std::vector<std::string>& words) {
    read(path + " show");
    for (const std::string& w : words) read(path + " show " + w);
  }

  // Every object of the world with every word of its kind, in the new
  // syntax; the forms the old output style reads otherwise, and the old
  // syntax in both output styles.
  void walk() {
    std::vector<std::string> controllers, enclosures;
    for (const EmuController& c : world_.controllers) {
      const std::string cn = "c" + std::to_string(c.host), path = "/" + cn;
      controllers.push_back(cn);
      showAll(path, words(kController));
      read(path + " show alarms reverse");
      read(path + " show drivestatus pause lines=2");
      for (const EmuUnit& u : c.units) {
        showAll(path + "/u" + std::to_string(u.number), words(kUnit));
      }
      // A port with a drive, one without, and the last.
      std::set<int> ports = {c.port_count - 1};
      for (int p = 0; p < c.port_count; ++p) {
        if (c.Drive(p) == nullptr) {
          ports.insert(p);
          break;
        }
      }
      if (!c.drives.empty()) ports.insert(c.drives.front().port);
      for (int p : ports) showAll(path + "/p" + std::to_string(p), words(kPort));
      showAll(path + "/bbu", words(kBbu));
      for (const EmuPhy& phy : c.phys) {
        if (phy.number == 0) showAll(path + "/phy0", words(kPhy));
      }
      for (const EmuEnclosure& e : c.enclosures) {
        const std::string encl = (c.arch_id == 8 ? path : std::string()) + "/e" +
                                 std::to_string(e.position);
        enclosures.push_back(encl);
        showAll(encl, words(kEnclosure));
        int slots = 0, fans = 0, supplies = 0, sensors = 0;
        for (const EmuElement& el : e.elements) {
          if (el.type == 0x01 || el.type == 0x17) ++slots;
          if (el.type == 0x03) showAll(encl + "/fan" + std::to_string(fans++), words(kElement));
          if (el.type == 0x02) showAll(encl + "/pwrs" + std::to_string(supplies++), words(kElement));
          if (el.type == 0x04) showAll(encl + "/temp" + std::to_string(sensors++), words(kElement));
        }
        for (int s : std::set<int>{0, slots - 1}) {
          showAll(encl + "/slot" + std::to_string(s), words(kElement));
        }
      }
    }
    showAll("", words(kHost));

    // The old syntax's words read what the paths' do; they are walked once,
    // in the old output style, and the plain forms in both.
    for (const bool oldStyle : {false, true}) {
      setenv("KQ_CLI_STYLE", oldStyle ? "OLD" : "NEW", 1);
      makeShell();
      const std::vector<std::string> plain = {""};
      auto info = [&](const std::string& head, const std::vector<std::string>& words) {
        read("info " + head);
        for (const std::string& w : oldStyle ? words : plain) {
          if (!w.empty()) read("info " + head + " " + w);
        }
      };
      read("show");
      read("info");
      read("alarms");
      for (const std::string& cn : controllers) {
        const EmuController& c = *world_.Controller(std::stoi(cn.substr(1)));
        read("/" + cn + " show");
        read("alarms " + cn);
        for (const char* task : {"rebuild", "verify", "selftest"}) {
          read(std::string("sched ") + task + " " + cn);
        }
        info(cn, words(kController));
        for (const EmuUnit& u : c.units) {
          const std::string un = "u" + std::to_string(u.number);
          read("/" + cn + "/" + un + " show");
          info(cn + " " + un, words(kUnit));
        }
        for (const EmuDrive& d : c.drives) {
          if (d.port > 1) break;
          const std::string pn = "p" + std::to_string(d.port);
          read("/" + cn + "/" + pn + " show");
          info(cn + " " + pn, words(kPort));
        }
      }
      for (const std::string& e : enclosures) read(e + " show");
    }
    unsetenv("KQ_CLI_STYLE");

    // The old input style: the host's plain verbs and the paths.
    setenv("KQ_CLI_INPUT_STYLE", "OLD", 1);
    makeShell();
    for (const std::string& w : words(kHost)) read("show " + w);
    for (const std::string& cn : controllers) read("/" + cn + " show all");
    for (const std::string& e : enclosures) read(e + " show all");
    unsetenv("KQ_CLI_INPUT_STYLE");
    makeShell();
  }

 private:
  bool started_ = false;
  World last_;  // the world before the line, where it changed last
  WorldFingerprint print_{};
};

// The words found cover every word the kinds' show all reads, so a show
// that moves to another file cannot drop out of the walk unseen.
TEST(ReadsChangeNothingWords, CoverEveryShowAllWord) {
  auto covers = [](const std::vector<std::string>& found, const std::vector<std::string>& all) {
    for (const std::string& w : all) {
      EXPECT_TRUE(std::find(found.begin(), found.end(), w) != found.end()) << w;
    }
  };
  for (int arch : {3, 4, 6, 8}) covers(words(kController), Controller::showAllWords(arch));
  covers(words(kPort), Port::showAllWords(8, true));
  covers(words(kPort), Port::showAllWords(4, true));
  for (int type : {0, 1, 5, 7, 13}) covers(words(kUnit), LogicalDisk::showAllKeywords(type, 8));
  covers(words(kEnclosure), {"vendor", "prodid", "prodrev", "fans", "slots", "pwrs", "temp"});
  covers(words(kElement), {"identify", "help"});
}

TEST_F(ReadsChangeNothing, OnTheExampleWorld) { walk(); }

// Elements in states whose status bits, sent back as control bits, would
// switch them or their neighbours: a fan running that was never asked on,
// one whose byte 0 has bit 7 set, a supply on that was never asked on, a
// failed supply that takes no writes, a failed sensor, a slot identifying,
// the enclosure counting down to a power cycle, a sounding alarm; events
// waiting and lost, a failed drive and a pulled one.
TEST_F(ReadsChangeNothing, OnOddStates) {
  EmuEnclosure& ses = world_.Controller(2)->enclosures[0];
  const struct {
    size_t index;
    int status[4];
  } odd[] = {
      {1, {1, 0, 0x0C, 0x03}},  {2, {1, 0, 0x02, 0}},     {13, {1, 0, 110, 3}},
      {14, {0x81, 0, 110, 3}},  {15, {1, 0, 0, 0}},       {16, {2, 0, 0, 0x40}},
      {17, {2, 0x40, 45, 0x0A}}, {18, {5, 0, 0, 0}},      {19, {3, 0, 0, 0x01}},
  };
  for (const auto& o : odd) {
    for (int b = 0; b < 4; ++b) ses.elements[o.index].status[b] = o.status[b];
  }
  ses.elements[16].ignores_writes = true;
  std::string err;
  ASSERT_TRUE(FailDrive(&world_, world_.Controller(0), 1, &err)) << err;
  ASSERT_TRUE(PullDrive(&world_, world_.Controller(2), 7, &err)) << err;
  world_.Controller(1)->events.overrun = true;
  walk();
}

}  // namespace
