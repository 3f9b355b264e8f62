// Firmware image checks, the compatibility record and the download, on the
// emulator's example world with image files on the real file system.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "library/api/api_firmware.h"
#include "library/messages/last_error.h"
#include "library/os/device_manager.h"
#include "library/os/image_file_reader.h"
#include "library/os/linux_platform.h"
#include "sim/emulated_platform.h"
#include "sim/emulated_world_fixture.h"
#include "sim/example_world.h"
#include "sim/firmware_image_maker.h"

namespace {

// Hosts of the example world: R300, R355VA, R369VC, R100.
constexpr int kR100Host = 3;

class FirmwareTest : public EmulatedWorldFixture {
 protected:
  void SetUp() override {
    world_ = MakeExampleWorld();
    Install();
    char folder[] = "/tmp/kq_fw_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    dir_ = folder;
    clear_last_error();
  }
  void TearDown() override {
    EmulatedWorldFixture::TearDown();
    std::string cmd = "rm -rf '" + dir_ + "'";
    ASSERT_EQ(0, std::system(cmd.c_str()));
  }
  static uint32_t Lo(int host) { return 0xFFFF0001u | (static_cast<uint32_t>(host) << 8); }
  static uint32_t Hi() { return 0xFFFFFFFFu; }
  EmuController& Ctl(int host) { return *world_.Controller(host); }

  std::string Write(const std::string& name, const Bytes& bytes) {
    std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  std::string Image(int host, TestImageSpec spec = TestImageSpec()) {
    spec.arch = static_cast<uint32_t>(Ctl(host).arch_id);
    return Write("image.bin", MakeTestImage(spec));
  }
  static const KQ_LastError& Error() { return last_error(); }

  std::string dir_;
};

// apiOk and driverOk by the image's SRL numbers and version fields against
// the driver's range (24..29 here) and the firmware's (SRL 26, A 2, B 2).
TEST_F(FirmwareTest, CompatibilityRecordRows) {
  struct Case {
    int srl1, srl2, a, b;
    uint8_t api, driver;
  } cases[] = {
      {26, 26, 2, 2, 1, 1},  // the same version: in range, not newer
      {24, 24, 0, 0, 1, 1},  // both ends of a range count as inside
      {29, 29, 9, 9, 1, 2},  // newer SRL
      {23, 23, 9, 9, 0, 0},  // below both ranges, older
      {30, 30, 0, 0, 0, 2},  // above: out of range, but newer
      {23, 27, 0, 0, 1, 1},  // SRL 2 alone in range
      {26, 26, 3, 0, 1, 2},  // same SRL, field A greater
      {26, 26, 2, 3, 1, 2},  // same SRL and A, field B greater
      {26, 26, 1, 9, 1, 1},  // A smaller decides before B
  };
  for (int host : {0, 1, 2}) {
    Ctl(host).compat = EmuCompat{29, 24, 26, 2, 2};
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "host " << host << " srl " << c.srl1 << "/" << c.srl2
                                      << " a " << c.a << " b " << c.b);
      TestImageSpec spec;
      spec.srl1 = c.srl1;
      spec.srl2 = c.srl2;
      spec.field_a = c.a;
      spec.field_b = c.b;
      KQ_FirmwareCompat out;
      ASSERT_EQ(0, get_firmware_file_compatibility(Lo(host), Hi(), Image(host, spec).c_str(), 0, &out));
      EXPECT_EQ(c.api, out.apiOk);
      EXPECT_EQ(c.driver, out.driverOk);
      EXPECT_EQ(1, out.imageOk);
      EXPECT_STREQ("2.04.00.009", out.api);
      EXPECT_STREQ("2.26.02.012", out.driver);
      EXPECT_STREQ("FE9X 4.06.00.004", out.currentFw);
      EXPECT_STREQ("FE9X 4.08.00.001", out.newFw);
    }
  }
}

// A driver range that holds neither library SRL: the driver's own numbers decide.
TEST_F(FirmwareTest, DriverRangeIsTheDriversOwn) {
  Ctl(0).compat = EmuCompat{40, 35, 36, 0, 0};
  TestImageSpec spec;
  spec.srl1 = 35;
  KQ_FirmwareCompat out;
  ASSERT_EQ(0, get_firmware_file_compatibility(Lo(0), Hi(), Image(0, spec).c_str(), 0, &out));
  EXPECT_EQ(0, out.apiOk);
  EXPECT_EQ(1, out.driverOk);
}

