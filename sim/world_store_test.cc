#include "sim/world_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "sim/example_world.h"
#include "sim/test_requests.h"

namespace {



std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

ino_t Inode(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class WorldStoreTest : public ::testing::Test {
 protected:
  WorldStoreTest() : dir_(test_requests::TempDir()), state_(dir_ + "/world.json") {}
  ~WorldStoreTest() override { test_requests::Run({"/bin/rm", "-rf", dir_}); }

  int Sim(const std::vector<std::string>& args, std::string* err = nullptr) {
    std::vector<std::string> argv = {KQ_SIM_BINARY, "--state", state_};
    argv.insert(argv.end(), args.begin(), args.end());
    return test_requests::Run(argv, err);
  }

  std::string dir_;
  std::string state_;
};

// Given no state file, loading should write the example world there.
TEST_F(WorldStoreTest, MissingFileGetsTheExample) {
  WorldStore store(state_);
  std::string err;
  ASSERT_TRUE(store.Load(&err)) << err;
  EXPECT_EQ(4u, store.world().controllers.size());
  EXPECT_NE(std::string::npos, ReadAll(state_).find("\"hostname\": \"kqhost\""));
  EXPECT_EQ(dir_ + "/log/kq_mgmt.log", store.LogPath());
}

// Given a damaged or unreadable state file, kq_sim should fail with one
// line naming the file and leave the file as it was.
TEST_F(WorldStoreTest, DamagedFileIsReportedAndKept) {
  for (const char* text : {"{\"controllers\": [", "{\"controllers\": [{\"host\": \"x\"}]}", "[1]"}) {
    { std::ofstream(state_) << text; }
    std::string err;
    EXPECT_EQ(1, Sim({"show"}, &err)) << text;
    EXPECT_NE(std::string::npos, err.find(state_)) << err;
    EXPECT_EQ(1, std::count(err.begin(), err.end(), '\n')) << err;
    EXPECT_EQ(text, ReadAll(state_));
  }
  ::mkdir(state_.c_str(), 0755);
  std::string err;
  EXPECT_EQ(1, Sim({"show"}, &err));
  EXPECT_NE(std::string::npos, err.find(state_)) << err;
}

// Given a world, reads should not write it; changes should replace it.
TEST_F(WorldStoreTest, SavesOnlyWhenChanged) {
  ASSERT_EQ(0, Sim({"reset"}));
  ino_t before = Inode(state_);
  ASSERT_EQ(0, Sim({"get", "/controllers/0/host"}));
  ASSERT_EQ(0, Sim({"set", "/controllers/0/host", "0"}));
  EXPECT_EQ(before, Inode(state_));
  ASSERT_EQ(0, Sim({"set", "/system/hostname", "other"}));
  EXPECT_NE(before, Inode(state_));
  EXPECT_NE(std::string::npos, ReadAll(state_).find("\"hostname\": \"other\""));
}

// Whatever part of the world changes, in-process, the store writes it;
// a world left alone is not written.
TEST_F(WorldStoreTest, AnyChangeIsSaved) {
  struct Change {
    const char* name;
    void (*apply)(World*);
  };
  const Change changes[] = {
      {"nothing", [](World*) {}},
      {"a drive field", [](World* w) { w->controllers[1].drives[3].temperature += 1; }},
      {"a unit tree node", [](World* w) {
         w->controllers[1].units[0].tree.children[0].status ^= 1;
       }},
      {"a fixed-size list entry", [](World* w) { w->controllers[0].units[0].durasafe[1] += 1; }},
      {"a parameter of the store", [](World* w) { w->controllers[2].params["0x0403/99"] = {1}; }},
      {"a device node", [](World* w) { w->system.nodes["/dev/kqa9"].mode = 0600; }},
      {"an event more", [](World* w) { w->controllers[0].events.events.emplace_back(); }},
      {"an enclosure element", [](World* w) {
         w->controllers[1].enclosures[0].elements[0].status[2] += 1;
       }},
      {"a fault", [](World* w) { w->faults.ebusy = 2; }},
      {"the clock", [](World* w) { w->clock += 1; }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(0, Sim({"reset"}));
    const ino_t before = Inode(state_);
    WorldStore store(state_);
    std::string err;
    ASSERT_TRUE(store.Load(&err)) << err;
    c.apply(&store.world());
    ASSERT_TRUE(store.SaveIfChanged(&err)) << err;
    EXPECT_EQ(c.apply == changes[0].apply, before == Inode(state_));
    store.Unlock();
  }
}

// Given the emulator's saves, a change is written when it is kept; one that
// cannot be saved leaves the file whole and the world as the file holds it.
TEST_F(WorldStoreTest, KeepSavesAChangeOrUndoesIt) {
  ASSERT_EQ(0, Sim({"reset"}));
  ASSERT_EQ(0, Sim({"fault", "save-errno", "28"}));  // kq_sim's own save obeys no fault
  const std::string with_fault = ReadAll(state_);
  WorldStore store(state_);
  store.ObeySaveFault();
  std::string err;
  ASSERT_TRUE(store.Load(&err)) << err;
  EXPECT_EQ(0, store.Keep());  // nothing changed, nothing written

  store.world().clock += 5;
  EXPECT_EQ(28, store.Keep());
  EXPECT_EQ(with_fault, ReadAll(state_));
  EXPECT_EQ(MakeExampleWorld().clock, store.world().clock);  // read back from the file
  EXPECT_FALSE(store.Changed());
  ASSERT_TRUE(store.SaveIfChanged(&err)) << err;
  EXPECT_EQ(with_fault, ReadAll(state_));

  store.world().faults.save_errno = 0;
  store.world().clock += 5;
  EXPECT_EQ(0, store.Keep());
  EXPECT_FALSE(store.Changed());
  EXPECT_NE(std::string::npos, ReadAll(state_).find("\"save_errno\": 0"));
}

// Given a fault on one save only, that save fails and the process's saves
// before and after it succeed; a save of what is pending fails without
// reading the world back.
TEST_F(WorldStoreTest, SaveFaultAfterKSavesFailsOneSave) {
  ASSERT_EQ(0, Sim({"reset"}));
  ASSERT_EQ(0, Sim({"fault", "save-errno", "28", "after", "1"}));
  for (int process = 0; process < 2; ++process) {  // each counts its own saves
    WorldStore store(state_);
    store.ObeySaveFault();
    std::string err;
    ASSERT_TRUE(store.Load(&err)) << err;
    const long clock = store.world().clock;
    store.world().clock += 1;
    EXPECT_EQ(0, store.Keep());
    store.world().clock += 1;
    EXPECT_EQ(28, store.Keep());
    EXPECT_EQ(clock + 1, store.world().clock);  // read back
    store.world().clock += 1;
    EXPECT_EQ(0, store.Keep());
  }
  ASSERT_EQ(0, Sim({"fault", "save-errno", "28"}));
  const std::string before = ReadAll(state_);
  WorldStore store(state_);
  store.ObeySaveFault();
  std::string err;
  ASSERT_TRUE(store.Load(&err)) << err;
  store.world().clock += 1;
  EXPECT_EQ(28, store.KeepPending());
  EXPECT_TRUE(store.Changed());  // still there for the next save
  EXPECT_EQ(before, ReadAll(state_));
}

// Given the lock released between command lines, the next line reads the
// world again only when the file's bytes changed, even when an edit in
// place keeps the file's size, inode and time stamp.
TEST_F(WorldStoreTest, RetakeReadsTheWorldAgainOnlyWhenTheFileChanged) {
  ASSERT_EQ(0, Sim({"reset"}));
  WorldStore store(state_);
  std::string err;
  ASSERT_TRUE(store.Load(&err)) << err;
  store.world().clock += 1;
  ASSERT_TRUE(store.Release(&err)) << err;
  EXPECT_FALSE(store.held());
  EXPECT_EQ(MakeExampleWorld().clock + 1, nlohmann::json::parse(ReadAll(state_))["clock"]);

  store.world().clock += 1;  // a change the file does not hold yet
  ASSERT_TRUE(store.Retake(&err)) << err;
  EXPECT_EQ(MakeExampleWorld().clock + 2, store.world().clock);  // not read again
  ASSERT_TRUE(store.Release(&err)) << err;

  ASSERT_EQ(0, Sim({"set", "/clock", "7"}));
  ASSERT_TRUE(store.Retake(&err)) << err;
  EXPECT_EQ(7, store.world().clock);
  ASSERT_TRUE(store.Release(&err)) << err;

  struct stat st;
  ASSERT_EQ(0, ::stat(state_.c_str(), &st));
  std::string text = ReadAll(state_);
  const size_t at = text.find("\"kqhost\"");
  ASSERT_NE(std::string::npos, at);
  text[at + 6] = 'x';
  { std::ofstream(state_, std::ios::binary | std::ios::in) << text; }
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  ASSERT_EQ(0, ::utimensat(AT_FDCWD, state_.c_str(), times, 0));
  ASSERT_EQ(st.st_ino, Inode(state_));
  ASSERT_TRUE(store.Retake(&err)) << err;
  EXPECT_EQ("kqhosx", store.world().system.hostname);
}

// Given the world held by another process or a file damaged between two
// lines, taking it fails with one line and holds nothing; nothing of a
// failed read is written, and the next line works once the file is whole.
TEST_F(WorldStoreTest, RetakeFailsWithoutHoldingOrWriting) {
  ASSERT_EQ(0, Sim({"reset"}));
  ::setenv("KQ_SIM_LOCK_WAIT", "0", 1);
  WorldStore store(state_);
  std::string err;
  ASSERT_TRUE(store.Load(&err)) << err;
  ASSERT_TRUE(store.Release(&err)) << err;
  {
    WorldStore other(state_);
    ASSERT_TRUE(other.Load(&err)) << err;
    EXPECT_FALSE(store.Retake(&err));
    EXPECT_NE(std::string::npos, err.find("the state file is in use by")) << err;
    EXPECT_FALSE(store.held());
  }
  ::unsetenv("KQ_SIM_LOCK_WAIT");
  const std::string whole = ReadAll(state_);
  { std::ofstream(state_) << "{\"clock\": \"late\"}"; }
  EXPECT_FALSE(store.Retake(&err));
  EXPECT_EQ(0u, err.find("kq_sim: " + state_ + ": ")) << err;
  EXPECT_FALSE(store.held());
  EXPECT_EQ(EIO, store.Keep());
  { std::ofstream(state_) << whole; }
  ASSERT_TRUE(store.Retake(&err)) << err;
  EXPECT_EQ(MakeExampleWorld().clock, store.world().clock);
  EXPECT_EQ(0, store.Keep());
  // A file grown past any world is refused by its size, not read through.
  ASSERT_TRUE(store.Release(&err)) << err;
  ASSERT_EQ(0, ::truncate(state_.c_str(), off_t{1} << 40));
  EXPECT_FALSE(store.Retake(&err));
  EXPECT_NE(std::string::npos, err.find("too large")) << err;
  EXPECT_FALSE(store.held());
}

// Given a change made under this process's driver lock, the lock is saved
// as free (it ends with the process), and giving it back needs no save.
TEST_F(WorldStoreTest, OwnDriverLockIsSavedAsFree) {
  ASSERT_EQ(0, Sim({"reset"}));
  WorldStore store(state_);
  std::string err;
  ASSERT_TRUE(store.Load(&err)) << err;
  EmuLock& lock = store.world().controllers[0].lock;
  lock.pid = static_cast<long>(::getpid());
  store.world().clock += 1;
  EXPECT_EQ(0, store.Keep());
  EXPECT_EQ(static_cast<long>(::getpid()), store.world().controllers[0].lock.pid);
  const ino_t kept = Inode(state_);
  EXPECT_EQ(0, nlohmann::json::parse(ReadAll(state_))["controllers"][0]["lock"]["pid"]);
  store.world().controllers[0].lock = EmuLock();
  ASSERT_TRUE(store.SaveIfChanged(&err)) << err;
  EXPECT_EQ(kept, Inode(state_));
}

// Given a change whose file has vanished with its folder, the change is
// not kept, and nothing later is written either.
TEST_F(WorldStoreTest, KeepAfterTheFolderVanished) {
  ASSERT_EQ(0, Sim({"reset"}));
  WorldStore store(state_);
  std::string err;
  ASSERT_TRUE(store.Load(&err)) << err;
  ASSERT_EQ(0, test_requests::Run({"/bin/rm", "-rf", dir_}));
  store.world().clock += 1;
  EXPECT_EQ(ENOENT, store.Keep());
  store.world().clock += 1;
  EXPECT_EQ(ENOENT, store.Keep());
  EXPECT_TRUE(store.SaveIfChanged(&err));
  struct stat st;
  EXPECT_NE(0, ::stat(dir_.c_str(), &st));
}

// Given a text the state file cannot hold, the save fails in one line, the
// file keeps its bytes and no temporary file is left.
TEST_F(WorldStoreTest, TextTheFileCannotHoldIsNotSaved) {
  ASSERT_EQ(0, Sim({"reset"}));
  const std::string before = ReadAll(state_);
  WorldStore store(state_);
  std::string err;
  ASSERT_TRUE(store.Load(&err)) << err;
  store.world().controllers[0].units[0].name = "ab\xFF";
  EXPECT_FALSE(store.Save(&err));
  EXPECT_EQ(0u, err.find("kq_sim: " + state_ + ": cannot save the state file (")) << err;
  EXPECT_EQ(std::string::npos, err.find('\n'));
  EXPECT_EQ(EILSEQ, store.Keep());
  EXPECT_EQ(before, ReadAll(state_));
  EXPECT_NE("ab\xFF", store.world().controllers[0].units[0].name);
  EXPECT_EQ(0, test_requests::Run({"/bin/sh", "-c", "! ls " + state_ + ".tmp.* 2>/dev/null"}));
}

// Given a text that is not UTF-8, neither program writes it: kq_sim names
// the field, kq_cli's request fails; the file keeps its bytes.
TEST_F(WorldStoreTest, TextThatIsNotUtf8IsRefusedByBothPrograms) {
  ASSERT_EQ(0, Sim({"reset"}));
  ASSERT_EQ(0, Sim({"set", "/controllers/0/events/events", "[]"}));
  ::setenv("KQ_SIM", state_.c_str(), 1);
  std::string err;
  ASSERT_EQ(0, test_requests::Run({KQ_CLI_BINARY, "show"}, &err)) << err;  // the nodes
  const std::string before = ReadAll(state_);
  EXPECT_EQ(1, Sim({"post-event", "0", "8", "1", "ab\xFF"}, &err));
  EXPECT_EQ("kq_sim post-event: /controllers/0/events/events/0/text: must be UTF-8 text\n", err);
  EXPECT_EQ(1, test_requests::Run({KQ_CLI_BINARY, "/c0/u0", "set", "name=ab\xFF"}, &err));
  ::unsetenv("KQ_SIM");
  EXPECT_EQ("\n(0x09:0x0054): Invalid or incomplete multibyte or wide character\n\n", err);
  EXPECT_EQ(before, ReadAll(state_));
}

// Given many processes changing one world at once, no change is lost.
TEST_F(WorldStoreTest, ConcurrentChangesAreAllKept) {
  ASSERT_EQ(0, Sim({"reset"}));
  // Eight runs take turns; on a loaded machine that may outlast the default wait.
  ::setenv("KQ_SIM_LOCK_WAIT", "120", 1);
  std::vector<pid_t> children;
  const int kRuns = 8;
  for (int i = 0; i < kRuns; ++i) {
    pid_t pid = fork();
    if (pid == 0) {
      std::string code = std::to_string(100 + i);
      execl(KQ_SIM_BINARY, KQ_SIM_BINARY, "--state", state_.c_str(), "post-event", "0",
            code.c_str(), "1", "run", static_cast<char*>(nullptr));
      _exit(127);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  WorldStore store(state_);
  std::string err;
  ASSERT_TRUE(store.Load(&err)) << err;
  const auto& events = store.world().controllers[0].events.events;
  ASSERT_EQ(static_cast<size_t>(kRuns), events.size());
  std::set<int> codes;
  for (const auto& e : events) codes.insert(e.code);
  EXPECT_EQ(static_cast<size_t>(kRuns), codes.size());
  EXPECT_EQ(static_cast<uint32_t>(kRuns) + 1, store.world().controllers[0].events.next_sequence);
  ::unsetenv("KQ_SIM_LOCK_WAIT");
}

// Given kq_sim holding the driver lock for another process, the world
// says so; a set lock with a time-out gets an expiry.
TEST_F(WorldStoreTest, LockVerbHoldsForAnotherProcess) {
  ASSERT_EQ(0, Sim({"lock", "1"}));
  ASSERT_EQ(0, Sim({"lock", "2", "5000"}));
  WorldStore store(state_);
  std::string err;
  ASSERT_TRUE(store.Load(&err)) << err;
  EmuLock held = store.world().Controller(1)->lock;
  EXPECT_TRUE(held.HeldAt(EmuLock::NowMs()));
  EXPECT_NE(0, store.world().Controller(2)->lock.expires_ms);
  EXPECT_FALSE(store.world().Controller(0)->lock.HeldAt(EmuLock::NowMs()));
}

// Given a verb with a bad target, kq_sim fails and changes nothing.
TEST_F(WorldStoreTest, VerbErrors) {
  ASSERT_EQ(0, Sim({"reset"}));
  std::string before = ReadAll(state_);
  std::string err;
  EXPECT_EQ(1, Sim({"pull-drive", "9", "0"}, &err));
  EXPECT_EQ(1, Sim({"advance", "0", "0", "50"}, &err));
  EXPECT_EQ(1, Sim({"set", "/controllers/0/host", "\"zero\""}, &err));
  EXPECT_EQ(2, Sim({"no-such-verb"}, &err));
  EXPECT_EQ(before, ReadAll(state_));
}

}  // namespace

namespace {

// Given a state file in a folder that does not exist, the error names it.
TEST(WorldStoreErrorTest, UnusableFolderIsNamed) {
  WorldStore store("/nonexistent-kq-folder/world.json");
  std::string err;
  EXPECT_FALSE(store.Load(&err));
  EXPECT_NE(std::string::npos, err.find("/nonexistent-kq-folder/world.json:")) << err;
}

}  // namespace
