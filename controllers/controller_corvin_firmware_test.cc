// The firmware update downloads the bytes it checked and showed, even when
// the file is replaced while the confirmation waits for its answer.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "controllers/command_world_fixture.h"
#include "controllers/controller.h"
#include "controllers/controller_mgr.h"
#include "sim/firmware_image_maker.h"

namespace {

// Standard input whose first read replaces the image file with another
// image, as a second process would while the question stands, and then
// answers yes.
class ReplacingAnswer : public std::streambuf {
 public:
  ReplacingAnswer(std::string path, Bytes replacement)
      : path_(std::move(path)), replacement_(std::move(replacement)) {}
  bool replaced() const { return replaced_; }

 protected:
  int_type underflow() override {
    if (replaced_) return traits_type::eof();
    std::ofstream(path_, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(replacement_.data()),
               static_cast<std::streamsize>(replacement_.size()));
    replaced_ = true;
    setg(answer_, answer_, answer_ + 2);
    return traits_type::to_int_type(answer_[0]);
  }

 private:
  std::string path_;
  Bytes replacement_;
  bool replaced_ = false;
  char answer_[2] = {'y', '\n'};
};

std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

class FirmwareReadOnce : public CommandWorldFixture {
 protected:
  void TearDown() override {
    if (savedIn_ != nullptr) std::cin.rdbuf(savedIn_);
    std::cin.clear();
    CommandWorldFixture::TearDown();
  }
  std::streambuf* savedIn_ = nullptr;
};

}  // namespace

TEST_F(FirmwareReadOnce, ReplacedWhileAskingStillDownloadsTheCheckedImage) {
  TestImageSpec checked;  // accepted by c0 of the example world
  TestImageSpec other = checked;
  other.version = "FE9X 9.99.00.999";
  other.size = 40000;
  const std::string path = WriteFile("fw.img", AsText(MakeTestImage(checked))) + "/fw.img";
  ReplacingAnswer answer(path, MakeTestImage(other));
  savedIn_ = std::cin.rdbuf(&answer);

  ControllerMgr registry;
  EXPECT_EQ(0, registry.getController("c0")->updateFirmware(path, false, true));

  ASSERT_TRUE(answer.replaced()) << "the question was asked after the check";
  const EmuFirmwareUpdate& update = world_.Controller(0)->firmware_update;
  EXPECT_TRUE(update.pending.present);
  EXPECT_EQ("FE9X 4.08.00.001", update.pending.version);
  EXPECT_EQ(3, update.pieces);  // 16385 bytes: two whole pieces and one byte
  EXPECT_NE(std::string::npos, quiet_.str().find("FE9X 4.08.00.001    FE9X 4.06.00.004"))
      << quiet_.str();
}
