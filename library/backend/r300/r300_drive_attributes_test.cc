// Drive getters, port map, drive and port lists and the ATA and SCSI
// pass-through, on the emulated family-8 controller.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "library/api/api_drives.h"
#include "library/api/object_id_codec.h"
#include "library/backend/r300/r300_ata_passthrough.h"
#include "library/backend/r300/r300_unit_queries.h"
#include "library/dispatch/backend_objects.h"
#include "library/messages/last_error.h"
#include "library/dispatch/family_world_fixture.h"

namespace {

constexpr uint32_t kHost = 3;  // family 8

KQ_ObjectId DriveId(uint8_t port, uint32_t host = kHost) {
  KQ_ObjectId id;
  EXPECT_EQ(0, make_drive_id(host, port, &id));
  return id;
}

class R300DriveTest : public FamilyWorld {
 protected:
  void SetUp() override {
    FamilyWorld::SetUp();
    Emu(kHost).port_count = 128;
    // Families are found at the first look-up; the tests count from after it.
    manager_->lookupFamily(Lo(kHost), Hi());
    requests_.clear();
  }
  // A drive on a port; the firmware pads its texts with NULs.
  EmuDrive& PutDrive(uint8_t port, uint8_t status = 0x81) {
    EmuController& c = Emu(kHost);
    EmuDrive* d = c.Drive(port);
    if (d == nullptr) {
      c.drives.emplace_back();
      d = &c.drives.back();
      d->port = port;
    }
    d->status = status;
    return *d;
  }
  void PutDrive(uint8_t port, uint8_t attachment, const std::string& model,
                const std::string& serial, const std::string& firmware,
                uint32_t blocks) {
    EmuDrive& d = PutDrive(port);
    d.capacity = blocks;
    d.model = model;
    d.serial = serial;
    d.firmware = firmware;
    d.flags = 1;
    d.attachment = attachment;
  }
  size_t Requests() const { return requests_.size(); }
  // The packet and data length of the last drive pass-through sent.
  const SeenRequest& LastPassThrough() const {
    for (size_t i = requests_.size(); i-- > 0;)
      if (requests_[i].control == 0x108 && (requests_[i].packet()[0] & 0x1F) == 0x11)
        return requests_[i];
    static const SeenRequest none = [] {
      SeenRequest r;
      r.sent.assign(1536, 0);
      return r;
    }();
    ADD_FAILURE() << "no pass-through sent";
    return none;
  }
};

TEST_F(R300DriveTest, AttributesOfDrivesOnEveryInterface) {
  struct Case {
    const char* name;
    uint8_t port;
    uint8_t attachment;
    std::string model, serial, firmware;
    const char* want_model;
    const char* want_serial;
    const char* want_firmware;
    uint32_t blocks;
  };
  const Case cases[] = {
      {"sata direct", 0, 1, "  KQ-SATA 500 ", "\tS123\n", "FW01", "KQ-SATA 500",
       "S123", "FW01", 976773168u},
      {"sas direct", 1, 3, "SAS-15K", "SAS9", " 0002", "SAS-15K", "SAS9",
       "0002", 585937500u},
      {"sata in an enclosure", 20, 5, "ENC SATA  ", "E1", "A", "ENC SATA",
       "E1", "A", 1000u},
      {"sas in an enclosure", 127, 7, std::string(40, 'M'),
       std::string(20, 'S'), "12345678", nullptr, nullptr, "12345678",
       0xFFFFFFFFu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutDrive(c.port, c.attachment, c.model, c.serial, c.firmware, c.blocks);
    const KQ_ObjectId id = DriveId(c.port);
    char model[64];
    char serial[32];
    char firmware[32];
    std::memset(model, 'x', sizeof model);
    std::memset(serial, 'x', sizeof serial);
    std::memset(firmware, 'x', sizeof firmware);
    uint64_t blocks = 0;
    uint8_t status = 0;
    uint8_t flags = 0;
    ASSERT_EQ(0, get_drive_model(id.lo(), id.hi(), model));
    ASSERT_EQ(0, get_drive_serial_number(id.lo(), id.hi(), serial));
    ASSERT_EQ(0, get_drive_firmware_version(id.lo(), id.hi(), firmware));
    ASSERT_EQ(0, get_drive_capacity(id.lo(), id.hi(), &blocks));
    ASSERT_EQ(0, get_drive_status(id.lo(), id.hi(), &status));
    ASSERT_EQ(0, get_drive_flags(id.lo(), id.hi(), &flags));
    EXPECT_STREQ(c.want_model ? c.want_model : c.model.c_str(), model);
    EXPECT_STREQ(c.want_serial ? c.want_serial : c.serial.c_str(), serial);
    EXPECT_STREQ(c.want_firmware, firmware);
    EXPECT_EQ(c.blocks, blocks);
    EXPECT_EQ(0x81, status);
    EXPECT_EQ(1, flags);
  }
}

TEST_F(R300DriveTest, DriveListHoldsThePortsWithADrive) {
  PutDrive(0, 0x81);
  PutDrive(5, 0x80);
  PutDrive(6, 0x01);  // below 0x80: no drive
  PutDrive(127, 0xFF);
  KQ_ObjectId controller;
  ASSERT_EQ(0, make_controller_id(kHost, &controller));
  KQ_ObjectIdList list;
  ASSERT_EQ(0, get_drive_list(controller.lo(), controller.hi(), &list));
  ASSERT_EQ(3, list.count);
  EXPECT_EQ(0, list.ids[0].bytes[2]);
  EXPECT_EQ(5, list.ids[1].bytes[2]);
  EXPECT_EQ(127, list.ids[2].bytes[2]);
  EXPECT_EQ(kKindPort, list.ids[2].bytes[0]);
}

TEST_F(R300DriveTest, PortListFollowsThePortCount) {
  KQ_ObjectId controller;
  ASSERT_EQ(0, make_controller_id(kHost, &controller));
  KQ_ObjectIdList list;
  Emu(kHost).port_count = 8;
  ASSERT_EQ(0, get_port_list(controller.lo(), controller.hi(), &list));
  ASSERT_EQ(8, list.count);
  EXPECT_EQ(7, list.ids[7].bytes[2]);
  // A controller without ports has no port 0 either.
  Emu(kHost).port_count = 0;
  ASSERT_EQ(0, get_port_list(controller.lo(), controller.hi(), &list));
  EXPECT_EQ(0, list.count);
}

TEST_F(R300DriveTest, StatusOfNoPortAndOfAnUnreadableMap) {
  KQ_ObjectId none;
  ASSERT_EQ(0, make_drive_id(kHost, 0xFF, &none));
  uint8_t status = 7;
  const size_t before = Requests();
  ASSERT_EQ(0, get_drive_status(none.lo(), none.hi(), &status));
  EXPECT_EQ(0, status);
  EXPECT_EQ(before, Requests());
  FailParam(kHost, 2, 3, 0x10C);
  status = 7;
  const KQ_ObjectId id = DriveId(1);
  EXPECT_EQ(-1, get_drive_status(id.lo(), id.hi(), &status));
  EXPECT_EQ(7, status);
}

TEST_F(R300DriveTest, PresenceOfPortsBeyondTheMapIsNeverAsked) {
  PutDrive(127, 0x81);
  KQ_ObjectId controller;
  ASSERT_EQ(0, make_controller_id(kHost, &controller));
  const size_t before = Requests();
  for (uint32_t port : {128u, 200u, 255u}) {
    EXPECT_EQ(0, drive_present(&KQ_R300Backend, controller.lo(),
                               controller.hi(), port));
  }
  EXPECT_EQ(before, Requests());
  EXPECT_EQ(0x80, drive_present(&KQ_R300Backend, controller.lo(),
                                controller.hi(), 127));
}

TEST_F(R300DriveTest, StatusListInListOrder) {
  PutDrive(3, 0x81);
  PutDrive(9, 0x80);
  KQ_ObjectIdList list;
  reset_id_list(&list);
  append_id(&list, DriveId(9));
  append_id(&list, DriveId(3));
  KQ_ObjectId none;
  ASSERT_EQ(0, make_drive_id(kHost, 0xFF, &none));
  append_id(&list, none);
  uint8_t out[3] = {1, 1, 1};
  ASSERT_EQ(0, get_drive_status_list(&list, out, sizeof out));
  EXPECT_EQ(0x80, out[0]);
  EXPECT_EQ(0x81, out[1]);
  EXPECT_EQ(0, out[2]);
  EXPECT_EQ(-1, get_drive_status_list(&list, out, 2));  // no room for three
  EXPECT_EQ(0x7Au, last_error().library_code);
}

TEST_F(R300DriveTest, SmartAndIdentifyPackets) {
  EmuDrive& drive = PutDrive(6);
  drive.power_on_hours = 4321;
  const KQ_ObjectId id = DriveId(6);
  uint8_t data[512] = {};
  ASSERT_EQ(0, get_drive_smart_data(id.lo(), id.hi(), data));
  // The drive's sector: attribute 9 (power-on hours) second, and the last
  // byte makes the sum of all 512 zero.
  EXPECT_EQ(9, data[2 + 12]);
  EXPECT_EQ(4321, data[2 + 12 + 5] | data[2 + 12 + 6] << 8);
  uint8_t sum = 0;
  for (uint8_t b : data) sum = static_cast<uint8_t>(sum + b);
  EXPECT_EQ(0, sum);
  EXPECT_NE(0, data[511]);
  const uint8_t* p = LastPassThrough().packet();
  EXPECT_EQ(0xB1, p[0]);
  EXPECT_EQ(7, p[1]);  // two SGL words on a 32-bit kernel
  EXPECT_EQ(0xFF, p[2]);
  EXPECT_EQ(6, p[3]);
  EXPECT_EQ(1, p[5]);
  EXPECT_EQ(13, p[6]);
  EXPECT_EQ(0xD0, p[8]);
  EXPECT_EQ(1, p[10]);
  EXPECT_EQ(0x4F, p[14]);
  EXPECT_EQ(0xC2, p[16]);
  EXPECT_EQ(0xB0, p[19]);
  EXPECT_EQ(512u, LastPassThrough().length());
  drive.model = "KQD-IDENT";
  ASSERT_EQ(0, get_drive_identify_data(id.lo(), id.hi(), data));
  EXPECT_EQ(0xEC, LastPassThrough().packet()[19]);
  EXPECT_EQ(0, LastPassThrough().packet()[8]);
  // The model from word 27, the first character of each word in its high byte.
  EXPECT_EQ('Q', data[27 * 2]);
  EXPECT_EQ('K', data[27 * 2 + 1]);
}

TEST_F(R300DriveTest, AtaPassThroughAllowsOnlyItsCommands) {
  PutDrive(2);
  const KQ_ObjectId id = DriveId(2);
  uint8_t data[512];
  struct Case {
    const char* name;
    uint16_t features, count;
    uint8_t command;
    bool with_buffer;
    int result;
    uint32_t error;
  };
  const Case cases[] = {
      {"smart read data", 0xD0, 1, 0xB0, true, 0, 0},
      {"smart return status", 0xDA, 0, 0xB0, false, 0, 0},
      {"smart write log", 0xD6, 1, 0xB0, true, -1, 0x54},
      {"write dma", 0, 1, 0xCA, true, -1, 0x53},
      {"identify of many sectors", 0, 0, 0xEC, true, -1, 0x53},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uint16_t f = c.features, n = c.count, lo = 0, mid = 0x4F, hi = 0xC2;
    uint8_t device = 0, command = c.command;
    EXPECT_EQ(c.result,
              send_drive_ata_command_ext(id.lo(), id.hi(), 1, 13, &f, &n, &lo,
                                         &mid, &hi, &device, &command,
                                         c.with_buffer ? data : nullptr, 30));
    if (c.result != 0) {
      EXPECT_EQ(c.error, last_error().library_code);
    } else {
      EXPECT_EQ(0x50, command);  // registers come back from the drive
      EXPECT_EQ(3 << 4 | 1, LastPassThrough().packet()[5]);
    }
  }
}

TEST_F(R300DriveTest, ScsiPassThroughPacketAndChecks) {
  PutDrive(9).model = "KQD-SCSI";
  const KQ_ObjectId id = DriveId(9);
  const uint8_t inquiry[6] = {0x12, 0, 0, 0, 36, 0};
  uint8_t data[36];
  uint8_t sense[18];
  ASSERT_EQ(0, send_drive_scsi_command(id.lo(), id.hi(), 129, inquiry, 6,
                                       sense, sizeof sense, data, sizeof data,
                                       200));
  EXPECT_EQ(0, std::memcmp("KQD-SCSI", data + 16, 8));  // the drive's answer
  const uint8_t* p = LastPassThrough().packet();
  EXPECT_EQ(0xF1, p[0]);
  EXPECT_EQ(69, p[1]);
  EXPECT_EQ(9, p[3]);
  EXPECT_EQ(15 << 4, p[5]);
  EXPECT_EQ(129, p[6]);
  EXPECT_EQ(0x40, p[10]);
  EXPECT_EQ(0x12, p[12]);
  EXPECT_EQ(36, p[16]);
  EXPECT_EQ(36u, LastPassThrough().length());

  struct Case {
    const char* name;
    bool unit_id;
    uint8_t opcode;
    uint32_t direction;
    bool with_data;
    uint32_t error;
  };
  const Case cases[] = {
      {"a unit is no drive", true, 0x12, 129, true, 0x0A},
      {"write is not passed", false, 0x2A, 130, true, 0x7B},
      {"direction without bit 7", false, 0x12, 1, true, 0x7A},
      {"direction past 131", false, 0x12, 132, true, 0x7A},
      {"data direction without data", false, 0x12, 129, false, 0x7A},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KQ_ObjectId target = id;
    if (c.unit_id) {
      ASSERT_EQ(0, make_unit_id(kHost, 0xFF, 0, 0xFF, 0xFF, &target));
    }
    uint8_t cdb[6] = {c.opcode, 0, 0, 0, 36, 0};
    EXPECT_EQ(-1, send_drive_scsi_command(target.lo(), target.hi(),
                                          c.direction, cdb, 6, sense,
                                          sizeof sense,
                                          c.with_data ? data : nullptr,
                                          c.with_data ? sizeof data : 0, 0));
    EXPECT_EQ(c.error, last_error().library_code);
  }
}

TEST_F(R300DriveTest, ScsiPassThroughOnlyOnTheNewestFamily) {
  KQ_ObjectId id;
  ASSERT_EQ(0, make_drive_id(kR355, 1, &id));  // family 6
  const uint8_t unit_ready[6] = {};
  EXPECT_EQ(-1, send_drive_scsi_command(id.lo(), id.hi(), 128, unit_ready, 6,
                                        nullptr, 0, nullptr, 0, 0));
  EXPECT_EQ(0x02u, last_error().library_code);
}

TEST(AtaTimeoutTest, CodeOfATimeOut) {
  struct Case {
    uint32_t seconds;
    uint8_t code;
  };
  const Case cases[] = {{0, 0}, {5, 0}, {9, 0}, {10, 1}, {99, 9},
                        {150, 15}, {200, 15}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.code, ata_timeout_code(c.seconds)) << c.seconds;
  }
}

TEST_F(R300DriveTest, DriveOperationsWantADriveId) {
  KQ_ObjectId unit;
  ASSERT_EQ(0, make_unit_id(kHost, 0xFF, 0, 0xFF, 0xFF, &unit));
  char model[64];
  EXPECT_EQ(-1, get_drive_model(unit.lo(), unit.hi(), model));
  EXPECT_EQ(0x0Au, last_error().library_code);
  KQ_ObjectId port;
  ASSERT_EQ(0, get_drive_port_id(DriveId(4).lo(), DriveId(4).hi(), &port));
  EXPECT_EQ(kKindPort, port.bytes[0]);
  EXPECT_EQ(4, port.bytes[2]);
}

}  // namespace
