// Fuzz target: a world file through the loader. What the loader takes it
// must take again as it writes it; what it refuses it refuses in one line.
// Reading the file as it is parsed must agree with reading the parsed
// document, refusal for refusal, and the streamed writer with the library.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "sim/world_json.h"
#include "sim/world_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
  World streamed;
  std::string streamed_err;
  WorldReadResult read = WorldFromStream(text, &streamed, &streamed_err);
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
    if (read != WorldReadResult::kRefused || streamed_err != err) std::abort();
    return 0;
  }
  if (read != WorldReadResult::kRead || WorldToJson(streamed) != normal) std::abort();
  World again;
  if (!WorldFromJson(normal, &again, &err) || WorldToJson(again) != normal) std::abort();
  std::string written;
  WriteWorld(&written, world);
  if (written != normal.dump(1)) std::abort();
  return 0;
}
