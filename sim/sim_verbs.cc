/*
 * Holds the table of kq_sim verbs and the handlers behind it. FindSimVerb finds a row by name, and
 * the row's handler gets the world, the arguments, a text to print and a text for the error; false
 * means failure. Handlers convert their arguments and then call functions such as PullDrive or
 * SetWorldField for the change, while get and the UTF-8 check walk the world through a WorldView.
 * Arguments are indexed without a look at their number, so the counts in kVerbs must be enforced
 * before a handler runs.
 */
#include "sim/sim_verbs.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iostream>

#include <nlohmann/json.hpp>

#include "sim/emu_defaults.h"
#include "sim/example_world.h"
#include "sim/firmware_verbs.h"
#include "sim/json_scan.h"
#include "sim/sim_enclosure_verbs.h"
#include "sim/sim_verb_args.h"
#include "sim/stats_actions.h"
#include "sim/world_actions.h"
#include "sim/world_json.h"
#include "sim/world_rules.h"
#include "sim/world_view.h"
#include "sim/world_writer.h"

using nlohmann::json;

namespace {

bool Reset(World* w, const std::vector<std::string>&, std::string*, std::string*) {
  *w = MakeExampleWorld();
  return true;
}

bool Generate(World* w, const std::vector<std::string>& a, std::string*,
              std::string* err) {
  long controllers, drives, units;
  if (!Number(a[0], &controllers, err) || !Number(a[1], &drives, err) ||
      !Number(a[2], &units, err))
    return false;
  // Checked before *w is assigned, so a refused call leaves the old world as it was. Zero is
  // allowed for each of the three.
  if (controllers < 0 || controllers > 16 || drives < 0 || drives > 128 || units < 0 ||
      units > 32) {
    *err = "generate: at most 16 controllers, 128 drives and 32 units";
    return false;
  }
  *w = MakeLargeWorld(static_cast<int>(controllers), static_cast<int>(drives),
                      static_cast<int>(units));
  return true;
}

// Written as it is made: no copy of the world's text is held.
bool Show(World* w, const std::vector<std::string>&, std::string* out, std::string*) {
  // The text goes straight to std::cout, so *out is left empty for a caller that prints it
  // afterwards.
  out->clear();
  WriteWorld(std::cout, *w);
  std::cout << '\n';
  std::cout.flush();
  return true;
}

// The pointer a verb names, as its tokens (unescaped); false, in the
// emulator's words, for a text that is none.
bool Pointer(const std::string& text, std::vector<std::string>* tokens, std::string* err) {
  try {
    // The constructor throws for a non-empty text that does not start with / and for a ~ not
    // followed by 0 or 1. The loop below relies on both: it skips the first character unread and
    // takes text[++i] without a bounds check.
    json::json_pointer checked(text);
  } catch (const json::exception&) {
    *err = text + ": not a JSON pointer";
    return false;
  }
  tokens->clear();
  // at rests on the / before each token. /a~1b/0 gives a/b and 0, / gives one empty token, and an
  // empty text gives none, which names the whole world.
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find('/', at + 1), text.size());
    std::string token;
    for (size_t i = at + 1; i < end; ++i) {
      // Both escapes are undone in one pass, so ~01 becomes ~1 and is not decoded again into /.
      if (text[i] == '~') token += text[++i] == '0' ? '~' : '/';
      else token += text[i];
    }
    tokens->push_back(token);
    at = end;
  }
  return true;
}

// A text as JSON writes it: quoted, escaped as the library escapes it.
void Quoted(const std::string& text, std::string* out) {
  for (unsigned char c : text) {
    // Plain ASCII can be copied as it stands. Anything else goes to the library's dump(), which
    // throws on text that is not UTF-8.
    if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) {
      *out += json(text).dump();
      return;
    }
  }
  *out += '"';
  *out += text;
  *out += '"';
}