// A 16-byte version text fills newFw without a terminator of its own, and
// a driver text without one stays inside its field.
TEST_F(FirmwareTest, TextsStayInTheirFields) {
  TestImageSpec spec;
  spec.version = "ABCDEFGHIJKLMNOP";
  Ctl(0).driver_version = std::string(60, 'd');
  KQ_FirmwareCompat out;
  ASSERT_EQ(0, get_firmware_file_compatibility(Lo(0), Hi(), Image(0, spec).c_str(), 0, &out));
  EXPECT_STREQ("ABCDEFGHIJKLMNOP", out.newFw);
  EXPECT_EQ(31u, strnlen(out.driver, sizeof out.driver));
}

// Files the check refuses, each with its own error, and the order of the
// header checks (architecture before magic).
TEST_F(FirmwareTest, RefusedFiles) {
  auto spec = [](const char* damage, uint32_t size, uint32_t arch_delta, uint32_t magic) {
    TestImageSpec s;
    s.damage = damage;
    s.size = size;
    s.magic = magic;
    s.arch = arch_delta;
    return s;
  };
  struct Case {
    const char* name;
    TestImageSpec spec;
    uint32_t flags, library_code;
  } cases[] = {
      {"one byte short", spec("truncate", 16385, 0, 0xBADDECAF), kErrLibrary, 0x66},
      {"one byte long", spec("long", 16385, 0, 0xBADDECAF), kErrLibrary, 0x66},
      {"header cut", spec("header", 16385, 0, 0xBADDECAF), kErrLibrary, 0x66},
      {"empty", spec("", 0, 0, 0xBADDECAF), kErrLibrary, 0x66},
      {"bad magic", spec("", 16385, 0, 0x12345678), kErrLibrary, 0x67},
      {"foreign architecture and bad magic", spec("", 16385, 1, 0x12345678), kErrLibrary, 0x68},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestImageSpec s = c.spec;
    s.arch = static_cast<uint32_t>(Ctl(0).arch_id) + c.spec.arch;
    const std::string path = Write("bad.bin", MakeTestImage(s));
    KQ_FirmwareCompat out;
    EXPECT_EQ(-1, get_firmware_file_compatibility(Lo(0), Hi(), path.c_str(), 0, &out));
    EXPECT_EQ(c.flags, Error().flags);
    EXPECT_EQ(c.library_code, Error().library_code);
    // The download alone refuses it too, or the firmware does.
    EXPECT_EQ(-1, download_firmware_file(Lo(0), Hi(), path.c_str()));
  }
  EXPECT_EQ(0, Ctl(0).firmware_update.images);
}

// Names that are no usable file: operating-system errors, or 0x66 for a
// file that is not a regular one.
TEST_F(FirmwareTest, FilesThatAreNoImage) {
  const std::string fifo = dir_ + "/fifo";
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  struct Case {
    std::string path;
    uint32_t flags, code;
  } cases[] = {
      {dir_ + "/missing", kErrOs, ENOENT},
      {dir_, kErrOs, EISDIR},
      {fifo, kErrLibrary, 0x66},
      {"", kErrOs, ENOENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    KQ_FirmwareCompat out;
    // An older error must not stand in for this one.
    record_library_error(0x0C);
    EXPECT_EQ(-1, get_firmware_file_compatibility(Lo(0), Hi(), c.path.c_str(), 0, &out));
    EXPECT_EQ(c.flags, Error().flags);
    EXPECT_EQ(c.code, c.flags == kErrOs ? Error().os_errno : Error().library_code);
    record_library_error(0x0C);
    EXPECT_EQ(-1, download_firmware_file(Lo(0), Hi(), c.path.c_str()));
    EXPECT_EQ(c.flags, Error().flags);
  }
  EXPECT_EQ(0, Ctl(0).firmware_update.pieces);
}

// A file bigger than any image is refused before it is read.
TEST_F(FirmwareTest, OversizedFileIsRefused) {
  const std::string path = Image(0);
  ASSERT_EQ(0, truncate(path.c_str(), kFirmwareImageMaxSize + 1));
  EXPECT_EQ(-1, download_firmware_file(Lo(0), Hi(), path.c_str()));
  EXPECT_EQ(0x66u, Error().library_code);
  EXPECT_EQ(0, Ctl(0).firmware_update.pieces);
}

// A file that ends before the size its descriptor reported fails with an
// error of its own, not with a part of an image.
TEST_F(FirmwareTest, ShortReadIsAnError) {
  struct Shrinking : LinuxPlatform {
    int Fstat(int fd, struct stat* st) override {
      int r = LinuxPlatform::Fstat(fd, st);
      st->st_size += 100;
      return r;
    }
  } shrinking;
  const std::string path = Image(0);
  UsePlatform(&shrinking);
  KQ_ImageFile file;
  record_library_error(0x0C);
  EXPECT_EQ(-1, read_image_file(path.c_str(), 0, &file));
  EXPECT_EQ(kErrLibrary, Error().flags);
  EXPECT_EQ(0x66u, Error().library_code);
  UsePlatform(os_.get());
}

TEST_F(FirmwareTest, R100HasNoCompatibilityCheck) {
  KQ_FirmwareCompat out;
  EXPECT_EQ(-1, get_firmware_file_compatibility(Lo(kR100Host), Hi(), Image(kR100Host).c_str(), 0, &out));
  EXPECT_EQ(0x02u, Error().library_code);
  uint8_t header[64] = {};
  EXPECT_EQ(0, check_firmware_image(Lo(kR100Host), Hi(), header, sizeof header));
}

// Pieces of 8192 bytes and the remainder; the image takes effect as the
// pending version and the lock is free again.
TEST_F(FirmwareTest, DownloadInPieces) {
  struct Case {
    uint32_t size;
    int pieces;
  } cases[] = {{16384, 2}, {16385, 3}, {8192, 1}, {1000, 1}};
  for (int host : {0, 1, 2}) {
    for (int answer : {0x231, 0}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "host " << host << " size " << c.size << " answer " << answer);
        EmuFirmwareUpdate& u = Ctl(host).firmware_update;
        u = EmuFirmwareUpdate();
        u.piece_answer = answer;
        TestImageSpec spec;
        spec.size = c.size;
        ASSERT_EQ(0, download_firmware_file(Lo(host), Hi(), Image(host, spec).c_str()));
        EXPECT_EQ(c.pieces, u.pieces);
        EXPECT_EQ(1, u.images);
        EXPECT_TRUE(u.pending.present);
        EXPECT_EQ("FE9X 4.08.00.001", u.pending.version);
        EXPECT_EQ(0, Ctl(host).lock.pid);
      }
    }
  }
}

