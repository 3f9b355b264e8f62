/*
 * Turns the text of verb arguments into numbers and controllers, with a message in *err for text
 * that names none.
 */
#include "sim/sim_verb_args.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

bool Number(const std::string& s, long* out, std::string* err) {
  char* end = nullptr;
  errno = 0;
  // Base 0 takes 16, 0x10 and 020 alike; end stops at the first character not read, so 12x is
  // refused.
  long v = std::strtol(s.c_str(), &end, 0);
  if (s.empty() || *end != '\0') {
    *err = "not a number: " + s;
    return false;
  }
  // Callers keep the value in an int; a wrapped one would name another object.
  if (errno == ERANGE || v < INT_MIN || v > INT_MAX) {
    *err = "number out of range: " + s;
    return false;
  }
  *out = v;
  return true;
}

bool ControllerArg(World* w, const std::string& s, EmuController** c, std::string* err) {
  long host;
  if (!Number(s, &host, err)) return false;
  *c = w->Controller(static_cast<int>(host));
  if (*c == nullptr) {
    *err = "no controller on host " + s;
    return false;
  }
  return true;
}
