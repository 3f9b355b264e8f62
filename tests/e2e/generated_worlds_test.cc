// Every object of a generated world, of each size the benchmark measures,
// answers show and show all. Each run of kq_cli takes one command file over
// a few controllers, so a large world costs a few runs, not thousands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "sim/example_world.h"

namespace {

struct Slice {
  int controllers, drives, units;
  int first, last;  ///< the hosts walked in this run
};

void PrintTo(const Slice& s, std::ostream* out) {
  *out << s.controllers << "x" << s.drives << "x" << s.units << " hosts " << s.first << "-"
       << s.last;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// show and show all of every object of the hosts in the slice, and the
// host's own show in the first slice.
std::string Commands(const World& w, const Slice& s) {
  std::ostringstream out;
  if (s.first == 0) out << "show\n";
  for (const EmuController& c : w.controllers) {
    if (c.host < s.first || c.host > s.last) continue;
    const std::string path = "/c" + std::to_string(c.host);
    std::vector<std::string> objects = {path};
    for (const EmuUnit& u : c.units) objects.push_back(path + "/u" + std::to_string(u.number));
    for (int p = 0; p < c.port_count; ++p) objects.push_back(path + "/p" + std::to_string(p));
    if (c.bbu.present) objects.push_back(path + "/bbu");
    if (c.arch_id == 8)
      for (const EmuPhy& phy : c.phys) objects.push_back(path + "/phy" + std::to_string(phy.number));
    for (const std::string& o : objects) out << o << " show\n" << o << " show all\n";
  }
  return out.str();
}

class GeneratedWorldTest : public ::testing::TestWithParam<Slice> {};

TEST_P(GeneratedWorldTest, EveryObjectShows) {
  const Slice& s = GetParam();
  char tmpl[] = "/tmp/kq_generated_XXXXXX";
  ASSERT_NE(nullptr, mkdtemp(tmpl));
  const std::string dir = tmpl;
  const std::string state = dir + "/world.json";
  const std::string size = std::to_string(s.controllers) + " " + std::to_string(s.drives) + " " +
                           std::to_string(s.units);
  ASSERT_EQ(0, std::system((std::string(KQ_SIM_BINARY) + " --state " + state + " generate " +
                            size + " > /dev/null").c_str()));
  const World w = MakeLargeWorld(s.controllers, s.drives, s.units);
  {
    std::ofstream cmds(dir + "/cmds");
    cmds << Commands(w, s);
  }
  for (const char* v : {"KQ_CLI_STYLE", "KQ_CLI_INPUT_STYLE", "KQ_CLI_LOG", "KQ_SIM_TRACE"})
    unsetenv(v);
  setenv("KQ_SIM", state.c_str(), 1);
  const int status = std::system((std::string(KQ_CLI_BINARY) + " -f " + dir + "/cmds > " + dir +
                                  "/out 2> " + dir + "/err").c_str());
  const std::string out = ReadAll(dir + "/out");
  const std::string err = ReadAll(dir + "/err");
  // A command file stops at its first error: the last command echoed is
  // the one that failed.
  const size_t last = out.rfind("//kqhost> ");
  EXPECT_EQ(0, status) << (last == std::string::npos ? out : out.substr(last, 200)) << err;
  EXPECT_EQ("", err);
  std::system(("rm -rf " + dir).c_str());
}

// The benchmark's worlds, four controllers a run.
INSTANTIATE_TEST_SUITE_P(BenchmarkSizes, GeneratedWorldTest,
                         ::testing::Values(Slice{4, 128, 32, 0, 3}, Slice{8, 128, 32, 0, 3},
                                           Slice{8, 128, 32, 4, 7}, Slice{16, 128, 32, 0, 3},
                                           Slice{16, 128, 32, 4, 7}, Slice{16, 128, 32, 8, 11},
                                           Slice{16, 128, 32, 12, 15}));

}  // namespace
