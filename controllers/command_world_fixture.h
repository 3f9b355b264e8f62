// For tests of the command objects: the example world behind the seam with
// the library started on it, an operation log that writes nothing, and
// standard output kept in quiet_ instead of printed.
#ifndef KQ_CONTROLLERS_COMMAND_WORLD_FIXTURE_H_
#define KQ_CONTROLLERS_COMMAND_WORLD_FIXTURE_H_

#include <iostream>
#include <sstream>
#include <streambuf>

#include "shell/operation_log.h"
#include "sim/emulated_world_fixture.h"
#include "sim/example_world.h"

class CommandWorldFixture : public EmulatedWorldFixture {
 protected:
  void SetUp() override {
    world_ = MakeExampleWorld();
    Install();
    OperationLog::setInstance(&log_);
    saved_out_ = std::cout.rdbuf(quiet_.rdbuf());
  }
  void TearDown() override {
    std::cout.rdbuf(saved_out_);
    OperationLog::setInstance(nullptr);
    EmulatedWorldFixture::TearDown();
  }

  OperationLog log_{"CLI", "", false};
  std::ostringstream quiet_;

 private:
  std::streambuf* saved_out_ = nullptr;
};

#endif  // KQ_CONTROLLERS_COMMAND_WORLD_FIXTURE_H_
