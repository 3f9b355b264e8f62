#include "library/os/driver_transport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "library/backend/r300/param_access.h"
#include "library/messages/last_error.h"
#include "sim/emulated_world_fixture.h"

namespace {

// One R3xx controller (host 0, 12 ports) and one R100 (host 1).
class TransportTest : public EmulatedWorldFixture {
 protected:
  void SetUp() override {
    AddDriver("kqe", 240);
    AddDriver("kqa", 250);
    AddController(0, "kqa", 8).port_count = 12;
    AddController(1, "kqe", 3);
    Install();
  }

  int PortCount(uint32_t* count) {
    *count = 0xDEAD;
    return get_param(nullptr, id.lo(), id.hi(), count, sizeof *count, 0x403,
                     3, 1);
  }
  const Bytes& LastSent() const { return requests_.back().sent; }

  KQ_ObjectId id = ControllerId(0);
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
    EmuFaults& f = world_.faults;
    f.ebusy = c.busy;
    f.ioctl_errno = c.err;
    if (c.status != 0) {
      EmuDriverStatusFault status;
      status.status = static_cast<int>(c.status);
      f.driver_status.push_back(status);
    }
    if (c.fw_error != 0) {
      EmuFirmwareFault error;
      error.code = c.fw_error;
      error.detail = "the detail";
      error.description = "the description";
      f.firmware_errors.push_back(error);
    }
    requests_.clear();
    const int sleeps = os_->sleeps();
    uint32_t count;
    EXPECT_EQ(c.result, PortCount(&count)) << c.name;
    EXPECT_EQ(c.text, last_error().text) << c.name;
    EXPECT_EQ(static_cast<size_t>(c.ioctls), requests_.size()) << c.name;
    EXPECT_EQ(c.ioctls - 1, os_->sleeps() - sleeps) << c.name;
    if (c.result == 0 && c.status == 0) {
      EXPECT_EQ(12u, count) << c.name;
    } else {
      EXPECT_EQ(0u, count) << c.name;  // cleared before the request
    }
    f = EmuFaults();
  }
  // Out of memory is retried like busy.
  world_.faults.enomem = 2;
  uint32_t count;
  EXPECT_EQ(0, PortCount(&count));
  EXPECT_EQ(12u, count);
}

// The firmware's two texts are recorded, the first kept aside.
TEST_F(TransportTest, FirmwareErrorTexts) {
  EmuFirmwareFault error;
  error.code = 0x0100;
  error.detail = "port 3";
  world_.faults.firmware_errors.push_back(error);
  uint32_t count;
  EXPECT_EQ(-1, PortCount(&count));
  EXPECT_EQ(0x20008u, last_error().flags);
  EXPECT_EQ(0x100u, last_error().controller_code);
  EXPECT_STREQ("(0x03:0x0100): SGL entry contains zero data port 3",
               last_error().text);
  EXPECT_STREQ("port 3", last_error().extra_text);
  // A description filling the whole area is cut there.
  world_.faults.firmware_errors[0].detail = std::string(200, 'd');
  EXPECT_EQ(-1, PortCount(&count));
  EXPECT_EQ(97u, std::strlen(last_error().extra_text));
}

// A status answer leaves the caller's block and data as they were.
TEST_F(TransportTest, StatusAnswerLeavesCallerBuffers) {
  EmuDriverStatusFault status;
  status.status = 0x1003;
  world_.faults.driver_status.push_back(status);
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
  EXPECT_EQ(112, LastSent()[20]);
  EXPECT_EQ(0x80, LastSent()[636]);
}