// A checksum error (0x234) repeats the whole download once; a second one
// fails with the controller's code. Any other piece error ends at once.
TEST_F(FirmwareTest, DownloadFailuresAndTheRepeat) {
  struct Case {
    const char* name;
    int fault_code, fault_count;
    const char* damage;
    int result, pieces, images;
    uint32_t code;
  } cases[] = {
      // An injected fault answers before the firmware counts the piece.
      {"0x234 once, repeated", 0x234, 1, "", 0, 3, 1, 0},
      {"0x234 twice", 0x234, 2, "", -1, 0, 0, 0x234},
      {"damaged image", 0, 0, "checksum", -1, 6, 0, 0x234},
      {"a failed piece", 0x235, 1, "", -1, 0, 0, 0x235},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EmuController& ctl = Ctl(1);
    ctl.firmware_update = EmuFirmwareUpdate();
    world_.faults = EmuFaults();
    if (c.fault_code != 0) {
      EmuFirmwareFault f;
      f.opcode = 0x16;
      f.code = c.fault_code;
      f.count = c.fault_count;
      world_.faults.firmware_errors.push_back(f);
    }
    TestImageSpec spec;
    spec.damage = c.damage;
    // A damaged body passes the library's header checks; the firmware finds it.
    std::string path = Image(1, spec);
    EXPECT_EQ(c.result, download_firmware_file(Lo(1), Hi(), path.c_str()));
    EXPECT_EQ(c.pieces, ctl.firmware_update.pieces);
    EXPECT_EQ(c.images, ctl.firmware_update.images);
    if (c.result != 0) {
      EXPECT_EQ(c.code, Error().controller_code);
      EXPECT_NE(0u, Error().flags & kErrController);
    }
    EXPECT_EQ(0, ctl.lock.pid);
  }
}

// A piece after the first fails: the tolerated answers before it do not
// hide the failure, and the lock is free again.
TEST_F(FirmwareTest, LaterPieceFails) {
  EmuFirmwareFault f;
  f.opcode = 0x16;
  f.code = 0x235;
  f.count = 1;
  f.skip = 1;
  world_.faults.firmware_errors.push_back(f);
  EXPECT_EQ(-1, download_firmware_file(Lo(2), Hi(), Image(2).c_str()));
  EXPECT_EQ(0x235u, Error().controller_code);
  EXPECT_EQ(1, Ctl(2).firmware_update.pieces);
  EXPECT_EQ(0, Ctl(2).firmware_update.images);
  EXPECT_EQ(0, Ctl(2).lock.pid);
}

