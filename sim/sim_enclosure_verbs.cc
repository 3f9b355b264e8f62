/*
 * Edits the enclosures of one controller in a World in place. The verbs take a controller by its
 * host, an enclosure by its position and an element by its index, which shifts as elements come
 * and go. A change is made only once the arguments it needs have been read; otherwise the verb
 * returns false with the reason in *err. The verbs index a without looking at its size, so the
 * caller must have checked the argument count first.
 */
#include "sim/sim_enclosure_verbs.h"

#include <algorithm>
#include <cstdlib>

#include "sim/sim_verb_args.h"

namespace {

const struct {
  const char* name;
  int type;
} kTypes[] = {{"slot", 0x01}, {"pwrs", 0x02}, {"fan", 0x03}, {"temp", 0x04},
              {"door", 0x05}, {"alarm", 0x06}, {"encl", 0x0E}};

// Searches by the position field, not by the place in the vector. *e points into c->enclosures and
// goes stale once that vector grows or shrinks.
bool EnclosureArg(World* w, const std::vector<std::string>& a, EmuEnclosure** e,
                  std::string* err) {
  EmuController* c = nullptr;
  long position = 0;
  if (!ControllerArg(w, a[0], &c, err) || !Number(a[1], &position, err)) return false;
  for (EmuEnclosure& each : c->enclosures) {
    if (each.position == position) {
      *e = &each;
      return true;
    }
  }
  *err = "no enclosure at position " + a[1] + " of host " + a[0];
  return false;
}

bool ByteArg(const std::string& s, int* out, std::string* err) {
  long v = 0;
  if (!Number(s, &v, err)) return false;
  if (v < 0 || v > 255) {
    *err = "not a byte: " + s;
    return false;
  }
  *out = static_cast<int>(v);
  return true;
}

bool IndexArg(const EmuEnclosure& e, const std::string& s, size_t* index, std::string* err) {
  long v = 0;
  if (!Number(s, &v, err)) return false;
  if (v < 0 || static_cast<size_t>(v) >= e.elements.size()) {
    *err = "no element " + s + " in the enclosure";
    return false;
  }
  *index = static_cast<size_t>(v);
  return true;
}

// Fills status[0] to status[3] from a[from] on; with fewer arguments the remaining bytes keep what
// el held. A bad byte can leave el half changed, so callers pass a copy of their own.
bool StatusArgs(const std::vector<std::string>& a, size_t from, EmuElement* el,
                std::string* err) {
  for (size_t i = 0; i < 4 && from + i < a.size(); ++i) {
    if (!ByteArg(a[from + i], &el->status[i], err)) return false;
  }
  return true;
}

}  // namespace

bool AddEnclosureVerb(World* w, const std::vector<std::string>& a, std::string*,
                      std::string* err) {
  EmuController* c = nullptr;
  long position = 0, luns = 1;
  if (!ControllerArg(w, a[0], &c, err) || !Number(a[1], &position, err)) return false;
  if (a.size() > 3 && !Number(a[3], &luns, err)) return false;
  if (position < 0 || position > 15 || luns < 1 || luns > 8) {
    *err = "positions are 0-15 and an enclosure has 1-8 LUNs";
    return false;
  }
  if (a[2] != "ses" && a[2] != "safte") {
    *err = "protocol is ses or safte: " + a[2];
    return false;
  }
  // EnclosureArg returns the first match, so a second enclosure at a position could not be reached
  // while the first is there.
  for (const EmuEnclosure& e : c->enclosures) {
    if (e.position == position) {
      *err = "an enclosure is already at position " + a[1];
      return false;
    }
  }
  EmuEnclosure e;
  e.position = static_cast<int>(position);
  e.protocol = a[2];
  e.luns = static_cast<int>(luns);
  e.vendor = a[2] == "ses" ? "KQENCL" : "OXIN";
  e.product = "KQ-ENCLOSURE";
  e.revision = "0100";
  if (a[2] == "ses") {
    // One 0x0E element per LUN: luns 3 gives three, numbered 0 to 2 in their last field. A safte
    // enclosure starts with no elements.
    for (long lun = 0; lun < luns; ++lun) {
      e.elements.push_back(EmuElement{0x0E, {1, 0, 0, 0}, -1, static_cast<int>(lun)});
    }
  }
  c->enclosures.push_back(e);
  // Kept once per controller, so the enclosure added last decides it.
  c->enclosure_protocol = a[2] == "ses" ? 1 : 0;
  return true;
}