// Every request opens the node and closes it again.
TEST_F(TransportTest, NodeClosedAfterEveryRequest) {
  const size_t opened = os_->opened().size();
  const size_t open = os_->open_files();
  uint32_t count;
  PortCount(&count);
  world_.faults.ioctl_errno = EIO;
  PortCount(&count);
  EXPECT_EQ((std::vector<std::string>{"/dev/kqa0", "/dev/kqa0"}),
            std::vector<std::string>(os_->opened().begin() + static_cast<long>(opened),
                                     os_->opened().end()));
  EXPECT_EQ(open, os_->open_files());  // both closed again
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
  EXPECT_EQ(static_cast<long>(getpid()), world_.Controller(0)->lock.pid);
  EXPECT_EQ(5000u, LastSent()[1536] | LastSent()[1537] << 8);
  EXPECT_EQ(0, driver_unlock(nullptr, id.lo(), id.hi()));
  EXPECT_EQ(0, world_.Controller(0)->lock.pid);
  EXPECT_EQ(-1, driver_unlock(nullptr, id.lo(), id.hi()));
  EXPECT_STREQ("(0x06:0x1001): Not locked", last_error().text);

  world_.Controller(0)->lock.pid = -1;  // another process holds it
  requests_.clear();
  const int sleeps = os_->sleeps();
  EXPECT_EQ(-1, driver_lock(nullptr, id.lo(), id.hi(), 5000));
  std::vector<unsigned long> controls;
  for (const SeenRequest& r : requests_) controls.push_back(r.control);
  EXPECT_EQ(std::vector<unsigned long>(10, 0x106), controls);
  EXPECT_EQ(sleeps, os_->sleeps());
  EXPECT_STREQ("(0x06:0x1002): Already locked", last_error().text);
}

// R100 packets: statuses become controller errors, errno an OS error. The
// command reads the one-byte parameter 0x405/3 (0xCD) into 0xAB.
TEST_F(TransportTest, R100FaultTable) {
  const struct {
    const char* name;
    int fw_error;  // flags*256 + status; 0 none
    int err;       // the ioctl's errno
    int result;
    std::string text;
    bool data_back;
  } cases[] = {
      {"success", 0, 0, 0, "", true},
      {"firmware error", 0x15C1, 0, -1,
       "(0x0E:0x15C1): Parameter table does not exist", false},
      {"unknown firmware error with EIO", 0x77C1, EIO, -1,
       "(0x0E:0x77C1): R100 controller message not found", false},
      {"ioctl error", 0, ENXIO, -1,
       std::string("(0x09:0x0006): ") + std::strerror(ENXIO), false},
      // Nothing comes back from a failed command: the data stays as sent.
      {"flags without status", 0x1500, 0, 0, "", false},
  };
  SetParam(1, 0x405, 3, {0xCD});
  KQ_ObjectId r100_id = ControllerId(1);
  for (const auto& c : cases) {
    clear_last_error();
    world_.faults = EmuFaults();
    if (c.fw_error != 0) {
      EmuFirmwareFault error;
      error.code = c.fw_error;
      error.ioctl_errno = c.err;
      world_.faults.firmware_errors.push_back(error);
    } else {
      world_.faults.ioctl_errno = c.err;
    }
    int fd;
    ASSERT_EQ(0, open_controller(nullptr, r100_id.lo(), r100_id.hi(), &fd));
    uint8_t packet[512] = {0x52, 4, 0, 0, 0, 0, 1};
    uint8_t data[5] = {0x05, 0x04, 3, 1, 0xAB};
    requests_.clear();
    EXPECT_EQ(c.result,
              send_r100_command(nullptr, fd, packet, data, 5, kR100Command))
        << c.name;
    close_controller(nullptr, fd);
    ASSERT_EQ(1u, requests_.size()) << c.name;
    const SeenRequest& seen = requests_.back();
    EXPECT_EQ(0x1Fu, seen.control);
    EXPECT_EQ(5, seen.sent[0]) << c.name;        // data length
    EXPECT_EQ(0x52, seen.sent[512]) << c.name;   // the packet
    EXPECT_EQ(0xAB, seen.sent[1028]) << c.name;  // the data
    // The packet always comes back as answered.
    EXPECT_EQ(0, std::memcmp(packet, seen.answered.data() + 512, sizeof packet)) << c.name;
    EXPECT_EQ(c.data_back ? 0xCD : 0xAB, data[4]) << c.name;
    EXPECT_EQ(c.text, last_error().text) << c.name;
    if ((c.fw_error & 0xFF) != 0) {
      EXPECT_EQ(0x10008u, last_error().flags) << c.name;
    }
  }
}

}  // namespace
