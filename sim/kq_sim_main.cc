// kq_sim: creates, shows and changes an emulated world (see `kq_sim help`).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "sim/sim_verbs.h"
#include "sim/world_rules.h"
#include "sim/world_store.h"

namespace {

// The state file a failure names, once it is known.
std::string state_file;

}  // namespace

// Nothing ends the program on an exception: memory that runs out while a
// world is read, changed, checked or written is one line naming the file.
int main(int argc, char** argv) try {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string& state = state_file;
  if (const char* env = std::getenv("KQ_SIM")) state = env;
  if (args.size() >= 2 && args[0] == "--state") {
    state = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.empty()) args.push_back("help");
  const SimVerb* verb = FindSimVerb(args[0]);
  if (verb == nullptr) {
    std::fprintf(stderr, "kq_sim: unknown verb %s (see kq_sim help)\n", args[0].c_str());
    return 2;
  }
  std::vector<std::string> rest(args.begin() + 1, args.end());
  if (rest.size() < verb->min_args || rest.size() > verb->max_args) {
    std::fprintf(stderr, "usage: kq_sim %s %s\n", verb->name, verb->args);
    return 2;
  }
  std::string out, err;
  if (std::strcmp(verb->name, "help") == 0) {
    std::fputs(SimHelp().c_str(), stdout);
    return 0;
  }
  if (state.empty()) {
    std::fprintf(stderr, "kq_sim: no state file: set KQ_SIM or give --state FILE\n");
    return 2;
  }
  WorldStore store(state);
  // A verb that makes a whole world never reads the old one, so it works
  // whatever the file holds.
  if (!(verb->makes_world ? store.Begin(&err) : store.Load(&err))) {
    std::fprintf(stderr, "%s\n", err.c_str());
    return 1;
  }
  bool ok = verb->run(&store.world(), rest, &out, &err);
  // Nothing is written that a later load would refuse.
  const bool changed = ok && !verb->reads_only && (verb->makes_world || store.Changed());
  if (changed) ok = CheckWorldRules(store.world(), &err);
  if (!ok) {
    std::fprintf(stderr, "kq_sim %s: %s\n", verb->name, err.c_str());
    return 1;
  }
  if (changed && !store.Save(&err)) {
    // The file cannot hold a text that is not UTF-8: the field is named.
    std::string field;
    if (FindNonUtf8(store.world(), &field)) {
      std::fprintf(stderr, "kq_sim %s: %s: must be UTF-8 text\n", verb->name, field.c_str());
    } else {
      std::fprintf(stderr, "%s\n", err.c_str());
    }
    return 1;
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
} catch (const std::bad_alloc&) {
  std::fprintf(stderr, "kq_sim: %s: out of memory\n", state_file.c_str());
  return 1;
} catch (const std::exception& e) {
  std::fprintf(stderr, "kq_sim: %s: %s\n", state_file.c_str(), e.what());
  return 1;
}
