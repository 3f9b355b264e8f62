// The emulated download's state in the world, the restart, and the image
// maker's options.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "sim/example_world.h"
#include "sim/firmware_download.h"
#include "sim/firmware_image_maker.h"
#include "sim/sim_verbs.h"
#include "sim/world_json.h"

namespace {

// The first restart finds nothing pending and must leave the version alone. The second takes over
// the pending image's values and clears its flag, which is why the third returns false again.
TEST(FirmwareDownloadTest, RestartBringsThePendingImageIntoEffect) {
  World w = MakeExampleWorld();
  EmuController& c = *w.Controller(1);
  const std::string before = c.identity.firmware;
  EXPECT_FALSE(RestartController(c));
  EXPECT_EQ(before, c.identity.firmware);
  // After the flag and the version come srl, field_a and field_b; 28, 5 and 6 differ so that
  // swapped values would fail a check.
  c.firmware_update.pending = EmuPendingFirmware{true, "FE9X 9.99", 28, 5, 6};
  EXPECT_TRUE(RestartController(c));
  EXPECT_EQ("FE9X 9.99", c.identity.firmware);
  EXPECT_EQ(28, c.compat.firmware_srl);
  EXPECT_EQ(5, c.compat.field_a);
  EXPECT_EQ(6, c.compat.field_b);
  EXPECT_FALSE(c.firmware_update.pending.present);
  EXPECT_FALSE(RestartController(c));
}

// Counts and the pending image are kept in the state file; the bytes of a
// download in progress are not.
TEST(FirmwareDownloadTest, StateSurvivesTheFile) {
  World w = MakeExampleWorld();
  EmuFirmwareUpdate& u = w.Controller(0)->firmware_update;
  u.piece_answer = 0;
  u.pieces = 7;
  u.images = 2;
  u.rejected = 1;
  u.pending = EmuPendingFirmware{true, "V1", 25, 1, 2};
  // Ten bytes are put in so that the empty check at the end shows the round trip dropping them.
  u.received = Bytes(10, 1);
  World back;
  std::string why;
  ASSERT_TRUE(WorldFromJson(WorldToJson(w), &back, &why)) << why;
  const EmuFirmwareUpdate& b = back.Controller(0)->firmware_update;
  EXPECT_EQ(0, b.piece_answer);
  EXPECT_EQ(7, b.pieces);
  EXPECT_EQ(2, b.images);
  EXPECT_EQ(1, b.rejected);
  EXPECT_TRUE(b.pending.present);
  EXPECT_EQ("V1", b.pending.version);
  EXPECT_EQ(25, b.pending.srl);
  EXPECT_TRUE(b.received.empty());
}

// The 100 bytes are a 64-byte header and 36 of body, which leaves room for each kind of damage.
TEST(FirmwareImageMakerTest, ImagesAndTheirDamage) {
  TestImageSpec spec;
  spec.size = 100;
  spec.arch = 6;
  spec.srl1 = 25;
  spec.field_a = 3;
  Bytes good = MakeTestImage(spec);
  ASSERT_EQ(100u, good.size());
  EXPECT_EQ(100u, emu_bytes::Get32(good.data(), 4));
  EXPECT_EQ(6u, emu_bytes::Get32(good.data(), 12));
  EXPECT_EQ(25u, emu_bytes::Get16(good.data(), 24));
  EXPECT_EQ(25u, emu_bytes::Get16(good.data(), 26));  // SRL 2 follows SRL 1
  EXPECT_EQ(3u, emu_bytes::Get16(good.data(), 20));
  EXPECT_EQ(0xBADDECAFu, emu_bytes::Get32(good.data(), 28));
  // The sum is taken here with its own field filled in, while the maker took it with that field
  // still zero, so the two agree only if the field's value does not count.
  EXPECT_EQ(EmuImageChecksum(good), emu_bytes::Get32(good.data(), 8));
  struct Case {
    const char* damage;
    size_t size;
  } cases[] = {{"checksum", 100}, {"truncate", 99}, {"long", 101}, {"header", 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    spec.damage = c.damage;
    Bytes bad = MakeTestImage(spec);
    EXPECT_EQ(c.size, bad.size());
    // The size field keeps what the image claims.
    EXPECT_EQ(100u, emu_bytes::Get32(bad.data(), 4));
  }
  // This damage keeps the length at 100, so only comparing the sums shows it.
  spec.damage = "checksum";
  {
    Bytes bad = MakeTestImage(spec);
    EXPECT_NE(EmuImageChecksum(bad), emu_bytes::Get32(bad.data(), 8));
  }
  // A fresh spec drops the damage word, because the maker cuts an image to a size below 64 only
  // when none is set.
  spec = TestImageSpec();
  spec.size = 0;
  EXPECT_TRUE(MakeTestImage(spec).empty());
}

TEST(FirmwareImageMakerTest, Options) {
  TestImageSpec spec;
  std::string err;
  // The words add up in one spec. 65535 and the 16-character version sit exactly on their limits.
  for (const char* good : {"size=0x2000", "arch=9", "srl=23", "srl2=30", "a=1", "b=65535",
                           "version=ABCDEFGHIJKLMNOP", "magic=0x12345678", "damage=long"}) {
    EXPECT_TRUE(ApplyImageOption(good, &spec, &err)) << good;
  }
  EXPECT_EQ(0x2000u, spec.size);
  EXPECT_EQ(0x12345678u, spec.magic);
  // 65536 and 17 characters are one past the limits; "colour=red" already fails because red is not
  // a number.
  for (const char* bad : {"size", "size=-1", "size=12x", "a=65536", "version=ABCDEFGHIJKLMNOPQ",
                          "damage=some", "colour=red", "size=99999999999"}) {
    // Without clearing, the previous word's message would satisfy the check below.
    err.clear();
    EXPECT_FALSE(ApplyImageOption(bad, &spec, &err)) << bad;
    EXPECT_FALSE(err.empty()) << bad;
  }
}

// kq_sim make-image takes the controller's architecture; restart reports
// when nothing waits.
TEST(FirmwareImageMakerTest, Verbs) {
  World w = MakeExampleWorld();
  char path[] = "/tmp/kq_image_XXXXXX";
  // Only the unique name is needed, since the verb opens the file itself.
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  std::string out, err;
  ASSERT_TRUE(FindSimVerb("make-image")->run(&w, {path, "2", "size=200"}, &out, &err)) << err;
  std::ifstream file(path, std::ios::binary);
  Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Removed before the size is checked, so a mismatch leaves no file behind. The call for host 7
  // below fails before it opens the path.
  std::remove(path);
  ASSERT_EQ(200u, bytes.size());
  EXPECT_EQ(static_cast<uint32_t>(w.Controller(2)->arch_id), emu_bytes::Get32(bytes.data(), 12));
  EXPECT_FALSE(FindSimVerb("make-image")->run(&w, {path, "7"}, &out, &err));
  EXPECT_FALSE(FindSimVerb("make-image")->run(&w, {"/nonexistent/dir/x", "0"}, &out, &err));
  EXPECT_TRUE(FindSimVerb("restart")->run(&w, {"0"}, &out, &err));
  EXPECT_EQ("no new firmware waiting on host 0\n", out);
  EXPECT_FALSE(FindSimVerb("restart")->run(&w, {"x"}, &out, &err));
}

}  // namespace
