// The program's edge: the platform it runs on, the emulator when KQ_SIM
// names a state file, else the C library. Linked into kq_cli and the test
// programs, never into a library, so that the library links without the
// emulator.
#include <cstdlib>

#include "library/os/device_manager.h"
#include "library/os/linux_platform.h"
#include "library/os/platform.h"
#include "sim/emulated_platform_factory.h"

namespace {

Platform* ChosenPlatform() {
  const char* state = std::getenv("KQ_SIM");
  if (state != nullptr && *state != '\0') return MakeEmulatedPlatform(state);
  return new LinuxPlatform;
}

// Before main, as the library sets itself up: the platform first, then the
// library finds its controllers on it. One initialiser, so the order holds
// whatever order the linker gives the others.
[[maybe_unused]] const bool kLibraryStarted =
    (install_platform(ChosenPlatform()), start_library(), true);

}  // namespace
