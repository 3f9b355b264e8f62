#include "sim/r3xx_driver.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "sim/example_world.h"
#include "sim/r100_firmware.h"
#include "sim/test_requests.h"
#include "sim/world_actions.h"

namespace {

using namespace test_requests;  // NOLINT: the request builders

class R3xxDriverTest : public ::testing::Test {
 protected:
  R3xxDriverTest() : world_(MakeExampleWorld()), c_(world_.controllers[0]) {}

  int Send(Bytes* buf) {
    return R3xxIoctl(world_, c_, emu_bytes::Get32(buf->data(), 0), buf->data());
  }

  World world_;
  EmuController& c_;
};

// Given table 0x402, GET_PARAM should answer the identity at the value's
// place and leave the packet status clear.
TEST_F(R3xxDriverTest, IdentityTable) {
  Bytes buf = R3xxParam(0x52, 0x402, 8, 16);
  ASSERT_EQ(0, Send(&buf));
  EXPECT_EQ(0u, DriverStatus(buf));
  EXPECT_EQ(0, PacketStatus(buf));
  EXPECT_EQ("R300-8LP", ValueText(buf));
  buf = R3xxParam(0x52, 0x402, 14, 4);
  ASSERT_EQ(0, Send(&buf));
  EXPECT_EQ(4u, Value32(buf));
  // A SET_PARAM of the serial changes the model.
  buf = R3xxParam(0x53, 0x402, 9, 20, emu_bytes::Text("NEW-SERIAL", 20));
  ASSERT_EQ(0, Send(&buf));
  EXPECT_EQ("NEW-SERIAL", c_.identity.serial);
}

// Given requests the firmware cannot serve, it should fail them with its
// code at block offset 22 and detail, description texts at offset 26.
TEST_F(R3xxDriverTest, FirmwareErrors) {
  struct Case {
    const char* name;
    uint8_t opcode;
    unsigned table, param, size;
    uint16_t code;
    const char* description;
  } cases[] = {
      {"unknown opcode", 0x1F, 0x402, 8, 16, 0x101, "(0x03:0x0101): Invalid command opcode"},
      {"unknown table", 0x52, 0x999, 1, 4, 0x10B, "(0x03:0x010B): Parameter table does not exist"},
      {"unknown parameter", 0x52, 0x402, 99, 4, 0x10C,
       "(0x03:0x010C): Parameter index does not exist"},
      {"size mismatch", 0x52, 0x402, 14, 2, 0x10F, "(0x03:0x010F): Parameter item size mismatch"},
      {"read-only", 0x53, 0x402, 8, 16, 0x1D2, "(0x03:0x01D2): Parameter not changeable"},
  };
  for (const Case& t : cases) {
    Bytes buf = R3xxParam(t.opcode, t.table, t.param, t.size);
    ASSERT_EQ(0, Send(&buf)) << t.name;
    EXPECT_EQ(0u, DriverStatus(buf)) << t.name;
    EXPECT_NE(0, PacketStatus(buf)) << t.name;
    EXPECT_EQ(t.code, ErrorCode(buf)) << t.name;
    EXPECT_EQ(t.description, ErrorText(buf, 1)) << t.name;
    EXPECT_FALSE(ErrorText(buf, 0).empty()) << t.name;
  }
}

// Given injected faults, the driver should answer EBUSY the given number of
// times, then serve; driver statuses and firmware errors as configured.
TEST_F(R3xxDriverTest, InjectedFaults) {
  std::string err;
  ASSERT_TRUE(SetFault(&world_, "ebusy", "3", &err));
  Bytes buf = R3xxParam(0x52, 0x402, 14, 4);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(EBUSY, Send(&buf));
  EXPECT_EQ(0, Send(&buf));
  EXPECT_EQ(4u, Value32(buf));
  ASSERT_TRUE(SetFault(&world_, "enomem", "always", &err));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ENOMEM, Send(&buf));
  ASSERT_TRUE(SetFault(&world_, "clear", "", &err));

  ASSERT_TRUE(SetFault(&world_, "driver-status", R"({"control":264,"status":4101,"count":1})", &err));
  EXPECT_EQ(0, Send(&buf));
  EXPECT_EQ(0x1005u, DriverStatus(buf));
  buf = R3xxParam(0x52, 0x402, 14, 4);
  EXPECT_EQ(0, Send(&buf));
  EXPECT_EQ(0u, DriverStatus(buf));

