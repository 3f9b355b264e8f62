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

#endif  // KQ_SIM_WORLD_WRITER_H_
