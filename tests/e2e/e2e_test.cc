// Runs every case of tests/e2e/cases/*.txt against the built kq_cli on the
// emulator, each in a scratch folder with its own state file.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sim/sanitizer_test_support.h"
#include "tests/e2e/case_file.h"

extern char** environ;

namespace {

const char kCasesDir[] = KQ_SOURCE_DIR "/tests/e2e/cases";
const char kWorldsDir[] = KQ_SOURCE_DIR "/tests/e2e/worlds";

std::vector<E2eCase> LoadAllCases() {
  std::vector<E2eCase> cases;
  std::vector<std::string> files;
  if (DIR* dir = opendir(kCasesDir)) {
    while (struct dirent* e = readdir(dir)) {
      std::string name = e->d_name;
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0)
        files.push_back(name);
    }
    closedir(dir);
  }
  std::sort(files.begin(), files.end());
  for (const std::string& f : files) {
    std::string err;
    if (!ParseCaseFile(std::string(kCasesDir) + "/" + f, &cases, &err)) {
      // A broken case file must fail the suite, not vanish from it.
      E2eCase broken;
      broken.file = f.substr(0, f.size() - 4);
      broken.name = "malformed_case_file";
      broken.status = -1;
      broken.stderr_text = err;
      cases.push_back(broken);
    }
  }
  return cases;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// What a file holds, as "unchanged" compares it: its length and the bytes
// of its data, so that a large file that is mostly a hole is compared
// without reading the hole.
std::string Held(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) {
    if (fd >= 0) close(fd);
    return "none";
  }
  std::string held = std::to_string(st.st_size);
  for (off_t at = 0; at < st.st_size;) {
    const off_t data = lseek(fd, at, SEEK_DATA);
    if (data < 0) break;  // a hole to the end
    off_t hole = lseek(fd, data, SEEK_HOLE);
    if (hole < 0) hole = st.st_size;
    std::string bytes(static_cast<size_t>(hole - data), '\0');
    const ssize_t n = pread(fd, &bytes[0], bytes.size(), data);
    bytes.resize(n > 0 ? static_cast<size_t>(n) : 0);
    held += " " + std::to_string(data) + ":" + bytes;
    at = hole;
  }
  close(fd);
  return held;
}

// Makes the folders on the way to a file of the scratch folder.
void MakeFolders(const std::string& dir, const std::string& name) {
  for (size_t at = name.find('/'); at != std::string::npos; at = name.find('/', at + 1))
    mkdir((dir + "/" + name.substr(0, at)).c_str(), 0755);
}

