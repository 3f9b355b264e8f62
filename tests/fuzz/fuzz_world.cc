// Fuzz target: a world file through the loader. What the loader takes it
// must take again as it writes it; what it refuses it refuses in one line.
// Reading the text straight into the world must agree with parsing it into
// a document and reading that, refusal for refusal, and the writer with the
// JSON library, and a state file's writer with the writer. The text as a
// state file is read as the text is, and the same file one byte past the
// size limit is refused by its size alone.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "sim/list_limits.h"
#include "sim/state_file.h"
#include "sim/state_file_reader.h"
#include "sim/world_json.h"
#include "sim/world_rules.h"
#include "sim/world_writer.h"

namespace {

// Whether a list (or map) below `v` is longer than the Count rules let one
// of its name be anywhere: the one-pass reader leaves such a world to the
// document reader.
bool PastItsName(const nlohmann::json& v) {
  if (!v.is_object() && !v.is_array()) return false;
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (v.is_object() && (it->is_array() || it->is_object()) &&
        it->size() > MostEntriesNamed(it.key().c_str()))
      return true;
    if (PastItsName(*it)) return true;
  }
  return false;
}

// The loader on the text as a file, then on that file grown past the limit.
void CheckAsAFile(const uint8_t* data, size_t size, WorldReadResult read,
                  const std::string& why) {
  static const int fd = memfd_create("world", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, 0) != 0 ||
      pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
    std::abort();
  World world;
  std::string err;
  const bool loaded = LoadStateFile(fd, "w.json", &world, &err);
  const std::string expected = read == WorldReadResult::kNotJson
                                   ? "kq_sim: w.json: damaged state file (not JSON)"
                                   : "kq_sim: w.json: " + why;
  if (loaded != (read == WorldReadResult::kRead) || (!loaded && err != expected)) std::abort();
  // A hole: nothing of it is written, and nothing may be read.
  const off_t over = static_cast<off_t>(kMostStateFileBytes) + 1;
  if (ftruncate(fd, over) != 0 || LoadStateFile(fd, "w.json", &world, &err) ||
      err != "kq_sim: w.json: the state file is too large for a world (" +
                 std::to_string(over) + " bytes; at most " +
                 std::to_string(kMostStateFileBytes) + ")")
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  // The rules checked in one walk and rule by rule agree, on whatever world
  // the text reads into.
  World unchecked;
  if (ReadStateText(text, size, &unchecked)) {
    std::string together, one_by_one;
    if (CheckWorldRules(unchecked, &together) !=
            CheckWorldRulesOneByOne(unchecked, &one_by_one) ||
        together != one_by_one)
      std::abort();
  }
  World direct;
  std::string direct_err;
  WorldReadResult read = WorldFromText(text, size, &direct, &direct_err);
  CheckAsAFile(data, size, read, direct_err);
  // The loader's document is the JSON library's, but for a NUL byte (no
  // JSON) and what it does not keep of a list past its limit.
  const nlohmann::json whole = nlohmann::json::parse(data, data + size, nullptr, false);
  nlohmann::json doc;
  const bool parsed = ParseStateDocument(text, size, &doc);
  const bool nul = size > 0 && std::memchr(data, 0, size) != nullptr;
  if (parsed != (!whole.is_discarded() && !nul)) std::abort();
  if (!parsed) {
    if (read != WorldReadResult::kNotJson) std::abort();
    return 0;
  }
  World world;
  std::string err;
  nlohmann::json normal;
  if (!WorldFromJson(doc, &world, &err, &normal)) {
    if (err.empty() || err.find('\n') != std::string::npos) std::abort();
    if (read != WorldReadResult::kRefused || direct_err != err) std::abort();
    // A list cut short was too long: the whole text is no world either.
    World full;
    if (doc != whole && WorldFromJson(whole, &full, &err)) std::abort();
    return 0;
  }
  // A world taken was read whole.
  if (doc != whole) std::abort();
  if (read != WorldReadResult::kRead || WorldToJson(direct) != normal) std::abort();
  World again;
  if (!WorldFromJson(normal, &again, &err) || WorldToJson(again) != normal) std::abort();
  std::string written;
  WriteWorld(&written, world);
  if (written != normal.dump(1)) std::abort();
  // What the loader takes a save writes: the writer stops only where the
  // rules do (and no input here is near the size bound).
  std::ostringstream saved;
  int error = 0;
  std::string why;
  if (!WriteStateFile(saved, world, &error, &why) || saved.str() != written) std::abort();
  // Its own file is read straight, without the document.
  World back;
  if (!ReadStateText(written.data(), written.size(), &back)) {
    if (!PastItsName(normal)) std::abort();
  } else if (WorldToJson(back) != normal) {
    std::abort();
  }
  return 0;
}