  ASSERT_TRUE(SetFault(&world_, "get-param-fail", R"({"table":1026,"param":14})", &err));
  ASSERT_TRUE(SetFault(&world_, "firmware-error",
                       R"({"opcode":83,"code":256,"detail":"d","description":"the text"})", &err));
  buf = R3xxParam(0x52, 0x402, 14, 4);
  EXPECT_EQ(0, Send(&buf));
  EXPECT_EQ(0x10C, ErrorCode(buf));
  buf = R3xxParam(0x52, 0x402, 8, 16);
  EXPECT_EQ(0, Send(&buf));
  EXPECT_EQ(0, PacketStatus(buf));
  buf = R3xxParam(0x53, 0x402, 9, 20);
  EXPECT_EQ(0, Send(&buf));
  EXPECT_EQ(0x100, ErrorCode(buf));
  EXPECT_EQ("d", ErrorText(buf, 0));
  EXPECT_EQ("the text", ErrorText(buf, 1));
}

// Given an odd answer for one parameter, its reads should answer those
// bytes at the size asked until the count is used up, while writes and
// other parameters keep the model's.
TEST_F(R3xxDriverTest, OddParameterAnswers) {
  std::string err;
  ASSERT_TRUE(SetFault(&world_, "param-answer",
                       R"({"table":1026,"param":14,"data":"0a0b","count":2})", &err));
  Bytes buf = R3xxParam(0x52, 0x402, 14, 4);
  ASSERT_EQ(0, Send(&buf));
  EXPECT_EQ(0, PacketStatus(buf));
  EXPECT_EQ(0x0B0Au, Value32(buf));  // zero-filled to the four asked
  // The same parameter again replaces the answer (and its count).
  ASSERT_TRUE(SetFault(&world_, "param-answer",
                       R"({"table":1026,"param":14,"data":"0102030405","count":1})", &err));
  ASSERT_EQ(1u, world_.faults.param_answers.size());
  buf = R3xxParam(0x52, 0x402, 14, 4);
  ASSERT_EQ(0, Send(&buf));
  EXPECT_EQ(0x04030201u, Value32(buf));  // cut to the four asked
  buf = R3xxParam(0x52, 0x402, 14, 4);
  ASSERT_EQ(0, Send(&buf));
  EXPECT_EQ(4u, Value32(buf));  // used up: the model again
  EXPECT_TRUE(world_.faults.param_answers.empty());
  // A parameter the model does not know answers too; another stays unknown.
  ASSERT_TRUE(SetFault(&world_, "param-answer", R"({"table":1542,"param":99,"data":"07"})", &err));
  buf = R3xxParam(0x52, 0x8606, 99, 1);
  ASSERT_EQ(0, Send(&buf));
  EXPECT_EQ(0, PacketStatus(buf));
  EXPECT_EQ(7, buf[1544]);
  buf = R3xxParam(0x52, 0x8606, 98, 1);
  ASSERT_EQ(0, Send(&buf));
  EXPECT_NE(0, PacketStatus(buf));
  EXPECT_FALSE(SetFault(&world_, "param-answer", R"({"table":1,"param":2,"data":"xyz"})", &err));
  EXPECT_EQ("fault param-answer: data must be a text of hex bytes", err);
}

// Given the SCSI form of the drive pass-through (packet byte 1 at 67 or
// more), a drive should answer INQUIRY from its model fields and end any
// other command with CHECK CONDITION, its sense in the command block.
TEST_F(R3xxDriverTest, DriveScsiPassThrough) {
  auto Scsi = [](uint8_t port, uint8_t opcode) {
    Bytes buf = R3xx(0x108, Bytes(36, 0));
    buf[640] = 0xF1;
    buf[641] = 69;
    buf[643] = port;
    buf[652] = opcode;
    buf[656] = 36;  // allocation length
    return buf;
  };
  c_.Drive(1)->model = "KQD-SCSI";
  Bytes buf = Scsi(1, 0x12);
  ASSERT_EQ(0, Send(&buf));
  EXPECT_EQ(0, PacketStatus(buf));
  EXPECT_EQ(31, buf[1536 + 4]);
  EXPECT_EQ("ATA     KQD-SCSI", std::string(buf.begin() + 1536 + 8, buf.begin() + 1536 + 24));
  buf = Scsi(1, 0x2A);
  ASSERT_EQ(0, Send(&buf));
  EXPECT_EQ(2, PacketStatus(buf));  // CHECK CONDITION
  EXPECT_EQ(0x05, buf[512 + 2]);    // illegal request
  EXPECT_EQ(0x20, buf[512 + 12]);   // invalid opcode
  buf = Scsi(7, 0x12);              // no drive on the port
  ASSERT_EQ(0, Send(&buf));
  EXPECT_EQ(0x10A, ErrorCode(buf));
}