bool RemoveEnclosureVerb(World* w, const std::vector<std::string>& a, std::string*,
                         std::string* err) {
  EmuEnclosure* e = nullptr;
  if (!EnclosureArg(w, a, &e, err)) return false;
  // EnclosureArg has already accepted this host, and strtol with base 0 reads it the same way
  // here, so c is not null.
  EmuController* c = w->Controller(static_cast<int>(std::strtol(a[0].c_str(), nullptr, 0)));
  c->enclosures.erase(c->enclosures.begin() + (e - c->enclosures.data()));
  return true;
}

bool AddElementVerb(World* w, const std::vector<std::string>& a, std::string*,
                    std::string* err) {
  EmuEnclosure* e = nullptr;
  if (!EnclosureArg(w, a, &e, err)) return false;
  EmuElement el;
  bool named = false;
  for (const auto& t : kTypes) {
    if (a[2] == t.name) {
      el.type = t.type;
      named = true;
    }
  }
  if (!named && !ByteArg(a[2], &el.type, err)) return false;
  if (!StatusArgs(a, 3, &el, err)) return false;
  // a[3] to a[6] are the status bytes, so a port can be given only after all four.
  if (a.size() > 7) {
    long port = 0;
    if (!Number(a[7], &port, err)) return false;
    el.port = static_cast<int>(port);
  }
  // After the last element of its type, so that it joins that group.
  auto after = std::find_if(e->elements.rbegin(), e->elements.rend(),
                            [&](const EmuElement& x) { return x.type == el.type; });
  // base() of a reverse iterator is the place just after the element found. With types 0x0E, 0x03,
  // 0x03, 0x04, a new 0x03 goes in at index 3, before 0x04.
  e->elements.insert(after == e->elements.rend() ? e->elements.end() : after.base(), el);
  return true;
}

bool RemoveElementVerb(World* w, const std::vector<std::string>& a, std::string*,
                       std::string* err) {
  EmuEnclosure* e = nullptr;
  size_t index = 0;
  if (!EnclosureArg(w, a, &e, err) || !IndexArg(*e, a[2], &index, err)) return false;
  e->elements.erase(e->elements.begin() + static_cast<long>(index));
  return true;
}

bool SetElementVerb(World* w, const std::vector<std::string>& a, std::string*,
                    std::string* err) {
  EmuEnclosure* e = nullptr;
  size_t index = 0;
  if (!EnclosureArg(w, a, &e, err) || !IndexArg(*e, a[2], &index, err)) return false;
  // Works on a copy, so that a bad third byte does not leave the first two changed.
  EmuElement changed = e->elements[index];
  if (!StatusArgs(a, 3, &changed, err)) return false;
  e->elements[index] = changed;
  return true;
}

bool HostileEnclosureVerb(World* w, const std::vector<std::string>& a, std::string*,
                          std::string* err) {
  EmuEnclosure* e = nullptr;
  long n = 0;
  if (!EnclosureArg(w, a, &e, err) || !Number(a[3], &n, err)) return false;
  if (a[2] == "page-length") {
    e->page_length_bias = static_cast<int>(n);
  } else if (a[2] == "counts") {
    e->count_bias = static_cast<int>(n);
  } else if (a[2] == "help-text") {
    if (n < 0 || n > 65535) {
      *err = "a help text of 0-65535 bytes";
      return false;
    }
    e->help_text.assign(static_cast<size_t>(n), 'h');
  } else {
    *err = "hostile answers: page-length, counts or help-text";
    return false;
  }
  return true;
}
