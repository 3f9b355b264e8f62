// Reading the state file: refused by its size before it is read, read in
// one go, and never a reason for a program to end on an exception.
#ifndef KQ_SIM_STATE_FILE_H_
#define KQ_SIM_STATE_FILE_H_

#include <cstdint>
#include <string>

#include "sim/world.h"

/// The most bytes a state file may hold. The largest world the rules allow
/// (sim/README.md, "The state file"), every list and tree at its limit, is
/// about 64.2 MB as the emulator writes it (117 MB laid out with four
/// spaces a level, which the emulator never writes); no save writes more.
constexpr int64_t kMostStateFileBytes = int64_t{64} << 20;

/// Reads and checks the world in the file open at `fd` into `world`, which
/// keeps what it held unless the file is taken. False with one line naming
/// the file as `shown`: a file that is not a plain one, is larger than
/// kMostStateFileBytes (told by its size, before any of it is read), is not
/// JSON or breaks a rule. Memory that runs out is a refusal too.
bool LoadStateFile(int fd, const std::string& shown, World* world, std::string* err);
/// The same for the file at `path`, opened only when it is a plain file.
bool LoadStateFile(const std::string& path, const std::string& shown, World* world,
                   std::string* err);

#endif  // KQ_SIM_STATE_FILE_H_
