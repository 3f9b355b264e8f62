// Fuzz target: a world file through the loader. What the loader takes it
// must take again as it writes it; what it refuses it refuses in one line.
// Reading the text straight into the world must agree with parsing it into
// a document and reading that, refusal for refusal, and the writer with the
// JSON library.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "sim/state_file_reader.h"
#include "sim/world_json.h"
#include "sim/world_rules.h"
#include "sim/world_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The rules checked in one walk and rule by rule agree, on whatever world
  // the text reads into.
  World unchecked;
  if (ReadStateText(reinterpret_cast<const char*>(data), size, &unchecked)) {
    std::string together, one_by_one;
    if (CheckWorldRules(unchecked, &together) !=
            CheckWorldRulesOneByOne(unchecked, &one_by_one) ||
        together != one_by_one)
      std::abort();
  }
  World direct;
  std::string direct_err;
  WorldReadResult read =
      WorldFromText(reinterpret_cast<const char*>(data), size, &direct, &direct_err);
  nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) {
    if (read != WorldReadResult::kNotJson) std::abort();
    return 0;
  }
  World world;
  std::string err;
  nlohmann::json normal;
  if (!WorldFromJson(doc, &world, &err, &normal)) {
    if (err.empty() || err.find('\n') != std::string::npos) std::abort();
    if (read != WorldReadResult::kRefused || direct_err != err) std::abort();
    return 0;
  }
  if (read != WorldReadResult::kRead || WorldToJson(direct) != normal) std::abort();
  World again;
  if (!WorldFromJson(normal, &again, &err) || WorldToJson(again) != normal) std::abort();
  std::string written;
  WriteWorld(&written, world);
  if (written != normal.dump(1)) std::abort();
  // Its own file is read straight, without the document.
  World back;
  if (!ReadStateText(written.data(), written.size(), &back) || WorldToJson(back) != normal)
    std::abort();
  return 0;
}
