// The world in JSON: the layout of the state file (see sim/README.md).
#ifndef KQ_SIM_WORLD_JSON_H_
#define KQ_SIM_WORLD_JSON_H_

#include <array>
#include <cstdint>
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/state_text.h"
#include "sim/world.h"

/// The world as a JSON document.
nlohmann::json WorldToJson(const World& world);
/// Reads a world from JSON; missing fields keep their defaults. Every field
/// is checked for its kind, for fitting where it is kept and against the rule
/// table (sim/world_rules.cc); a member the world does not keep is refused.
/// False with one line "<JSON pointer>: <rule> (is <value>)".
/// `normal`, when given, gets the world's full JSON form.
bool WorldFromJson(const nlohmann::json& doc, World* world, std::string* err,
                   nlohmann::json* normal = nullptr);
/// Parses a state file's text as the JSON library does (sim/state_document.cc),
/// keeping only what a world can hold: a member the world does not know
/// keeps its name but no value; a list or map that a Count rule limits its
/// limit and one entry more; the trees below a list that a Nodes rule
/// limits that many nodes and one; a value of another kind than its field's
/// only its kind; a struct nested deeper than a world can be nothing. The
/// rest is only checked to be JSON, and nothing of the text is held twice.
/// A NUL byte anywhere makes the text no JSON. False for text that is not
/// one JSON value. `pages`, when given, is told of the reader's way
/// through a mapped file.
bool ParseStateDocument(const char* text, size_t size, nlohmann::json* doc,
                        TextPages* pages = nullptr);
/// Empties a document without asking for memory, as the library's own
/// destruction of a large one does: for use when memory ran out.
void DestroyWithoutMemory(nlohmann::json* doc);
/// kq_sim set: the field a JSON pointer names (its tokens, unescaped) set to
/// `value`, as setting it in the world's JSON form and reading all of that
/// form again would, with the same checks and refusals, but reading the
/// value alone. A field goes only into an object or list that is there, a
/// list's entry at most one past its end ("-": past it). kMissing where no
/// field could be; kRefused with the refusal in one line, the world as it
/// was. The rules are the caller's to check.
enum class SetResult { kSet, kMissing, kRefused };
/// A JSON pointer's token that names a list's entry, as the JSON library
/// takes one: digits, no leading zero (and few enough to read).
bool PointerIndex(const std::string& token, size_t* index);
SetResult SetWorldField(World* world, const std::vector<std::string>& tokens,
                        const nlohmann::json& value, std::string* err);
/// How reading a state file went.
enum class WorldReadResult { kRead, kNotJson, kRefused };
/// Reads a world from a state file's text: the same checks and refusals as
/// parsing it and WorldFromJson. A world of the form the emulator writes is
/// read straight into its structures, without a document. kNotJson for text
/// that is not one JSON value. `pages`: as for ParseStateDocument.
WorldReadResult WorldFromText(const char* text, size_t size, World* world, std::string* err,
                              TextPages* pages = nullptr);
/// A fingerprint of everything the state file keeps: worlds that would be
/// written differently have different ones (but for a 1 in 2^128 chance).
using WorldFingerprint = std::array<uint64_t, 2>;
WorldFingerprint FingerprintOf(const World& world);

#endif  // KQ_SIM_WORLD_JSON_H_
