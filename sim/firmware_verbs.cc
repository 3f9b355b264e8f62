/*
 * Runs two commands on one controller, which Host finds from its number: one writes an image file
 * made to suit it, the other restarts it. Both index args directly, so the caller must have
 * checked the count.
 */
#include "sim/firmware_verbs.h"

#include <cstdlib>
#include <fstream>

#include "sim/firmware_download.h"
#include "sim/firmware_image_maker.h"

namespace {

EmuController* Host(World* w, const std::string& text, std::string* err) {
  char* end = nullptr;
  long host = std::strtol(text.c_str(), &end, 10);
  EmuController* c = nullptr;
  // An empty text would otherwise read as host 0, since strtol stops at its terminator.
  if (!text.empty() && *end == '\0' && host >= 0 && host < 16)
    c = w->Controller(static_cast<int>(host));
  if (c == nullptr) *err = "no controller on host " + text;
  return c;
}

}  // namespace

bool MakeImageVerb(World* w, const std::vector<std::string>& args, std::string*,
                   std::string* err) {
  EmuController* c = Host(w, args[1], err);
  if (c == nullptr) return false;
  TestImageSpec spec;
  // Set before the options, so that arch= or version= can override the controller's values.
  spec.arch = static_cast<uint32_t>(c->arch_id);
  if (c->IsR100()) spec.version = "FE7X 1.06.00.001";
  for (size_t i = 2; i < args.size(); ++i)
    if (!ApplyImageOption(args[i], &spec, err)) return false;
  const Bytes image = MakeTestImage(spec);
  std::ofstream file(args[0], std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  // Closing flushes, so the one test after it covers opening, writing and flushing.
  file.close();
  if (!file) {
    *err = "make-image: cannot write " + args[0];
    return false;
  }
  return true;
}

bool RestartVerb(World* w, const std::vector<std::string>& args, std::string* out,
                 std::string* err) {
  EmuController* c = Host(w, args[0], err);
  if (c == nullptr) return false;
  // Nothing waiting is told in *out and still counts as success.
  if (!RestartController(*c)) *out = "no new firmware waiting on host " + args[0] + "\n";
  return true;
}
