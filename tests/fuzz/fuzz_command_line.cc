// Fuzz target: command lines through the shell's reading, normalising and
// path resolution, on the emulated example world.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "controllers/controller_mgr.h"
#include "core/kq_exception.h"
#include "library/os/read_cache.h"
#include "shell/shell.h"
#include "sim/example_world.h"
#include "sim/seam_swap_test_support.h"

namespace {

// The readers' limit of a typed line.
constexpr size_t kLineLimit = 254;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The machine and the registry are built once (the world only answers the
  // reads path resolution makes); each input gets a fresh shell, so that it
  // starts from the host's focus.
  static EmulatedMachine* machine = new EmulatedMachine(MakeExampleWorld());
  static ControllerMgr* registry = new ControllerMgr;
  (void)machine;
  std::unique_ptr<Shell> shell(new Shell);
  Shell::setInstance(shell.get());
  std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  for (int n = 0; n < 4 && std::getline(input, line); ++n) {
    if (line.size() > kLineLimit) line.resize(kLineLimit);
    Shell::normalizeLine(line);
    Shell::lowerCaseLine(line);
    read_cache().Start();
    try {
      std::istringstream words(line);
      std::string first;
      words >> first;
      if (first == "focus" || first == "cf") {
        shell->setFocus(words);
      } else {
        shell->applyFocus(line);
        std::istringstream completed(line);
        std::string word;
        completed >> word;
        if (word.compare(0, 1, "/") == 0) shell->resolvePath(registry, word);
      }
    } catch (const KQ_Exception&) {
      // a refused line: what a user gets as an error message
    }
    read_cache().Stop();
  }
  Shell::setInstance(nullptr);
  return 0;
}
