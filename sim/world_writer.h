// Writes a world as its state file, straight from the world.
#ifndef KQ_SIM_WORLD_WRITER_H_
#define KQ_SIM_WORLD_WRITER_H_

#include <ostream>
#include <string>

#include "sim/world.h"

/// Writes the world's JSON form as `out << std::setw(1) << WorldToJson(w)`
/// does, byte for byte, without making that form: the text goes out as it
/// is made. A text that is not UTF-8 throws as the JSON library's dump does.
void WriteWorld(std::ostream& out, const World& world);
/// The same, appended to `out`.
void WriteWorld(std::string* out, const World& world);
/// Writes the world as its state file, unless its next load would refuse
/// it: false, with the errno that tells why (EFBIG: larger than a state
/// file may be, counted as it is written; ENOSPC: a list past its limit or
/// trees past their nodes, which no rule lets be read) and a line in
/// `why`, once some of the text went out. The loader's other rules are
/// not checked: what the emulator changes keeps them by construction.
bool WriteStateFile(std::ostream& out, const World& world, int* error, std::string* why);

#endif  // KQ_SIM_WORLD_WRITER_H_
