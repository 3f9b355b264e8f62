// Saving the event capture: the file holds every segment whole, in order,
// and a save with nothing captured leaves an earlier file alone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "controllers/controller.h"
#include "controllers/controller_mgr.h"
#include "core/kq_exception.h"
#include "sim/emulated_world_fixture.h"
#include "sim/example_world.h"
#include "sim/world_actions.h"

namespace {

class ControllerCaptureTest : public EmulatedWorldFixture {
 protected:
  void SetUp() override {
    world_ = MakeExampleWorld();
    Install();
    char folder[] = "/tmp/kq_capture_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    folder_ = folder;
    ASSERT_NE(nullptr, getcwd(saved_, sizeof saved_));
    ASSERT_EQ(0, chdir(folder_.c_str()));
  }
  void TearDown() override {
    std::remove((folder_ + "/eventcapture_c0.dat").c_str());
    if (chdir(saved_) != 0) ADD_FAILURE() << "cannot return to " << saved_;
    rmdir(folder_.c_str());
    EmulatedWorldFixture::TearDown();
  }
  static std::string FileText(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::string folder_;
  char saved_[4096] = {};
};

}  // namespace

TEST_F(ControllerCaptureTest, FileHoldsEverySegmentWhole) {
  EmuCapture& k = world_.Controller(0)->capture;
  k.count = 1;
  k.control = 1;
  k.segment_size = 128;
  for (int i = 0; i < 5; ++i) PostEvent(&world_, world_.Controller(0), 40 + i, 2, "e", "");
  ControllerMgr registry;
  std::ostringstream out;
  std::streambuf* saved = std::cout.rdbuf(out.rdbuf());
  registry.getController("c0")->saveEventCapture();
  std::cout.rdbuf(saved);
  EXPECT_EQ("Saving event capture data to eventcapture_c0.dat ... Done (3 segment(s)).\n\n",
            out.str());
  const std::string file = FileText("eventcapture_c0.dat");
  ASSERT_EQ(3u * 128, file.size());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(40 + i, file[i * 64 + 8]) << i;
  EXPECT_EQ(std::string(64, '\0'), file.substr(5 * 64));
}

TEST_F(ControllerCaptureTest, NothingCapturedLeavesAnEarlierFile) {
  { std::ofstream("eventcapture_c0.dat") << "earlier"; }
  ControllerMgr registry;
  try {
    registry.getController("c0")->saveEventCapture();
    ADD_FAILURE() << "no error";
  } catch (const KQ_Exception& caught) {
    KQ_Exception e = caught;
    EXPECT_NE(std::string::npos, e.getMessage().find("No events have been captured"));
  }
  EXPECT_EQ("earlier", FileText("eventcapture_c0.dat"));
}