// The R100 family takes the image in one command without the lock; its
// "next image buffer expected" answer counts as done.
TEST_F(FirmwareTest, R100DownloadInOneCommand) {
  ASSERT_EQ(0, download_firmware_file(Lo(kR100Host), Hi(), Image(kR100Host).c_str()));
  EXPECT_EQ(1, Ctl(kR100Host).firmware_update.pieces);
  EXPECT_EQ(1, Ctl(kR100Host).firmware_update.images);
  EmuFirmwareFault f;
  f.opcode = 0x16;
  f.code = 0x0EC1;
  world_.faults.firmware_errors.push_back(f);
  EXPECT_EQ(-1, download_firmware_file(Lo(kR100Host), Hi(), Image(kR100Host).c_str()));
  EXPECT_EQ(0x0EC1u, Error().controller_code);
  EXPECT_NE(0u, Error().flags & kErrR100Family);
  // An empty image is refused before anything is sent.
  EXPECT_EQ(-1, download_firmware_image(Lo(kR100Host), Hi(), nullptr, 0));
  EXPECT_EQ(0x66u, Error().library_code);
}

// An image of length 0 sends nothing and succeeds; an image in memory gets
// the same record as its file.
TEST_F(FirmwareTest, ImagesInMemory) {
  EXPECT_EQ(0, download_firmware_image(Lo(0), Hi(), nullptr, 0));
  EXPECT_EQ(0, Ctl(0).firmware_update.pieces);
  TestImageSpec spec;
  spec.arch = 4;
  Bytes image = MakeTestImage(spec);
  KQ_FirmwareCompat out;
  ASSERT_EQ(0, get_firmware_image_compatibility(Lo(0), Hi(), image.data(),
                                                static_cast<uint32_t>(image.size()), 0, &out));
  EXPECT_EQ(1, out.driverOk);
  EXPECT_EQ(-1, get_firmware_image_compatibility(Lo(0), Hi(), image.data(),
                                                 static_cast<uint32_t>(image.size()) - 1, 0, &out));
  EXPECT_EQ(0x66u, Error().library_code);
  EXPECT_EQ(-1, get_firmware_image_compatibility(Lo(0), Hi(), image.data(), 10, 0, &out));
}

// The diagnostic check prints every finding and fails only when a read does.
TEST_F(FirmwareTest, ImageCheckPrintsItsFindings) {
  TestImageSpec spec;
  spec.arch = 9;
  spec.magic = 1;
  spec.srl1 = 23;
  spec.srl2 = 30;
  Bytes image = MakeTestImage(spec);
  testing::internal::CaptureStdout();
  EXPECT_EQ(0, check_firmware_image(Lo(0), Hi(), image.data(), 64));
  EXPECT_EQ(
      "cR300: image_check: magic number is 0x00000001, expected 0xBADDECAF\n"
      "cR300: image_check: arch ID is 0x00000009, expected 0x00000004\n"
      "cR300: image_check: New image SRL out of range of driver's SRL!\n"
      "    (0x0000001E < 0x00000018) OR (0x0000001D < 0x0000001E)\n"
      "                              AND\n"
      "    (0x00000017 < 0x00000018) OR (0x0000001D < 0x00000017)\n"
      "cR300: image_check: New image SRL out of range of API's SRL!\n"
      "    (0x0000001E < 0x00000018) OR (0x0000001D < 0x0000001E)\n"
      "                              AND\n"
      "    (0x00000017 < 0x00000018) OR (0x0000001D < 0x00000017)\n",
      testing::internal::GetCapturedStdout());
  spec = TestImageSpec();
  image = MakeTestImage(spec);
  testing::internal::CaptureStdout();
  EXPECT_EQ(0, check_firmware_image(Lo(0), Hi(), image.data(), 64));
  EXPECT_EQ(
      "cR300: image_check: magic number is OK! (0xBADDECAF = 0xBADDECAF)\n"
      "cR300: image_check: arch ID is OK! (0x00000004 = 0x00000004)\n"
      "cR300: image_check: New image SRL is in range of driver's SRL!\n"
      "    (0x00000018 <= 0x0000001A <= 0x0000001D)\n"
      "                          OR\n"
      "    (0x00000018 <= 0x0000001A <= 0x0000001D)\n"
      "cR300: image_check: New image SRL is in range of API's SRL!\n"
      "    (0x00000018 <= 0x0000001A <= 0x0000001D)\n"
      "                          OR\n"
      "    (0x00000018 <= 0x0000001A <= 0x0000001D)\n",
      testing::internal::GetCapturedStdout());
  // A failed architecture read fails the check.
  EmuFirmwareFault f;
  f.opcode = 0x12;
  f.code = 0x10C;
  world_.faults.firmware_errors.push_back(f);
  testing::internal::CaptureStdout();
  EXPECT_EQ(-1, check_firmware_image(Lo(0), Hi(), image.data(), 64));
  testing::internal::GetCapturedStdout();
}

}  // namespace