void WriteAll(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::string Replace(std::string text, const std::string& from,
                    const std::string& to) {
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos;
       at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

// The log's lines begin with a ctime() date of 24 characters.
std::string MaskLogTimes(const std::string& log) {
  std::istringstream in(log);
  std::string line, out;
  while (std::getline(in, line)) {
    if (line.size() >= 24) line = "<time>" + line.substr(24);
    out += line + "\n";
  }
  return out;
}

// The diagnostic report's time stamp line reads the real clock.
std::string MaskTimeStamps(const std::string& out) {
  static const std::string kLabel = "### Time Stamp:       ";
  std::istringstream in(out);
  std::string line, masked;
  bool last_newline = !out.empty() && out.back() == '\n';
  while (std::getline(in, line)) {
    if (line.rfind(kLabel, 0) == 0) line = kLabel + "<time>";
    masked += line + "\n";
  }
  if (!last_newline && !masked.empty()) masked.pop_back();
  return masked;
}

struct RunResult {
  int status = -1;
  std::string out, err;
};

// Starts a program in the folder, no shell between: its standard input
// from `in` (closed here), its output and error in files of the folder;
// `tag` tells those from the files of a program still running.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args,
            const std::vector<std::string>& env, const std::string& dir, int in,
            const std::string& tag, long long address_space_kib = 0) {
  pid_t pid = fork();
  if (pid == 0) {
    if (address_space_kib > 0) {
      const rlimit most{static_cast<rlim_t>(address_space_kib) * 1024,
                        static_cast<rlim_t>(address_space_kib) * 1024};
      if (setrlimit(RLIMIT_AS, &most) != 0) _exit(127);
    }
    int out = open((dir + "/.stdout" + tag).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open((dir + "/.stderr" + tag).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0 || chdir(dir.c_str()) != 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  if (in >= 0) close(in);
  return pid;
}

// Runs a program with the given environment and stdin to its end.
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
              const std::vector<std::string>& env, const std::string& dir,
              const std::string& input, const std::string& tag = "",
              long long address_space_kib = 0) {
  const std::string in_path = dir + "/.stdin" + tag;
  WriteAll(in_path, input);
  const pid_t pid = Spawn(program, args, env, dir, open(in_path.c_str(), O_RDONLY | O_CLOEXEC),
                          tag, address_space_kib);
  RunResult r;
  int raw = 0;
  if (pid > 0 && waitpid(pid, &raw, 0) == pid)
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  r.out = ReadAll(dir + "/.stdout" + tag);
  r.err = ReadAll(dir + "/.stderr" + tag);
  return r;
}

// Starts a program whose standard input is a pipe, the end of which is
// *input.
pid_t StartProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::vector<std::string>& env, const std::string& dir, int* input,
                   long long address_space_kib) {
  int in[2];
  if (pipe2(in, O_CLOEXEC) != 0) return -1;
  *input = in[1];
  return Spawn(program, args, env, dir, in[0], "", address_space_kib);
}

// Whether kq_cli reads a command file, whose prompt echoes a line already
// read; the interactive prompt comes before its line.
bool ReadsCommandFile(const std::vector<std::string>& args) {
  return !args.empty() && args[0].rfind("-f", 0) == 0;
}

// What happens once kq_cli has printed its K-th prompt, before it is sent
// the next line.
struct Meanwhile {
  int prompt;
  std::function<void()> act;
};

// A run of kq_cli that other programs act on between its lines. Its
// standard input goes in parts: before the acts at prompt K, the lines
// that bring kq_cli there (the first K-1 at the interactive prompt; the
// first K with -f, whose prompt echoes a line already read).
RunResult RunSession(const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& env, const std::string& dir,
                     const std::string& input, std::vector<Meanwhile> acts,
                     long long address_space_kib) {
  std::stable_sort(acts.begin(), acts.end(),
                   [](const Meanwhile& a, const Meanwhile& b) { return a.prompt < b.prompt; });
  const bool command_file = ReadsCommandFile(args);
  signal(SIGPIPE, SIG_IGN);  // a program that ended reads nothing more
  int to_program = -1;
  const pid_t pid = StartProgram(program, args, env, dir, &to_program, address_space_kib);
  RunResult r;
  if (pid < 0) return r;
  size_t sent = 0;
  auto send_lines = [&](int lines) {
    size_t end = 0;
    for (int i = 0; i < lines && end < input.size(); ++i) {
      const size_t line_end = input.find('\n', end);
      end = line_end == std::string::npos ? input.size() : line_end + 1;
    }
    for (; sent < end;) {
      const ssize_t n = write(to_program, input.data() + sent, end - sent);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
  };
  int raw = 0;
  bool ended = false;
  for (const Meanwhile& m : acts) {
    send_lines(command_file ? m.prompt : m.prompt - 1);
    // A run that ended (a command file ends at its first error) has no
    // more lines to act between; a prompt that never comes fails the case.
    for (int waited = 0; !ended && CountPrompts(ReadAll(dir + "/.stdout")) < m.prompt; ++waited) {
      ended = waitpid(pid, &raw, WNOHANG) == pid;
      if (waited == 30000) {
        ADD_FAILURE() << "no prompt " << m.prompt << " within 30 s";
        kill(pid, SIGKILL);
        ended = waitpid(pid, &raw, 0) == pid;
      }
      usleep(1000);
    }
    if (ended) break;
    m.act();
  }
  send_lines(1 << 30);
  close(to_program);
  if (!ended && waitpid(pid, &raw, 0) != pid) raw = -1;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  r.out = ReadAll(dir + "/.stdout");
  r.err = ReadAll(dir + "/.stderr");
  return r;
}

// The environment of the run: this process's, less the variables that
// would change kq_cli's behaviour behind the case's back.
std::vector<std::string> BaseEnv(const std::string& state) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string v = *e;
    if (v.rfind("KQ_", 0) == 0) continue;
    env.push_back(v);
  }
  env.push_back("KQ_SIM=" + state);
  return env;
}

// A process that holds an flock on the file until it is killed; its pid.
pid_t HoldLock(const std::string& path) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    // Nothing of the caller's stays open here: a pipe end kept by the
    // holder would keep a session's input from ending.
    for (int fd = 3; fd < 1024; ++fd)
      if (fd != ready[1]) close(fd);
    // A lock the run holds fails the hold (within 10 s) instead of waiting.
    int fd = open(path.c_str(), O_RDWR | O_CREAT, 0644);
    for (int tries = 0; fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0; ++tries) {
      if (tries == 10000) _exit(127);
      usleep(1000);
    }
    if (fd < 0) _exit(127);
    if (write(ready[1], "x", 1) != 1) _exit(127);
    for (;;) pause();
  }
  close(ready[1]);
  char c;
  bool locked = pid > 0 && read(ready[0], &c, 1) == 1;
  close(ready[0]);
  if (!locked && pid > 0) waitpid(pid, nullptr, 0);
  return locked ? pid : -1;
}