// Given the driver lock, a second take should fail with "Already locked"
// until it is released, its holder is gone or its time-out has passed.
TEST_F(R3xxDriverTest, DriverLock) {
  Bytes lock = R3xx(0x106, emu_bytes::Le(5000, 12));
  Bytes unlock = R3xx(0x107, Bytes(12, 0));
  ASSERT_EQ(0, Send(&lock));
  EXPECT_EQ(0u, DriverStatus(lock));
  ASSERT_EQ(0, Send(&lock));
  EXPECT_EQ(kAlreadyLocked, DriverStatus(lock));
  ASSERT_EQ(0, Send(&unlock));
  EXPECT_EQ(0u, DriverStatus(unlock));
  ASSERT_EQ(0, Send(&unlock));
  EXPECT_EQ(kNotLocked, DriverStatus(unlock));

  // Held by another live process, then with its time-out passed.
  c_.lock = EmuLock{-1, 0};
  ASSERT_EQ(0, Send(&lock));
  EXPECT_EQ(kAlreadyLocked, DriverStatus(lock));
  c_.lock.expires_ms = 1;
  ASSERT_EQ(0, Send(&lock));
  EXPECT_EQ(0u, DriverStatus(lock));

  // Held by a process that has ended.
  pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  c_.lock = EmuLock{child, 0};
  ASSERT_EQ(0, Send(&lock));
  EXPECT_EQ(0u, DriverStatus(lock));
}

// Given a queue of events, the four controls should walk it and say
// "No more events" at its ends and "AEN clobber" once after an overrun.
TEST_F(R3xxDriverTest, EventQueue) {
  Bytes newest = R3xx(0x102, Bytes(112, 0));
  ASSERT_EQ(0, Send(&newest));
  EXPECT_EQ(kNoMoreEvents, DriverStatus(newest));
  PostEvent(&world_, &c_, 0x19, 2, "port 3", "");
  PostEvent(&world_, &c_, 0x29, 1, "unit 0", "Verify started");
  Bytes oldest = R3xx(0x103, Bytes(112, 0));
  ASSERT_EQ(0, Send(&oldest));
  EXPECT_EQ(1u, emu_bytes::Get32(oldest.data(), 1536));
  EXPECT_EQ(0x19, emu_bytes::Get16(oldest.data(), 1544));
  EXPECT_EQ(2, oldest[1546]);
  EXPECT_STREQ("port 3", reinterpret_cast<const char*>(oldest.data() + 1550));
  Bytes next = R3xx(0x104, emu_bytes::Le(1, 112));
  ASSERT_EQ(0, Send(&next));
  EXPECT_EQ(2u, emu_bytes::Get32(next.data(), 1536));
  EXPECT_STREQ("Verify started", reinterpret_cast<const char*>(next.data() + 1550 + 7));
  Bytes after = R3xx(0x104, emu_bytes::Le(2, 112));
  ASSERT_EQ(0, Send(&after));
  EXPECT_EQ(kNoMoreEvents, DriverStatus(after));
  EXPECT_EQ(2u, emu_bytes::Get32(after.data(), 1536));  // left as it was
  Bytes previous = R3xx(0x105, emu_bytes::Le(2, 112));
  ASSERT_EQ(0, Send(&previous));
  EXPECT_EQ(1u, emu_bytes::Get32(previous.data(), 1536));
  c_.events.overrun = true;
  ASSERT_EQ(0, Send(&newest));
  EXPECT_EQ(kEventsLost, DriverStatus(newest));
  ASSERT_EQ(0, Send(&newest));
  EXPECT_EQ(0u, DriverStatus(newest));
}

// Given the R100 controller, its own packets should answer the identity
// and fail unknown tables with flags byte and status byte.
TEST(R100FirmwareTest, IdentityAndErrors) {
  World w = MakeExampleWorld();
  EmuController& c = w.controllers[3];
  Bytes buf = R100Param(0x402, 8, 16);
  ASSERT_EQ(0, R100Ioctl(w, c, 0x1F, buf.data()));
  EXPECT_EQ(0, buf[516]);
  EXPECT_STREQ("R100-4LP", reinterpret_cast<const char*>(buf.data() + 1028));
  buf = R100Param(0x999, 8, 16);
  ASSERT_EQ(0, R100Ioctl(w, c, 0x1F, buf.data()));
  EXPECT_EQ(0xC1, buf[516]);
  EXPECT_EQ(0x15, buf[517]);
  buf = R100Param(0x402, 99, 16);
  ASSERT_EQ(0, R100Ioctl(w, c, 0x1F, buf.data()));
  EXPECT_EQ(0x16, buf[517]);
  buf[512] = 0x1E;
  ASSERT_EQ(0, R100Ioctl(w, c, 0x1F, buf.data()));
  EXPECT_EQ(0xD2, buf[516]);
  EXPECT_EQ(0, buf[517]);
  // The unit table: descriptor length + 3, then the descriptor.
  buf = R100Param(0x300, 5, 2);
  ASSERT_EQ(0, R100Ioctl(w, c, 0x1F, buf.data()));
  EXPECT_EQ(12 + 2 * 12 + 3, emu_bytes::Get16(buf.data(), 1028));
}

}  // namespace
