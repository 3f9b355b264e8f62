// Fuzz target: a world file through the loader. What the loader takes it
// must take again as it writes it; what it refuses it refuses in one line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "sim/world_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  World world;
  std::string err;
  nlohmann::json normal;
  if (!WorldFromJson(doc, &world, &err, &normal)) {
    if (err.empty() || err.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  World again;
  if (!WorldFromJson(normal, &again, &err) || WorldToJson(again) != normal) std::abort();
  return 0;
}