class E2eTest : public ::testing::TestWithParam<E2eCase> {};

TEST_P(E2eTest, Run) {
  const E2eCase& c = GetParam();
  ASSERT_NE(-1, c.status) << c.stderr_text;
  SCOPED_TRACE(c.file + ".txt:" + std::to_string(c.line) + " " + c.name);
  if (c.address_space_kib > 0 && kSanitizedBuild)
    GTEST_SKIP() << "an address-space limit leaves no room for the sanitizer";

  char tmpl[] = "/tmp/kq_e2e_XXXXXX";
  ASSERT_NE(nullptr, mkdtemp(tmpl));
  std::string dir = tmpl;
  chmod(dir.c_str(), 0755);
  std::string state = dir + "/world.json";
  for (const std::string& f : c.folders) {
    MakeFolders(dir, f);
    ASSERT_EQ(0, mkdir((dir + "/" + f).c_str(), 0755)) << "folder " << f;
  }
  for (const std::string& f : c.fifos) {
    MakeFolders(dir, f);
    ASSERT_EQ(0, mkfifo((dir + "/" + f).c_str(), 0644)) << "fifo " << f;
  }
  for (const auto& l : c.links) {
    MakeFolders(dir, l.first);
    ASSERT_EQ(0, symlink(Replace(l.second, "$DIR", dir).c_str(), (dir + "/" + l.first).c_str()))
        << "link " << l.first;
  }
  if (!c.world.empty()) {
    std::string world = ReadAll(std::string(kWorldsDir) + "/" + c.world + ".json");
    ASSERT_FALSE(world.empty()) << "no world " << c.world;
    WriteAll(state, world);
  }
  for (const auto& f : c.files) {
    MakeFolders(dir, f.first);
    WriteAll(dir + "/" + f.first, Replace(f.second, "$DIR", dir));
  }

  std::vector<std::string> env = BaseEnv(state);
  for (const std::string& line : c.setup) {
    RunResult r = RunProgram(KQ_SIM_BINARY, SplitArgs(Replace(line, "$DIR", dir)), env, dir, "");
    ASSERT_EQ(0, r.status) << "kq_sim " << line << "\n" << r.out << r.err;
  }
  for (const auto& a : c.appends) {
    std::ofstream out(dir + "/" + a.name, std::ios::binary | std::ios::app);
    ASSERT_TRUE(out << a.Bytes()) << "append " << a.name;
  }
  for (const auto& z : c.sizes) {
    const int fd = open((dir + "/" + z.first).c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_TRUE(fd >= 0 && ftruncate(fd, static_cast<off_t>(z.second)) == 0) << "size " << z.first;
    close(fd);
  }
  for (const auto& m : c.modes) {
    const std::string path = dir + "/" + m.name;
    ASSERT_EQ(0, chmod(path.c_str(), m.mode)) << "mode " << m.name;
    if (m.uid >= 0) {
      ASSERT_EQ(0, chown(path.c_str(), static_cast<uid_t>(m.uid), static_cast<gid_t>(m.gid)))
          << "owner " << m.name;
    }
  }
  const std::vector<std::string> sim_env = env;  // kq_sim's, as for the setup
  for (const auto& e : c.env) env.push_back(e.first + "=" + e.second);
  const std::string trace = dir + "/trace.txt";
  const bool counted = c.requests || c.distinct_requests;
  if (counted) env.push_back("KQ_SIM_TRACE=" + trace);
  std::vector<std::string> args;
  for (const std::string& a : c.args) args.push_back(Replace(a, "$DIR", dir));

  std::vector<std::string> before;
  for (const std::string& f : c.unchanged) before.push_back(Held(dir + "/" + f));
  pid_t holder = -1;
  if (!c.hold.empty() && c.hold_prompt == 0) {
    holder = HoldLock(dir + "/" + c.hold);
    ASSERT_GT(holder, 0) << "cannot hold " << c.hold;
  }
  // Between kq_cli's lines: the hold of one line ends (once the prompt
  // after the held line shows that it ran), files are removed, kq_sim
  // runs, the hold of the next line begins.
  std::vector<Meanwhile> acts;
  pid_t held_pid = -1;
  if (c.hold_prompt > 0) {
    acts.push_back({c.hold_prompt + (ReadsCommandFile(c.args) ? 2 : 1), [&] {
                      if (holder > 0) {
                        kill(holder, SIGKILL);
                        waitpid(holder, nullptr, 0);
                      }
                      holder = -1;
                    }});
  }
  for (const auto& m : c.removals) {
    acts.push_back({m.first, [&, names = m.second] {
                      for (const std::string& name : names)
                        EXPECT_EQ(0, unlink((dir + "/" + name).c_str())) << "remove " << name;
                    }});
  }
  for (const auto& m : c.meanwhile) {
    acts.push_back({m.first, [&, lines = m.second] {
                      for (const std::string& line : lines) {
                        const auto words = SplitArgs(Replace(line, "$DIR", dir));
                        RunResult s =
                            RunProgram(KQ_SIM_BINARY, words, sim_env, dir, "", ".meanwhile");
                        EXPECT_EQ(0, s.status) << "kq_sim " << line << "\n" << s.out << s.err;
                      }
                    }});
  }
  if (c.hold_prompt > 0) {
    acts.push_back({c.hold_prompt, [&] {
                      holder = held_pid = HoldLock(dir + "/" + c.hold);
                      EXPECT_GT(holder, 0) << "cannot hold " << c.hold;
                    }});
  }
  const std::string program = c.program == "kq_sim" ? KQ_SIM_BINARY : KQ_CLI_BINARY;
  const std::string input = Replace(c.stdin_text, "$DIR", dir);
  RunResult r = acts.empty() ? RunProgram(program, args, env, dir, input, "", c.address_space_kib)
                             : RunSession(program, args, env, dir, input, acts,
                                          c.address_space_kib);
  const pid_t shown = c.hold_prompt > 0 ? held_pid : holder;
  if (holder > 0) {
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
  }
  if (shown > 0) r.err = Replace(Replace(r.err, dir, "$DIR"), std::to_string(shown), "$HOLDER");
  EXPECT_EQ(c.stdout_text, MaskTimeStamps(Replace(r.out, dir, "$DIR"))) << "standard output";
  EXPECT_EQ(c.stderr_text, Replace(r.err, dir, "$DIR")) << "standard error";
  for (size_t i = 0; i < c.unchanged.size(); ++i)
    EXPECT_TRUE(before[i] == Held(dir + "/" + c.unchanged[i]))
        << c.unchanged[i] << " changed";
  EXPECT_EQ(c.status, r.status) << "exit status";
  for (const auto& m : c.modes) {
    struct stat st;
    ASSERT_EQ(0, stat((dir + "/" + m.name).c_str(), &st)) << "no " << m.name;
    EXPECT_EQ(m.mode, st.st_mode & 07777) << "mode of " << m.name;
    if (m.uid >= 0) {
      EXPECT_EQ(m.uid, static_cast<long>(st.st_uid)) << "owner of " << m.name;
      EXPECT_EQ(m.gid, static_cast<long>(st.st_gid)) << "group of " << m.name;
    }
  }
  for (const std::string& f : c.gone) {
    struct stat st;
    EXPECT_NE(0, lstat((dir + "/" + f).c_str(), &st)) << f << " is still there";
  }
  if (c.log) {
    EXPECT_EQ(*c.log, MaskLogTimes(ReadAll(dir + "/log/kq_mgmt.log"))) << "log";
  }
  if (counted) {
    std::istringstream lines(ReadAll(trace));
    std::set<std::string> distinct;
    int total = 0;
    for (std::string line; std::getline(lines, line); ++total) {
      distinct.insert(line.substr(0, line.find(" result=")));
    }
    if (c.requests) {
      EXPECT_EQ(*c.requests, total) << "driver requests";
    }
    if (c.distinct_requests) {
      EXPECT_EQ(*c.distinct_requests, static_cast<int>(distinct.size()))
          << "distinct driver requests";
    }
  }
  if (!c.state.empty()) {
    nlohmann::json world =
        nlohmann::json::parse(ReadAll(dir + "/" + c.state_file), nullptr, false);
    ASSERT_FALSE(world.is_discarded()) << "state file is not JSON";
    for (const auto& check : c.state) {
      nlohmann::json::json_pointer ptr(check.first);
      ASSERT_TRUE(world.contains(ptr)) << "no " << check.first;
      EXPECT_EQ(nlohmann::json::parse(check.second), world.at(ptr)) << check.first;
    }
  }
  if (!c.then_args.empty()) {
    std::vector<std::string> again;
    for (const std::string& a : c.then_args) again.push_back(Replace(a, "$DIR", dir));
    RunResult second = RunProgram(KQ_CLI_BINARY, again, env, dir, "");
    EXPECT_EQ(c.then_stdout, Replace(second.out, dir, "$DIR")) << "standard output of the second run";
    EXPECT_EQ("", second.err) << "standard error of the second run";
  }
  if (!HasFailure()) {
    std::string cmd = "rm -rf '" + dir + "'";
    if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot remove " << dir;
  }
}

std::string CaseName(const ::testing::TestParamInfo<E2eCase>& info) {
  std::string name = info.param.file + "__" + info.param.name;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, E2eTest, ::testing::ValuesIn(LoadAllCases()),
                         CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(E2eTest);

}  // namespace
