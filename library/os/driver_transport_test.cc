#include "library/os/driver_transport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "library/backend/r300/param_access.h"
#include "library/messages/last_error.h"
#include "library/os/fake_platform.h"
#include "library/os/fake_r3xx_driver.h"

namespace {

// One R3xx controller (host 0 on /dev/kqa15) and one R100 (host 1).
class TransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake.os.SetDevices("240 kqe\n250 kqa\n");
    fake.os.dirs["/proc/scsi/dv-R3xx"] = {"0"};
    fake.os.dirs["/proc/scsi/dv-xxxx"] = {"1"};
    fake.os.Bind("kqa", 15);
    fake.os.Bind("kqe", 15);
    driver.Set("/dev/kqa15", 0x402, 14, {8, 0, 0, 0});
    driver.Set("/dev/kqa15", 0x403, 3, {12});
    fake.os.ioctl = [this](const std::string& path, unsigned long request,
                           void* arg) {
      if (path == "/dev/kqe15") return r100(request, arg);
      return driver.Handle(path, request, arg);
    };
    fake.Start();
    fake.os.opened.clear();
    fake.os.closes = 0;
    id.bytes[1] = 0;
  }

  int PortCount(uint32_t* count) {
    *count = 0xDEAD;
    return get_param(nullptr, id.lo(), id.hi(), count, sizeof *count, 0x403,
                     3, 1);
  }

  FakeOsFixture fake;
  FakeR3xxDriver driver;
  std::function<int(unsigned long, void*)> r100;
  KQ_ObjectId id = KQ_ObjectId::Empty();
};

// Faults the R3xx driver can answer with, and what the record holds.
TEST_F(TransportTest, R3xxFaultTable) {
  const struct {
    const char* name;
    int busy;
    int err;
    uint32_t status;
    uint16_t fw_error;
    int result;
    std::string text;
    int ioctls;
  } cases[] = {
      {"three busy answers", 3, 0, 0, 0, 0, "", 4},
      {"a thousand busy answers", 1000, 0, 0, 0, -1,
       std::string("(0x09:0x0010): ") + std::strerror(EBUSY), 1000},
      {"five busy answers", 5, 0, 0, 0, 0, "", 6},
      {"another errno", 0, EIO, 0, 0, -1,
       std::string("(0x09:0x0005): ") + std::strerror(EIO), 1},
      {"driver status", 0, 0, 0x1002, 0, -1, "(0x06:0x1002): Already locked",
       1},
      {"no more events", 0, 0, 0x1003, 0, 0, "", 1},
      {"aen clobber", 0, 0, 0x1004, 0, 0, "", 1},
      {"firmware error", 0, 0, 0, 0x0100, -1, "the description the detail",
       1},
  };
  for (const auto& c : cases) {
    clear_last_error();
    driver.busy_answers = c.busy;
    driver.errno_answer = c.err;
    driver.driver_status = c.status;
    driver.firmware_error = c.fw_error;
    driver.error_detail = "the detail";
    driver.error_description = "the description";
    fake.os.ioctls = 0;
    fake.os.usleeps = 0;
    uint32_t count;
    EXPECT_EQ(c.result, PortCount(&count)) << c.name;
    EXPECT_EQ(c.text, last_error().text) << c.name;
    EXPECT_EQ(c.ioctls, fake.os.ioctls) << c.name;
    EXPECT_EQ(c.ioctls - 1, fake.os.usleeps) << c.name;
    if (c.result == 0 && c.status == 0) {
      EXPECT_EQ(12u, count) << c.name;
    } else {
      EXPECT_EQ(0u, count) << c.name;  // cleared before the request
    }
    driver.busy_answers = 0;
    driver.errno_answer = 0;
    driver.driver_status = 0;
    driver.firmware_error = 0;
  }
  // Out of memory is retried like busy.
  int enomem_left = 2;
  fake.os.ioctl = [&](const std::string& path, unsigned long request,
                      void* arg) {
    if (enomem_left-- > 0) {
      errno = ENOMEM;
      return -1;
    }
    return driver.Handle(path, request, arg);
  };
  uint32_t count;
  EXPECT_EQ(0, PortCount(&count));
  EXPECT_EQ(12u, count);
}

// The firmware's two texts are recorded, the first kept aside.
TEST_F(TransportTest, FirmwareErrorTexts) {
  driver.firmware_error = 0x0100;
  driver.error_detail = "port 3";
  driver.error_description = "";
  uint32_t count;
  EXPECT_EQ(-1, PortCount(&count));
  EXPECT_EQ(0x20008u, last_error().flags);
  EXPECT_EQ(0x100u, last_error().controller_code);
  EXPECT_STREQ("(0x03:0x0100): SGL entry contains zero data port 3",
               last_error().text);
  EXPECT_STREQ("port 3", last_error().extra_text);
  // A description filling the whole area is cut there.
  driver.error_detail = std::string(200, 'd');
  EXPECT_EQ(-1, PortCount(&count));
  EXPECT_EQ(97u, std::strlen(last_error().extra_text));
}

