// What reading a state file within the bound costs the programs, measured
// by each run's peak memory (getrusage), not by its time: the largest world
// the rules allow, read straight and by the document reader, and files that
// fill the bound with what no world can hold.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sim/largest_world_test_support.h"
#include "sim/sanitizer_test_support.h"
#include "sim/state_file.h"
#include "sim/world_writer.h"

namespace {


struct Cost {
  int status = -1;
  std::string err;
  long peak_kib = 0;
  double seconds = 0;
};

// One run of a program on a copy of `file`, its output sent away.
Cost RunOn(const std::string& program, const std::vector<std::string>& args,
         const std::string& dir, const std::string& file) {
  const std::string state = dir + "/world.json";
  {
    std::ifstream in(file, std::ios::binary);
    std::ofstream out(state, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
  }
  const std::string err_path = dir + "/err.txt";
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(null, 0);
    dup2(null, 1);
    dup2(err, 2);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::string env = "KQ_SIM=" + state;
    char* envp[] = {const_cast<char*>(env.c_str()), nullptr};
    execve(program.c_str(), argv.data(), envp);
    _exit(127);
  }
  Cost c;
  int raw = 0;
  struct rusage usage {};
  if (pid > 0 && wait4(pid, &raw, 0, &usage) == pid) {
    c.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    c.peak_kib = usage.ru_maxrss;
  }
  c.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::ifstream in(err_path);
  std::ostringstream text;
  text << in.rdbuf();
  c.err = text.str();
  return c;
}

struct Program {
  const char* name;
  std::string binary;
  std::vector<std::string> args;
};

// A file of a list of `n` copies of `entry` between `head` and `tail`.
void WriteList(const std::string& path, const std::string& head, const std::string& entry,
               size_t n, const std::string& tail) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << head;
  for (size_t i = 0; i < n; ++i) out << (i > 0 ? ", " : "") << entry;
  out << tail;
}

class StateFileCostTest : public ::testing::Test {
 protected:
  StateFileCostTest() {
    char dir[] = "/tmp/kq_state_cost_XXXXXX";
    dir_ = mkdtemp(dir) ? dir : "";
  }
  ~StateFileCostTest() override {
    for (const char* name : {"world.json", "world.json.lock", "err.txt"})
      ::unlink((dir_ + "/" + name).c_str());
    for (const std::string& f : files_) ::unlink(f.c_str());
    ::rmdir((dir_ + "/log").c_str());
    ::rmdir(dir_.c_str());
  }
  std::string File(const std::string& name) {
    files_.push_back(dir_ + "/" + name);
    return files_.back();
  }

  std::string dir_;
  std::vector<std::string> files_;
};