// The world's JSON form below a view, as the JSON library writes it with
// one space a level, made from the world itself.
void Dump(const WorldView& v, size_t depth, std::string* out) {
  if (v.kind() == WorldView::kScalar) {
    // s.text may point into scratch, so scratch has to live until the text is written.
    std::string scratch;
    const WorldScalar s = v.Scalar(&scratch);
    switch (s.kind) {
      case WorldScalar::kTruth: *out += s.truth ? "true" : "false"; break;
      case WorldScalar::kSigned: *out += std::to_string(s.whole); break;
      case WorldScalar::kUnsigned: *out += std::to_string(s.natural); break;
      case WorldScalar::kText: Quoted(*s.text, out); break;
      case WorldScalar::kNone: *out += v.Value().dump(); break;
    }
    return;
  }
  const bool list = v.kind() == WorldView::kList;
  if (v.size() == 0) {
    *out += list ? "[]" : "{}";
    return;
  }
  *out += list ? '[' : '{';
  bool first = true;
  // The separator goes before each child, so there is no comma after the last. An object holding
  // only a = 1 at depth 0 takes three lines: the opening brace, one space and "a": 1, and the
  // closing brace.
  v.Each([&](const std::string& key, const WorldView& child) {
    *out += first ? "\n" : ",\n";
    first = false;
    out->append(depth + 1, ' ');
    if (!list) {
      Quoted(key, out);
      *out += ": ";
    }
    Dump(child, depth + 1, out);
  });
  *out += '\n';
  out->append(depth, ' ');
  *out += list ? ']' : '}';
}

// An entry of a list, as the JSON pointer names it.
bool Entry(const std::string& token, size_t size) {
  size_t index = 0;
  return PointerIndex(token, &index) && index < size;
}

// The world as the JSON form holds it, looked up step by step: nothing of
// it is made but the value asked for.
bool Get(World* w, const std::vector<std::string>& a, std::string* out, std::string* err) {
  std::vector<std::string> tokens;
  if (!Pointer(a[0], &tokens, err)) return false;
  WorldView at = WorldView::Of(*w);
  for (const std::string& t : tokens) {
    // The list test comes first, so a list's Find is asked only for an index that exists; a scalar
    // has nothing below it. Both dead ends become an empty view, which the next check reports as a
    // missing field.
    if (at.kind() == WorldView::kList && !Entry(t, at.size())) at = WorldView();
    else at = at.kind() == WorldView::kScalar ? WorldView() : at.Find(t);
    if (at.kind() == WorldView::kNothing) {
      *err = a[0] + ": no such field in the world";
      return false;
    }
  }
  out->clear();
  Dump(at, 0, out);
  *out += "\n";
  return true;
}

// Changes the one field the pointer names: its value is read into a fresh
// copy of the field, with the checks of a world read from a file.
bool Set(World* w, const std::vector<std::string>& a, std::string*, std::string* err) {
  // With exceptions off, parse returns a discarded value for bad JSON. So degraded becomes a text,
  // 12 a number and true a truth value; a text of digits needs its own quotes, as in "12".
  json value = json::parse(a[1], nullptr, false);
  if (value.is_discarded()) value = a[1];  // a bare word is a text
  std::vector<std::string> tokens;
  if (!Pointer(a[0], &tokens, err)) return false;
  std::string why;
  switch (SetWorldField(w, tokens, value, &why)) {
    case SetResult::kSet:
      return true;
    case SetResult::kMissing:
      *err = a[0] + ": no such field in the world";
      return false;
    case SetResult::kRefused:
      *err = why;  // names the field that breaks its kind
      return false;
  }
  return false;
}

// Shared by the verbs that take a host and one number. For Degrade that number is a unit, not a
// port. The cast to int loses nothing, as Number refuses values outside its range.
bool PortVerb(World* w, const std::vector<std::string>& a, std::string* err,
              bool (*action)(World*, EmuController*, int, std::string*)) {
  EmuController* c;
  long port;
  if (!ControllerArg(w, a[0], &c, err) || !Number(a[1], &port, err)) return false;
  return action(w, c, static_cast<int>(port), err);
}

bool Pull(World* w, const std::vector<std::string>& a, std::string*, std::string* err) {
  return PortVerb(w, a, err, PullDrive);
}
bool Insert(World* w, const std::vector<std::string>& a, std::string*, std::string* err) {
  return PortVerb(w, a, err, InsertDrive);
}
bool FailVerb(World* w, const std::vector<std::string>& a, std::string*, std::string* err) {
  return PortVerb(w, a, err, FailDrive);
}
bool Degrade(World* w, const std::vector<std::string>& a, std::string*, std::string* err) {
  return PortVerb(w, a, err, DegradeUnit);
}

bool Advance(World* w, const std::vector<std::string>& a, std::string*, std::string* err) {
  EmuController* c;
  long unit, percent;
  if (!ControllerArg(w, a[0], &c, err) || !Number(a[1], &unit, err) ||
      !Number(a[2], &percent, err))
    return false;
  return AdvanceTask(w, c, static_cast<int>(unit), static_cast<int>(percent), err);
}

