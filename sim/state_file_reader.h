// Reads a state file's text straight into the world's structures.
#ifndef KQ_SIM_STATE_FILE_READER_H_
#define KQ_SIM_STATE_FILE_READER_H_

#include <cstddef>

#include "sim/state_text.h"
#include "sim/world.h"

/// Structs nest only so deep (a unit tree a few levels); a deeper file is
/// refused, so that no reader's recursion can exhaust the stack.
constexpr int kMostWorldNesting = 16;

/// One pass over the text, each value parsed where it is kept, with JSON's
/// own grammar. Only a world the full reader (sim/world_json.h) would take
/// as it stands is read: every member known and met once, every value of
/// its field's kind and fitting where it is kept, and no byte-order mark.
/// A list is read no further than the Count rules let a list of its name
/// be long (sim/list_limits.h), so a hostile file costs nothing past that.
/// True with that world in `world`, which must be default-made; false for
/// anything else, with `world` in no particular state: the text may still
/// be a good world (a repeated member) and the full reader decides and says
/// why not. The field rules are not checked here. `pages`, when given, is
/// told of the reader's way through a mapped file.
bool ReadStateText(const char* text, size_t size, World* world, TextPages* pages = nullptr);

#endif  // KQ_SIM_STATE_FILE_READER_H_
