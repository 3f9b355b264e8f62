#include "sim/emulated_platform_factory.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

#include "sim/emulated_platform.h"
#include "sim/world_store.h"

namespace {

// The state file keeps the world of the process's platform: a change is
// kept by the call that made it; what the driver keeps for itself (events
// handed out, its lock, used-up faults) and the nodes go with the next
// such call, when a command line ends, or at the end.
class StateFileKeeper : public WorldKeeper {
 public:
  explicit StateFileKeeper(WorldStore* store) : store_(store) {}
  int KeepPending() override { return store_->KeepPending(); }
  int Keep() override { return store_->Keep(); }
  int Take(std::string* message) override { return store_->Retake(message) ? 0 : -1; }
  void Release() override {
    std::string err;
    if (!store_->Release(&err)) std::fprintf(stderr, "%s\n", err.c_str());
  }

 private:
  WorldStore* store_;
};

WorldStore* process_store = nullptr;

void SaveAtExit() {
  // Between command lines the world is saved and not held.
  if (process_store == nullptr || !process_store->held()) return;
  std::string err;
  if (!process_store->SaveIfChanged(&err)) std::fprintf(stderr, "%s\n", err.c_str());
  process_store->Unlock();
}

}  // namespace

Platform* MakeEmulatedPlatform(const char* state_file) {
  // Built once per process and kept to its end, as the seam requires.
  auto* store = new WorldStore(state_file);
  std::string err;
  bool loaded = false;
  // Before main, an exception would end the program without a word.
  try {
    loaded = store->Load(&err);
  } catch (const std::bad_alloc&) {
    err = std::string("kq_sim: ") + state_file + ": out of memory";
  } catch (const std::exception& e) {
    err = std::string("kq_sim: ") + state_file + ": " + e.what();
  }
  if (!loaded) {
    std::fprintf(stderr, "%s\n", err.c_str());
    delete store;
    std::exit(1);
  }
  store->ObeySaveFault();
  process_store = store;
  std::atexit(SaveAtExit);
  auto* emulated = new EmulatedPlatform(&store->world(), store->LogPath());
  emulated->KeepWorldWith(new StateFileKeeper(store));
  // An unusable trace is reported and the command runs without it.
  const char* trace = std::getenv("KQ_SIM_TRACE");
  if (trace != nullptr && *trace != '\0' &&
      !emulated->TraceTo(trace, &err)) {
    std::fprintf(stderr, "%s\n", err.c_str());
  }
  return emulated;
}