bool Post(World* w, const std::vector<std::string>& a, std::string*, std::string* err) {
  EmuController* c;
  long code, severity;
  if (!ControllerArg(w, a[0], &c, err) || !Number(a[1], &code, err) ||
      !Number(a[2], &severity, err))
    return false;
  std::string text;
  // The event text may arrive split into words; they are joined again with single spaces, so disk
  // 3 lost is one text however many arguments it took.
  for (size_t i = 3; i < a.size(); ++i) text += (i > 3 ? " " : "") + a[i];
  PostEvent(w, c, static_cast<int>(code), static_cast<int>(severity), text, "");
  return true;
}

bool Io(World* w, const std::vector<std::string>& a, std::string*, std::string* err) {
  EmuController* c;
  long port, count, ms;
  if (!ControllerArg(w, a[0], &c, err) || !Number(a[1], &port, err) ||
      !Number(a[2], &count, err) || !Number(a[3], &ms, err))
    return false;
  if (port < 0 || port >= 128 || count < 0 || count > 100000 || ms < 0) {
    *err = "io wants a port 0-127, a count 0-100000 and a time of 0 ms or more";
    return false;
  }
  RunPortIo(w, c, static_cast<int>(port), static_cast<int>(count), static_cast<int>(ms));
  return true;
}

bool HostileStats(World* w, const std::vector<std::string>& a, std::string*, std::string* err) {
  EmuController* c;
  if (!ControllerArg(w, a[0], &c, err)) return false;
  MakeHostileStatistics(c);
  return true;
}

bool Fault(World* w, const std::vector<std::string>& a, std::string*, std::string* err) {
  std::string value;
  // Joins the words after the fault's name, so that save-errno 5 after 2 reaches SetFault with the
  // value "5 after 2". A fault given without a value gets an empty one.
  for (size_t i = 1; i < a.size(); ++i) value += (i > 1 ? " " : "") + a[i];
  return SetFault(w, a[0], value, err);
}

bool Lock(World* w, const std::vector<std::string>& a, std::string*, std::string* err) {
  EmuController* c;
  long timeout = 0;
  if (!ControllerArg(w, a[0], &c, err)) return false;
  if (a.size() > 1 && !Number(a[1], &timeout, err)) return false;
  // -1 is the pid of no real process, so the holder cannot be taken for the caller.
  c->lock.pid = -1;
  // A missing, zero or negative timeout stores 0 and not a moment already past; 500 stores the
  // present time plus 500 ms.
  c->lock.expires_ms = timeout > 0 ? EmuLock::NowMs() + timeout : 0;
  return true;
}

// Strict UTF-8, as the JSON reader takes it: no overlong forms, no
// surrogates, nothing past U+10FFFF.
bool IsUtf8(const std::string& s) {
  const char* at = s.data();
  const char* const end = at + s.size();
  while (at < end) {
    // char may be signed, so without the cast a byte such as 0xC3 would be negative and pass for
    // ASCII. For longer sequences the loop counts on json_scan::Utf8 to move at past what it
    // accepts.
    if (static_cast<unsigned char>(*at) < 0x80) ++at;
    else if (!json_scan::Utf8(at, end, nullptr)) return false;
  }
  return true;
}

// The pointer of the first text or key below `at` that is not UTF-8.
bool FindNonUtf8At(const WorldView& view, const std::string& at, std::string* found) {
  if (view.kind() == WorldView::kScalar) {
    std::string scratch;  // a text made on the way is hex, so UTF-8
    const WorldScalar value = view.Scalar(&scratch);
    if (value.kind == WorldScalar::kText && !IsUtf8(*value.text)) *found = at;
    return !found->empty();
  }
  view.Each([&](const std::string& key, const WorldView& child) {
    // The callback cannot end Each, so once something is found the remaining children are passed
    // over here.
    if (!found->empty()) return;
    if (!IsUtf8(key)) *found = at + "/" + PointerToken(key);
    else FindNonUtf8At(child, at + "/" + PointerToken(key), found);
  });
  return !found->empty();
}

bool Help(World*, const std::vector<std::string>&, std::string* out, std::string*) {
  *out = SimHelp();
  return true;
}