// Given the largest world the rules allow and files within the bound that
// are refused at a list's limit, or fill it with what a world cannot hold,
// every program should load or refuse each without an abort; one refused
// at a list's limit should cost at most 64 MB, also when it is as large as
// the bound, and none more than the largest world read by the document
// reader.
TEST_F(StateFileCostTest, NoFileWithinTheBoundCostsMoreThanTheLargestWorld) {
  if (kSanitizedBuild) GTEST_SKIP() << "the sanitizers' memory is not the product's";
  const std::string largest = File("largest.json");
  // Made by a process of its own: a program run later starts with the
  // peak memory of the process it was forked from.
  const pid_t maker = fork();
  if (maker == 0) {
    std::ofstream out(largest, std::ios::binary);
    WriteWorld(out, largest_world::LargestWorld());
    out << '\n';
    out.close();
    _exit(out ? 0 : 1);
  }
  int made = -1;
  ASSERT_EQ(maker, waitpid(maker, &made, 0));
  ASSERT_TRUE(WIFEXITED(made) && WEXITSTATUS(made) == 0);
  // A member given twice leaves the file to the document reader.
  const std::string twice = File("twice.json");
  {
    std::ifstream in(largest, std::ios::binary);
    std::ofstream out(twice, std::ios::binary);
    in.get();
    out << "{\"clock\": 1," << in.rdbuf();
  }
  const size_t n = 15000000;  // 60 MB of empty entries
  struct Hostile {
    const char* what;
    std::string path;
    bool at_a_limit;
  };
  std::vector<Hostile> hostile = {
      {"faults of empty entries", File("faults.json"), true},
      {"SCSI devices of empty entries", File("scsi.json"), true},
      {"notices of short texts", File("notices.json"), true},
      {"an enclosure's empty elements", File("elements.json"), true},
      {"a unit's tree of empty nodes", File("tree.json"), true},
      {"empty faults, a member given twice", File("twice_faults.json"), true},
      {"an unknown member of wide values", File("unknown.json"), false},
      {"a text as long as the bound", File("text.json"), false},
      {"faults of empty entries, as long as the bound", File("bound.json"), true},
  };
  WriteList(hostile[0].path, "{\"faults\": {\"driver_status\": [", "{}", n, "]}}");
  WriteList(hostile[1].path, "{\"system\": {\"scsi_devices\": [", "{}", n, "]}}");
  WriteList(hostile[2].path, "{\"system\": {\"os_notifications\": [", "\"n\"", n - n / 5, "]}}");
  WriteList(hostile[3].path, "{\"controllers\": [{\"enclosures\": [{\"elements\": [", "{}", n,
            "]}]}]}");
  WriteList(hostile[4].path, "{\"controllers\": [{\"units\": [{\"tree\": {\"children\": [",
            "{\"children\": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}]}", n / 15, "]}}]}]}");
  WriteList(hostile[5].path, "{\"clock\": 1, \"clock\": 2, \"faults\": {\"driver_status\": [",
            "{}", n, "]}}");
  WriteList(hostile[6].path, "{\"clock\": 1, \"clock\": 2, \"junk\": [", "[1, {\"a\": \"b\"}]",
            n / 5, "]}");
  WriteList(hostile[7].path, "{\"system\": {\"hostname\": \"",
            std::string(static_cast<size_t>(kMostStateFileBytes) - 100, 'h'), 1, "\"}}");
  WriteList(hostile[8].path, "{\"faults\": {\"driver_status\": [", "{}",
            (static_cast<size_t>(kMostStateFileBytes) - 30) / 4, "]}}");

  const std::vector<Program> programs = {
      {"kq_sim show", KQ_SIM_BINARY, {"show"}},
      {"kq_sim get", KQ_SIM_BINARY, {"get", "/clock"}},
      {"kq_sim set", KQ_SIM_BINARY, {"set", "/clock", "5"}},
      {"kq_cli show", KQ_CLI_BINARY, {"show"}},
  };
  std::printf("%-42s %-12s %6s %8s %8s\n", "file", "program", "status", "seconds", "peak MiB");
  for (const Program& p : programs) {
    SCOPED_TRACE(p.name);
    const Cost straight = RunOn(p.binary, p.args, dir_, largest);
    const Cost by_document = RunOn(p.binary, p.args, dir_, twice);
    EXPECT_EQ(0, straight.status) << straight.err;
    EXPECT_EQ(0, by_document.status) << by_document.err;
    std::printf("%-42s %-12s %6d %8.2f %8.1f\n", "the largest world", p.name, straight.status,
                straight.seconds, straight.peak_kib / 1024.0);
    std::printf("%-42s %-12s %6d %8.2f %8.1f\n", "the largest world, by the document reader",
                p.name, by_document.status, by_document.seconds, by_document.peak_kib / 1024.0);
    for (const Hostile& h : hostile) {
      SCOPED_TRACE(h.what);
      const Cost c = RunOn(p.binary, p.args, dir_, h.path);
      std::printf("%-42s %-12s %6d %8.2f %8.1f\n", h.what, p.name, c.status, c.seconds,
                  c.peak_kib / 1024.0);
      EXPECT_TRUE(c.status == 0 || c.status == 1) << c.err;
      EXPECT_EQ(std::string::npos, c.err.find("terminate")) << c.err;
      EXPECT_LE(c.peak_kib, by_document.peak_kib);
      if (h.at_a_limit) {
        EXPECT_EQ(1, c.status);
        EXPECT_NE(std::string::npos, c.err.find("must have at most")) << c.err;
        EXPECT_LE(c.peak_kib * 1024, 64000000);  // 64 MB, whatever the file's size
      }
    }
  }
}

}  // namespace
