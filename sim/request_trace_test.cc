// The request trace through the library on the example world: one line per
// driver request, with what it asked and how it ended.
#include "sim/request_trace.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "library/api/api_enclosures.h"
#include "library/api/object_id_codec.h"
#include "library/backend/r100/r100_command.h"
#include "library/backend/r300/param_access.h"
#include "library/os/driver_transport.h"
#include "sim/emulated_world_fixture.h"
#include "sim/example_world.h"

namespace {

// Each test sends requests through the library to the example world while the platform traces them
// to path_, then reads the file back with Lines().
class RequestTraceTest : public EmulatedWorldFixture {
 protected:
  void SetUp() override {
    world_ = MakeExampleWorld();
    Install();
    // Other runs of the suite may share the folder: one file per process.
    path_ = ::testing::TempDir() + "request_trace_test_" +
            std::to_string(getpid()) + ".txt";
    // The trace is opened for appending, so lines left by an earlier process with the same id
    // would be counted too.
    std::remove(path_.c_str());
    std::string err;
    ASSERT_TRUE(os_->TraceTo(path_, &err)) << err;
  }
  void TearDown() override {
    EmulatedWorldFixture::TearDown();
    std::remove(path_.c_str());
  }
  // Takes the emulated platform away to get the file complete, so it belongs after a test's last
  // request.
  std::vector<std::string> Lines() {
    os_.reset();  // closes the trace
    std::ifstream in(path_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  static KQ_ObjectId Controller(int host) {
    KQ_ObjectId id = KQ_ObjectId::Empty();
    make_controller_id(static_cast<uint32_t>(host), &id);
    return id;
  }
  std::string path_;
};

TEST_F(RequestTraceTest, OneLinePerRequest) {
  const KQ_ObjectId r300 = Controller(0);
  const KQ_ObjectId r100 = Controller(3);
  uint8_t value[4] = {};
  ASSERT_EQ(0, get_param(nullptr, r300.lo(), r300.hi(), value, sizeof value,
                         kTableSettings, 3, 1));
  // A parameter the firmware refuses still leaves its line, ending in firmware=0x10C.
  EXPECT_EQ(-1, get_param(nullptr, r300.lo(), r300.hi(), value, sizeof value,
                          kTableSettings, 99, 1));
  // One injected EBUSY (errno 16) makes the library send the request again, so this one call
  // leaves two lines, errno=16 and then ok.
  world_.faults.ebusy = 1;
  ASSERT_EQ(0, get_param(nullptr, r300.lo(), r300.hi(), value, sizeof value,
                         kTableSettings, 3, 1));
  ASSERT_EQ(0, driver_lock(nullptr, r300.lo(), r300.hi(), 0));
  // With another holder recorded, the driver refuses the unlock with a status of its own, 0x1001,
  // and no errno.
  world_.Controller(0)->lock.pid = -1;  // another process holds it now
  EXPECT_EQ(-1, driver_unlock(nullptr, r300.lo(), r300.hi()));
  ASSERT_EQ(0, r100_get_param(nullptr, r100.lo(), r100.hi(), 0x403, 3, 1,
                              value, 0));

  std::vector<std::string> lines = Lines();
  // 1 read, 1 refused read, 2 for the busy read, 1 lock, 1 unlock and 1 read on the R100 make 7
  // lines.
  ASSERT_EQ(7u, lines.size());
  const char* expected[] = {
      "host=0 control=0x108 opcode=0x52 table=0x403 param=3 length=9 ",
      "host=0 control=0x108 opcode=0x52 table=0x403 param=99 length=9 ",
      "host=0 control=0x108 opcode=0x52 table=0x403 param=3 length=9 ",
      "host=0 control=0x108 opcode=0x52 table=0x403 param=3 length=9 ",
      "host=0 control=0x106 length=12 ",
      "host=0 control=0x107 length=12 ",
      "host=3 control=0x1F opcode=0x52 table=0x403 param=3 length=5 ",
  };
  const char* results[] = {"ok", "firmware=0x10C", "errno=16", "ok",
                           "ok", "status=0x1001", "ok"};
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    // find() must return 0, which makes this a prefix check; the sum that follows is left to the
    // comparisons below.
    EXPECT_EQ(0u, lines[i].find(expected[i]));
    EXPECT_EQ(" result=" + std::string(results[i]),
              lines[i].substr(lines[i].find(" result=")));
  }
  // The same request sums the same; another parameter sums otherwise.
  auto sum = [&](size_t i) {
    // Four characters of sum= and eight hex digits make 12.
    return lines[i].substr(lines[i].find("sum="), 12);
  };
  EXPECT_EQ(sum(0), sum(2));
  EXPECT_NE(sum(0), sum(1));
}

// An enclosure pass-through names its SCSI command, and no other request
// has one: a read-only command's trace shows it sent no SEND DIAGNOSTIC
// (0x1D) or WRITE BUFFER (0x3B).
TEST_F(RequestTraceTest, EnclosurePassThroughNamesItsScsiCommand) {
  KQ_ShortIdList ses, safte;
  std::memset(&ses, 0, sizeof ses);
  std::memset(&safte, 0, sizeof safte);
  ASSERT_EQ(0, get_enclosure_list(Controller(2).lo(), Controller(2).hi(), &ses));
  ASSERT_EQ(0, get_enclosure_list(Controller(1).lo(), Controller(1).hi(), &safte));
  KQ_ObjectId fan = KQ_ObjectId::Empty(), alarm = KQ_ObjectId::Empty();
  // The two changes are needed for the write commands: identifying a fan on the SES enclosure
  // sends 0x1D, and enabling the alarm on the SAF-TE one sends 0x3B.
  ASSERT_EQ(0, make_fan_id(ses.ids[0].lo(), ses.ids[0].hi(), 0, &fan));
  ASSERT_EQ(0, set_fan_identify(fan.lo(), fan.hi(), 1));
  ASSERT_EQ(0, make_alarm_id(safte.ids[0].lo(), safte.ids[0].hi(), 0, &alarm));
  ASSERT_EQ(0, enable_alarm_sound(alarm.lo(), alarm.hi()));

  std::set<std::string> commands;
  for (const std::string& line : Lines()) {
    SCOPED_TRACE(line);
    const size_t at = line.find(" cdb=0x");
    EXPECT_EQ(line.find(" opcode=0x10 ") != std::string::npos, at != std::string::npos);
    // The text " cdb=" is five characters with its leading space, so at + 5 starts the value and
    // four characters give, say, 0x1D.
    if (at != std::string::npos) commands.insert(line.substr(at + 5, 4));
  }
  EXPECT_EQ((std::set<std::string>{"0x12", "0x1C", "0x1D", "0x3B", "0x3C"}), commands);
}

// Opening for appending creates a missing file but not a missing folder, so this path fails on any
// machine without that folder.
TEST(RequestTraceOpenTest, UnwritableFileIsOneLine) {
  RequestTrace trace;
  std::string err;
  EXPECT_FALSE(trace.Open("/nonexistent-kq-folder/trace.txt", &err));
  EXPECT_FALSE(trace.on());
  EXPECT_EQ(
      "kq_sim: /nonexistent-kq-folder/trace.txt: cannot write the request "
      "trace (No such file or directory)",
      err);
}

}  // namespace
