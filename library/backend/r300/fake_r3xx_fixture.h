// Tests only: one R300 controller (host 0, node /dev/kqa15) answered by a
// FakeR3xxDriver, its ID in `id`.
#ifndef KQ_LIBRARY_BACKEND_R300_FAKE_R3XX_FIXTURE_H_
#define KQ_LIBRARY_BACKEND_R300_FAKE_R3XX_FIXTURE_H_

#include <gtest/gtest.h>

#include <string>

#include "library/api/object_id.h"
#include "library/os/fake_platform.h"
#include "library/os/fake_r3xx_driver.h"

class FakeR3xxFixture : public ::testing::Test {
 protected:
  static constexpr const char* kNode = "/dev/kqa15";

  void SetUp() override {
    fake.os.SetDevices("250 kqa\n");
    fake.os.dirs["/proc/scsi/dv-R3xx"] = {"0"};
    fake.os.Bind("kqa", 15);
    driver.Set(kNode, 0x402, 14, {4, 0, 0, 0});
    fake.os.ioctl = [this](const std::string& path, unsigned long request, void* arg) {
      return driver.Handle(path, request, arg);
    };
    fake.Start();
    id.bytes[0] = 1;
    id.bytes[1] = 0;
  }

  FakeOsFixture fake;
  FakeR3xxDriver driver;
  KQ_ObjectId id = KQ_ObjectId::Empty();
};

#endif  // KQ_LIBRARY_BACKEND_R300_FAKE_R3XX_FIXTURE_H_