// One row per verb: name, arguments, help, handler, then the fewest and the most arguments. The
// help text lists the rows in this order. The last row's null name ends the table for the loops
// below, so a new verb goes above it.
const SimVerb kVerbs[] = {
    {"help", "", "print this text", Help, 0, 0},
    {"reset", "", "write the built-in example world", Reset, 0, 0, true},
    {"generate", "<controllers> <drives> <units>",
     "write a large world of R300-family controllers", Generate, 3, 3, true},
    {"show", "", "print the world as JSON", Show, 0, 0, false, true},
    {"get", "<json-pointer>", "print one value of the world", Get, 1, 1, false, true},
    {"set", "<json-pointer> <json-value>",
     "change one value (a bare word is taken as a text)", Set, 2, 2},
    {"pull-drive", "<host> <port>", "take the drive out of its port", Pull, 2, 2},
    {"insert-drive", "<host> <port>", "put a drive (back) into a port", Insert, 2, 2},
    {"fail-drive", "<host> <port>", "fail the drive; its unit degrades", FailVerb, 2, 2},
    {"degrade", "<host> <unit>", "degrade a unit: its first drive fails", Degrade, 2, 2},
    {"advance", "<host> <unit> <percent>",
     "set the progress of the unit's running task; 100 completes it", Advance, 3, 3},
    {"post-event", "<host> <code> <severity> <text>", "add an event to the queue", Post, 4,
     100},
    {"io", "<host> <port> <count> <ms>",
     "complete count commands on a port, each in ms: statistics and pending counts", Io, 4, 4},
    {"hostile-stats", "<host>",
     "make the statistics configuration name more records than any buffer holds",
     HostileStats, 1, 1},
    {"fault", "<name> [<value>]",
     "inject a fault: ebusy N|always, enomem N|always, ioctl-errno N (every ioctl "
     "after those fails with errno N; 0 off), uname-fails, hostname-errno N "
     "(gethostname fails with errno N; 0 off), mknod-errno N (making a node fails "
     "with errno N; 0 off), save-errno N [after K] (the emulator serving kq_cli cannot "
     "save the world: the request that changed it fails with errno N; after K: only "
     "the save after its first K; 0 off), "
     "driver-status {json}, firmware-error {json}, "
     "get-param-fail {json}, param-answer {json}, clear",
     Fault, 1, 4},
    {"add-enclosure", "<host> <position> ses|safte [<luns>]",
     "attach an enclosure (SES: with its enclosure element)", AddEnclosureVerb, 3, 4},
    {"remove-enclosure", "<host> <position>", "detach an enclosure", RemoveEnclosureVerb, 2, 2},
    {"add-element", "<host> <position> <type> [<b0> <b1> <b2> <b3> [<port>]]",
     "add an element (slot, fan, pwrs, temp, door, alarm, encl or an SES type)",
     AddElementVerb, 3, 8},
    {"remove-element", "<host> <position> <index>", "remove an element", RemoveElementVerb, 3,
     3},
    {"set-element", "<host> <position> <index> <b0> <b1> <b2> <b3>",
     "set an element's four status bytes", SetElementVerb, 7, 7},
    {"hostile-enclosure", "<host> <position> page-length|counts|help-text <n>",
     "answer with page lengths or type header counts off by n, or an n-byte help text",
     HostileEnclosureVerb, 4, 4},
    {"lock", "<host> [<timeout-ms>]",
     "hold the driver lock as another live process would", Lock, 1, 2},
    {"make-image", "<file> <host> [size=N arch=N srl=N srl2=N a=N b=N version=T magic=N damage=D]",
     "write a firmware image for the controller (damage: checksum, truncate, long, header)",
     MakeImageVerb, 2, 12},
    {"restart", "<host>", "restart the controller: a downloaded image takes effect",
     RestartVerb, 1, 1},
    {nullptr, nullptr, nullptr, nullptr, 0, 0},
};

}  // namespace

const SimVerb* SimVerbs() { return kVerbs; }

const SimVerb* FindSimVerb(const std::string& name) {
  // Compares whole names, so fail does not find fail-drive; an unknown name gives null.
  for (const SimVerb* v = kVerbs; v->name != nullptr; ++v)
    if (name == v->name) return v;
  return nullptr;
}

bool FindNonUtf8(const World& world, std::string* pointer) {
  // Needed because FindNonUtf8At takes a pointer that is not empty as already found, and would
  // report an old one.
  pointer->clear();
  return FindNonUtf8At(WorldView::Of(world), "", pointer);
}

std::string SimHelp() {
  std::string text =
      "usage: kq_sim [--state FILE] <verb> [arguments]\n"
      "Works on the world in FILE, else in $KQ_SIM; a missing file gets the\n"
      "example world first. See sim/README.md for the world's layout.\n\nverbs:\n";
  for (const SimVerb* v = kVerbs; v->name != nullptr; ++v) {
    // The space is added only where args is not empty. args and help must be "" where there is
    // nothing to say, not null, since both are read here.
    std::string head = std::string("  ") + v->name + (*v->args ? " " : "") + v->args;
    text += head + "\n      " + v->help + "\n";
  }
  return text;
}