// A status answer leaves the caller's block and data as they were.
TEST_F(TransportTest, StatusAnswerLeavesCallerBuffers) {
  driver.driver_status = 0x1003;
  int fd;
  ASSERT_EQ(0, open_controller(nullptr, id.lo(), id.hi(), &fd));
  KQ_IoctlHeader header = {};
  header.control_code = kCtlOldestEvent;
  KQ_FirmwareCommand command;
  std::memset(&command, 0x5A, sizeof command);
  uint8_t event[112];
  std::memset(event, 0x77, sizeof event);
  EXPECT_EQ(0, send_r3xx_command(nullptr, fd, &header, &command, event,
                                 sizeof event));
  EXPECT_EQ(0x1003u, header.status);
  EXPECT_EQ(0x5A, command.bytes[600]);
  EXPECT_EQ(0x77, event[50]);
  close_controller(nullptr, fd);
  // The request carried the data length and header size.
  EXPECT_EQ(112, driver.last_buffer[20]);
  EXPECT_EQ(0x80, driver.last_buffer[636]);
}

// Every request opens the node and closes it again.
TEST_F(TransportTest, NodeClosedAfterEveryRequest) {
  uint32_t count;
  PortCount(&count);
  driver.errno_answer = EIO;
  PortCount(&count);
  EXPECT_EQ((std::vector<std::string>{"/dev/kqa15", "/dev/kqa15"}),
            fake.os.opened);
  EXPECT_EQ(2, fake.os.closes);
  // A controller without a node fails at the open.
  KQ_ObjectId none = id;
  none.bytes[1] = 7;
  EXPECT_EQ(-1, get_param(nullptr, none.lo(), none.hi(), &count,
                          sizeof count, 0x403, 3, 1));
  EXPECT_EQ(0x2u, last_error().flags);
}

// The lock takes ten immediate attempts, then fails with the last error.
TEST_F(TransportTest, DriverLock) {
  EXPECT_EQ(0, driver_lock(nullptr, id.lo(), id.hi(), 5000));
  EXPECT_TRUE(driver.firmware["/dev/kqa15"].locked);
  EXPECT_EQ(5000u, driver.last_buffer[1536] | driver.last_buffer[1537] << 8);
  EXPECT_EQ(0, driver_unlock(nullptr, id.lo(), id.hi()));
  EXPECT_FALSE(driver.firmware["/dev/kqa15"].locked);
  EXPECT_EQ(-1, driver_unlock(nullptr, id.lo(), id.hi()));
  EXPECT_STREQ("(0x06:0x1001): Not locked", last_error().text);

  driver.lock_held_elsewhere = true;
  driver.control_codes.clear();
  fake.os.usleeps = 0;
  EXPECT_EQ(-1, driver_lock(nullptr, id.lo(), id.hi(), 5000));
  EXPECT_EQ(std::vector<uint32_t>(10, 0x106), driver.control_codes);
  EXPECT_EQ(0, fake.os.usleeps);
  EXPECT_STREQ("(0x06:0x1002): Already locked", last_error().text);
}

// R100 packets: statuses become controller errors, errno an OS error.
TEST_F(TransportTest, R100FaultTable) {
  const struct {
    const char* name;
    int ioctl_result;
    int err;
    uint8_t status, flags;
    int result;
    std::string text;
    bool data_back;
  } cases[] = {
      {"success", 0, 0, 0, 0, 0, "", true},
      {"firmware error", 0, 0, 0xC1, 0x15, -1,
       "(0x0E:0x15C1): Parameter table does not exist", false},
      {"unknown firmware error", -1, EIO, 0xC1, 0x77, -1,
       "(0x0E:0x77C1): R100 controller message not found", false},
      {"ioctl error", -1, ENXIO, 0, 0, -1,
       std::string("(0x09:0x0006): ") + std::strerror(ENXIO), false},
      {"flags without status", 0, 0, 0, 0x15, 0, "", true},
  };
  KQ_ObjectId r100_id = id;
  r100_id.bytes[1] = 1;
  for (const auto& c : cases) {
    clear_last_error();
    unsigned long seen_request = 0;
    r100 = [&](unsigned long request, void* arg) {
      seen_request = request;
      uint8_t* buf = static_cast<uint8_t*>(arg);
      EXPECT_EQ(4, buf[0]);         // data length
      EXPECT_EQ(0x42, buf[512]);    // the packet
      EXPECT_EQ(0xAB, buf[1024]);   // the data
      buf[512 + 4] = c.status;
      buf[512 + 5] = c.flags;
      buf[512 + 9] = 0x99;
      buf[1024] = 0xCD;
      errno = c.err;
      return c.ioctl_result;
    };
    int fd;
    ASSERT_EQ(0, open_controller(nullptr, r100_id.lo(), r100_id.hi(), &fd));
    uint8_t packet[512] = {0x42};
    uint8_t data[4] = {0xAB};
    EXPECT_EQ(c.result,
              send_r100_command(nullptr, fd, packet, data, 4, kR100Command))
        << c.name;
    close_controller(nullptr, fd);
    EXPECT_EQ(0x1Fu, seen_request);
    EXPECT_EQ(0x99, packet[9]) << c.name;  // always copied back
    EXPECT_EQ(c.data_back ? 0xCD : 0xAB, data[0]) << c.name;
    EXPECT_EQ(c.text, last_error().text) << c.name;
    if (c.status != 0) {
      EXPECT_EQ(0x10008u, last_error().flags) << c.name;
    }
  }
}

}  // namespace
