// For tests: a world behind the platform seam with a device manager built
// on it, both taken down again after each test, and a real folder of the
// test's own.
#ifndef KQ_SIM_EMULATED_WORLD_FIXTURE_H_
#define KQ_SIM_EMULATED_WORLD_FIXTURE_H_

#include <gtest/gtest.h>

#include <ftw.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "library/os/object_id.h"
#include "library/messages/last_error.h"
#include "library/os/device_manager.h"
#include "library/os/platform.h"
#include "sim/emu_bytes.h"
#include "sim/emulated_platform.h"
#include "sim/fault_rules.h"
#include "sim/seam_swap_test_support.h"
#include "sim/seen_request.h"
#include "sim/world.h"

/// Base of the tests that run the library on an emulated world.
class EmulatedWorldFixture : public ::testing::Test {
 protected:
  /// Puts world_ behind the seam, then builds a fresh device manager on it;
  /// requests_ gets every driver request from then on.
  void Install() {
    InstallPlatform();
    Restart();
  }
  /// Only puts world_ behind the seam.
  void InstallPlatform() {
    os_ = std::make_unique<EmulatedPlatform>(&world_, log_path_);
    os_->KeepRequests(&requests_);
    seam_.UsePlatform(os_.get());
  }
  /// Another platform behind the seam until the end of the test (os_.get()
  /// puts the world back); the library asks again what it asks of a
  /// platform only once.
  void UsePlatform(Platform* other) { seam_.UsePlatform(other); }
  /// A fresh device manager on the same world and platform, as a new run:
  /// the drivers bind their nodes to the world as it is now.
  void Restart() {
    if (os_ != nullptr) os_->ReloadDrivers();
    clear_last_error();
    seam_.UseManager(nullptr);
    manager_ = std::make_unique<KQ_DeviceManager>();
    seam_.UseManager(manager_.get());
  }
  void TearDown() override {
    seam_.Undo();
    if (!folder_.empty()) {
      EXPECT_EQ(0, ::nftw(folder_.c_str(), RemoveEntry, 8, FTW_DEPTH | FTW_PHYS)) << folder_;
    }
  }
  /// The test's own real folder, made on first use and removed with all it
  /// holds after the test; "" when it cannot be made.
  const std::string& Folder() {
    if (folder_.empty()) {
      char dir[] = "/tmp/kq_world_fixture_XXXXXX";
      if (::mkdtemp(dir) != nullptr) folder_ = dir;
    }
    return folder_;
  }
  /// Writes a real file of the test's own folder; the folder's path, which
  /// the emulator reads from the real file system.
  std::string WriteFile(const std::string& name, const std::string& content) {
    const std::string path = Folder() + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    return folder_;
  }

  // Building a world in code.
  /// Lists a driver (kqe, kqa, kqn) in /proc/devices.
  void AddDriver(const std::string& name, int major) {
    EmuDeviceMajor m;
    m.major = major;
    m.name = name;
    world_.system.char_devices.push_back(m);
  }
  /// A controller of a driver on a SCSI host, with the architecture ID its
  /// firmware reports; its drivers list it after the ones added before.
  EmuController& AddController(int host, const std::string& driver, int arch) {
    EmuController c;
    c.host = host;
    c.driver = driver;
    c.arch_id = arch;
    world_.controllers.push_back(c);
    return world_.controllers.back();
  }
  /// Sets a plain-data parameter of a controller.
  void SetParam(int host, unsigned table, unsigned param, const Bytes& value) {
    world_.Controller(host)->params[ParamKey(table, param)] = value;
  }
  Bytes Param(int host, unsigned table, unsigned param) {
    return world_.Controller(host)->params[ParamKey(table, param)];
  }
  /// A firmware error for GET and SET of one parameter (R3xx code, or R100
  /// flags*256+status), every time.
  void FailParam(int host, unsigned table, unsigned param, int code) {
    EmuFirmwareFault f;
    f.host = host;
    f.table = static_cast<int>(table);
    f.param = static_cast<int>(param);
    f.code = code;
    world_.faults.firmware_errors.push_back(f);
  }
  /// An odd answer: reads of one parameter answer these bytes, every time.
  void AnswerParam(int host, unsigned table, unsigned param, const Bytes& value) {
    EmuParamAnswer a;
    a.host = host;
    a.table = static_cast<int>(table);
    a.param = static_cast<int>(param);
    a.data = emu_bytes::ToHex(value);
    AddParamAnswer(world_, a);
  }
  /// The controller ID of a host.
  static KQ_ObjectId ControllerId(int host) {
    KQ_ObjectId id = KQ_ObjectId::Empty();
    id.bytes[0] = 1;
    id.bytes[1] = static_cast<uint8_t>(host);
    return id;
  }
  /// Driver requests seen with a control code.
  size_t RequestsWith(unsigned long control) const {
    size_t n = 0;
    for (const SeenRequest& r : requests_) n += r.control == control ? 1 : 0;
    return n;
  }

  World world_;
  /// The real file that stands for /var/log/kq_mgmt.log; set before Install().
  std::string log_path_ = "/nonexistent/log";
  std::unique_ptr<EmulatedPlatform> os_;
  std::unique_ptr<KQ_DeviceManager> manager_;
  std::vector<SeenRequest> requests_;

 private:
  static int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) {
    return std::remove(path);
  }

  SeamSwap seam_;
  std::string folder_;
};

#endif  // KQ_SIM_EMULATED_WORLD_FIXTURE_H_
