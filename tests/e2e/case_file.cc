/*
 * Turns the text of a case file into E2eCase values. ParseCaseFile gathers the lines under a "---
 * " header; when the next header or the end of the file closes the section, StoreSection finds its
 * kind in kSectionKinds and calls that row's function, which writes into the current case or sets
 * *err and returns false. The first refusal ends the parse, with the path and a line number put
 * before the message, and cases already appended stay in the caller's vector. SplitArgs and
 * CountPrompts also serve the test that runs the cases.
 */
#include "tests/e2e/case_file.h"

#include <cctype>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/word_table.h"

namespace {

// Strips blanks and tabs only, so a line end inside joined lines survives. The digit checks in
// PromptNumber and StoreSize therefore refuse a value spread over two lines.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// No lines give "" with either flag. Without the final newline just one line end goes: the lines
// "a" and "" give "a\n".
std::string Join(const std::vector<std::string>& lines, bool final_newline) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  if (!final_newline && !text.empty()) text.pop_back();
  return text;
}

// Splits at the first separator, so the value may hold more of them: /a/0 = "x=y" gives the key
// /a/0 and the value "x=y" with its quotes. An empty key is refused like a missing separator.
bool SplitPair(const std::string& line, char sep, std::string* key,
               std::string* value) {
  size_t at = line.find(sep);
  if (at == std::string::npos) return false;
  *key = Trim(line.substr(0, at));
  *value = Trim(line.substr(at + 1));
  return !key->empty();
}

// One finished section: its kind, the word after it, its lines, and
// whether its text keeps its last line end ("-n" drops it).
struct Section {
  // The references point at locals of StoreSection and at the line buffer that ParseCaseFile
  // clears afterwards, so a store function must copy what it keeps.
  const std::string& kind;
  const std::string& option;
  const std::vector<std::string>& lines;
  bool final_newline;
  const std::string& more;  ///< a word after the option
};

// The sections whose value is their text, their word after the kind,
// their argument words, or their lines that are not blank.
template <auto field>
bool StoreText(E2eCase* c, const Section& s, std::string*) {
  // The field may be a string or an optional one. For "log", assigning even empty text sets the
  // optional, so an empty section asks for an empty log while an absent section asks for no check.
  c->*field = Join(s.lines, s.final_newline);
  return true;
}

template <auto field>
bool StoreOption(E2eCase* c, const Section& s, std::string*) {
  c->*field = s.option;
  return true;
}

template <auto field>
bool StoreArgs(E2eCase* c, const Section& s, std::string*) {
  std::string all;
  // The added blank lets arguments spread over lines. A quote left open at a line's end runs on
  // into the next: 'a and b' on two lines make the one argument "a b".
  for (const std::string& l : s.lines) all += l + " ";
  c->*field = SplitArgs(all);
  return true;
}

template <auto field, bool trim>
bool StoreLines(E2eCase* c, const Section& s, std::string*) {
  // Lines are appended, so a repeated section adds to the earlier one instead of replacing it.
  for (const std::string& l : s.lines)
    if (!Trim(l).empty()) (c->*field).push_back(trim ? Trim(l) : l);
  return true;
}

// A section that names a file; the name is required.
bool NeedsName(const Section& s, std::string* err) {
  if (!s.option.empty()) return true;
  *err = s.kind + " section without a name";
  return false;
}

template <auto field>
bool StoreName(E2eCase* c, const Section& s, std::string* err) {
  if (!NeedsName(s, err)) return false;
  (c->*field).push_back(s.option);
  return true;
}

bool StoreEnv(E2eCase* c, const Section& s, std::string* err) {
  for (const std::string& l : s.lines) {
    if (Trim(l).empty()) continue;
    size_t at = l.find('=');
    if (at == std::string::npos) {
      *err = "env line without '=': " + l;
      return false;
    }
    // Unlike with SplitPair, blanks around the '=' are kept: "A = b" gives the name "A " and the
    // value " b".
    c->env.emplace_back(l.substr(0, at), l.substr(at + 1));
  }
  return true;
}

bool StoreState(E2eCase* c, const Section& s, std::string* err) {
  // A case has one state file for its state checks, so a name given here applies to the lines of
  // its other state sections too.
  if (!s.option.empty()) c->state_file = s.option;
  for (const std::string& l : s.lines) {
    if (Trim(l).empty()) continue;
    std::string key, value;
    if (!SplitPair(l, '=', &key, &value)) {
      *err = "state line without '=': " + l;
      return false;
    }
    c->state.emplace_back(key, value);
  }
  return true;
}

// Both counts may stand in one section, a line each. A count that is not given stays unset, and
// the run does not check it.
bool StoreRequests(E2eCase* c, const Section& s, std::string* err) {
  for (const std::string& l : s.lines) {
    std::istringstream line(l);
    std::string which;
    int count = -1;
    if (Trim(l).empty()) continue;
    if (!(line >> which >> count) || count < 0 ||
        (which != "total" && which != "distinct")) {
      *err = "requests line is not 'total N' or 'distinct N': " + l;
      return false;
    }
    (which == "total" ? c->requests : c->distinct_requests) = count;
  }
  return true;
}

// "0600", or "0600 1234:1234" with the owner's user and group numbers.
bool StoreMode(E2eCase* c, const Section& s, std::string* err) {
  E2eCase::FileMode m;
  m.name = s.option;
  const std::string text = Trim(Join(s.lines, false));
  char extra = 0;
  const int fields =
      std::sscanf(text.c_str(), "%o %ld:%ld %c", &m.mode, &m.uid, &m.gid, &extra);
  // A lone mode must be octal digits throughout, because sscanf also reports one field for "600x"
  // or "0600 a:b". With one field, uid and gid keep their -1, which means no owner. "0600 12"
  // gives two fields and "0600 1:2 x" four, and both are refused.
  const bool alone = fields == 1 && text.find_first_not_of("01234567") == std::string::npos;
  if (s.option.empty() || !(alone || (fields == 3 && m.uid >= 0 && m.gid >= 0))) {
    *err = "mode section is not a name and a line 'MODE [UID:GID]': " + text;
    return false;
  }
  c->modes.push_back(m);
  return true;
}

// A prompt number: a whole number from 1.
bool PromptNumber(const std::string& text, int* k) {
  const std::string t = Trim(text);
  // The order matters: stoi throws on text without digits and on overflow, so it runs only after
  // the checks leave one to four digits. The accepted range is 1 to 9999.
  if (t.empty() || t.size() > 4 || t.find_first_not_of("0123456789") != std::string::npos ||
      std::stoi(t) < 1)
    return false;
  *k = std::stoi(t);
  return true;
}

bool StoreMeanwhile(E2eCase* c, const Section& s, std::string* err) {
  int k = 0;
  if (!PromptNumber(s.option, &k)) {
    *err = "meanwhile section without a prompt number from 1: " + s.option;
    return false;
  }
  std::vector<std::string> lines;
  for (const std::string& l : s.lines)
    if (!Trim(l).empty()) lines.push_back(l);
  // An entry without lines is kept: the run then still waits for prompt K before it sends more
  // input.
  c->meanwhile.emplace_back(k, lines);
  return true;
}

// Files removed between two lines: names within the scratch folder.
bool StoreRemove(E2eCase* c, const Section& s, std::string* err) {
  int k = 0;
  if (!PromptNumber(s.option, &k)) {
    *err = "remove section without a prompt number from 1: " + s.option;
    return false;
  }
  std::vector<std::string> names;
  for (const std::string& l : s.lines) {
    const std::string name = Trim(l);
    if (name.empty()) continue;
    // The added slashes let one search find ".." at the start, middle or end: ".." becomes "/../",
    // while "a..b" becomes "/a..b/" and passes.
    if (name[0] == '/' || ("/" + name + "/").find("/../") != std::string::npos) {
      *err = "remove section with a name outside the scratch folder: " + name;
      return false;
    }
    names.push_back(name);
  }
  if (names.empty()) {
    *err = "remove section without a file name";
    return false;
  }
  c->removals.emplace_back(k, names);
  return true;
}

// The file held, and a prompt number when it is held during one line only.
bool StoreHold(E2eCase* c, const Section& s, std::string* err) {
  if (!NeedsName(s, err)) return false;
  c->hold = s.option;
  const std::string text = Trim(Join(s.lines, false));
  // With no text hold_prompt keeps its 0, which means held through the whole run.
  if (!text.empty() && !PromptNumber(text, &c->hold_prompt)) {
    *err = "hold section line is not a prompt number from 1: " + text;
    return false;
  }
  return true;
}

// "\0", "\xHH" and "\\" stand for those bytes; a "\" at the end of a line
// joins it to the next; "\#" stands for the number of the repetition (from
// 0), and splits the bytes into the pieces it goes between.
bool Unescape(const std::string& text, std::vector<std::string>* pieces, std::string* err) {
  auto hex = [&](size_t at) {
    return at < text.size() && std::isxdigit(static_cast<unsigned char>(text[at]));
  };
  // There is at least one piece, and one more for each "\#".
  pieces->assign(1, std::string());
  for (size_t i = 0; i < text.size(); ++i) {
    // Fetched again for each character, since emplace_back below may move the strings and leave an
    // older pointer dangling.
    std::string* bytes = &pieces->back();
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (text[i] != '\\') {
      bytes->push_back(text[i]);
    } else if (next == '0' || next == '\\') {
      bytes->push_back(next == '0' ? '\0' : '\\');
      i += 1;
    } else if (next == 'x' && hex(i + 2) && hex(i + 3)) {
      // "\x7f" becomes the byte 127. The 3 added here and the loop's own step pass all four
      // characters.
      bytes->push_back(static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16)));
      i += 3;
    } else if (next == '\n') {
      i += 1;
    } else if (next == '#') {
      // The text {\#}, gives the pieces "{" and "},", which Append::Bytes joins for three
      // repetitions as {0},{1},{2},
      pieces->emplace_back();
      i += 1;
    } else {
      *err = "append section with an escape that is not \\0, \\xHH, \\\\, \\# or a line's "
             "last \\: " + text;
      return false;
    }
  }
  return true;
}

// The bytes, as many times as the word after the name says (once).
bool StoreAppend(E2eCase* c, const Section& s, std::string* err) {
  std::vector<std::string> pieces;
  // The last line end is kept here; a "\" at the end of the last line is what drops it.
  if (!NeedsName(s, err) || !Unescape(Join(s.lines, true), &pieces, err)) return false;
  long long times = 1;
  if (!s.more.empty()) {
    // stoll runs last, on at most nine digits, so it can neither throw nor overflow.
    if (s.more.size() > 9 || s.more.find_first_not_of("0123456789") != std::string::npos ||
        (times = std::stoll(s.more)) < 1) {
      *err = "append section's count is not a number of times from 1: " + s.more;
      return false;
    }
  }
  c->appends.push_back(E2eCase::Append{s.option, pieces, times});
  return true;
}

// "address-space N": the run may map at most N KiB.
bool StoreLimit(E2eCase* c, const Section& s, std::string* err) {
  for (const std::string& l : s.lines) {
    if (Trim(l).empty()) continue;
    std::istringstream line(l);
    std::string which;
    long long kib = 0;
    std::string extra;
    // Reading into extra succeeds only if another word follows the number, and that refuses the
    // line.
    if (!(line >> which >> kib) || (line >> extra) || which != "address-space" || kib < 1) {
      *err = "limit line is not 'address-space KIB': " + l;
      return false;
    }
    c->address_space_kib = kib;
  }
  return true;
}

bool StoreSize(E2eCase* c, const Section& s, std::string* err) {
  const std::string text = Trim(Join(s.lines, false));
  if (!NeedsName(s, err)) return false;
  // Eighteen digits always fit a long long, so stoll below cannot overflow.
  if (text.empty() || text.size() > 18 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    *err = "size section is not a name and a number of bytes: " + text;
    return false;
  }
  c->sizes.emplace_back(s.option, std::stoll(text));
  return true;
}

struct SectionKind {
  const char* word;
  bool (*store)(E2eCase* c, const Section& s, std::string* err);
};

// A new section kind needs a row here. The lambdas must capture nothing, because store is a plain
// function pointer.
const SectionKind kSectionKinds[] = {
    {"world", StoreOption<&E2eCase::world>},
    {"setup", StoreLines<&E2eCase::setup, false>},
    {"env", StoreEnv},
    {"file",
     [](E2eCase* c, const Section& s, std::string* err) {
       if (!NeedsName(s, err)) return false;
       // The word after the kind is the file's name, so "-n" has no place here and the content
       // keeps its last line end.
       c->files.emplace_back(s.option, Join(s.lines, true));
       return true;
     }},
    {"args", StoreArgs<&E2eCase::args>},
    {"then", StoreArgs<&E2eCase::then_args>},
    {"then-stdout", StoreText<&E2eCase::then_stdout>},
    {"stdin", StoreText<&E2eCase::stdin_text>},
    {"stdout", StoreText<&E2eCase::stdout_text>},
    {"stderr", StoreText<&E2eCase::stderr_text>},
    {"status",
     [](E2eCase* c, const Section& s, std::string*) {
       c->status = std::stoi(Trim(Join(s.lines, false)));
       return true;
     }},
    {"log", StoreText<&E2eCase::log>},
    {"state", StoreState},
    {"requests", StoreRequests},
    {"program", StoreOption<&E2eCase::program>},
    {"unchanged", StoreLines<&E2eCase::unchanged, true>},
    {"link",
     [](E2eCase* c, const Section& s, std::string* err) {
       if (!NeedsName(s, err)) return false;
       c->links.emplace_back(s.option, Trim(Join(s.lines, false)));
       return true;
     }},
    {"hold", StoreHold},
    {"meanwhile", StoreMeanwhile},
    {"remove", StoreRemove},
    {"fifo", StoreName<&E2eCase::fifos>},
    {"folder", StoreName<&E2eCase::folders>},
    {"mode", StoreMode},
    {"gone", StoreLines<&E2eCase::gone, true>},
    {"append", StoreAppend},
    {"size", StoreSize},
    {"limit", StoreLimit},
};

// Stores one finished section into the case.
bool StoreSection(E2eCase* c, const std::string& header,
                  const std::vector<std::string>& lines, std::string* err) {
  std::istringstream words(header);
  std::string kind, option, more;
  words >> kind >> option >> more;
  const SectionKind* row = rowNamed(kSectionKinds, kind);
  if (row == nullptr) {
    *err = "unknown section: " + kind;
    return false;
  }
  // "stdout -n" arrives as kind "stdout" and option "-n", which turns final_newline off.
  return row->store(c, Section{kind, option, lines, option != "-n", more}, err);
}

}  // namespace

int CountPrompts(const std::string& out) {
  int count = 0;
  for (size_t at = 0; at < out.size();) {
    const size_t blank = out.find_first_of(" \n", at);
    // The "//" match puts blank at least two past at, so out[blank - 1] is in range. In "//kqhost>
    // //kqhost> /c0 x" the prompts at 0 and 10 count, and "/c0 x" at 20 does not.
    if (out.compare(at, 2, "//") == 0 && blank != std::string::npos && out[blank] == ' ' &&
        out[blank - 1] == '>') {
      // After a line that printed nothing, the next prompt follows at once.
      ++count;
      at = blank + 1;
      continue;
    }
    const size_t end = out.find('\n', at);
    // An unfinished last line that is no prompt adds nothing; RunSession counts again from the
    // start as the output grows.
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return count;
}

std::vector<std::string> SplitArgs(const std::string& line) {
  std::vector<std::string> args;
  std::string current;
  // in_word is kept apart from current so that '' alone yields an empty argument.
  bool in_word = false, quoted = false;
  for (char ch : line) {
    if (quoted) {
      if (ch == '\'') {
        quoted = false;
      } else {
        current += ch;
      }
    } else if (ch == '\'') {
      quoted = in_word = true;
    } else if (ch == ' ' || ch == '\t') {
      if (in_word) args.push_back(current);
      current.clear();
      in_word = false;
    } else {
      current += ch;
      in_word = true;
    }
  }
  if (in_word) args.push_back(current);
  return args;
}

bool ParseCaseFile(const std::string& path, std::vector<E2eCase>* cases,
                   std::string* err) {
  std::ifstream in(path);
  if (!in) {
    *err = "cannot open " + path;
    return false;
  }
  // Without a '/' find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole path.
  std::string base = path.substr(path.find_last_of('/') + 1);
  if (base.size() > 4 && base.compare(base.size() - 4, 4, ".txt") == 0)
    base.resize(base.size() - 4);

  E2eCase* current = nullptr;
  std::string header;
  std::vector<std::string> lines;
  bool in_section = false;
  int number = 0;
  // Closes the open section, if there is one. The number in its message is that of the header that
  // ended the section, or of the file's last line.
  auto flush = [&]() -> bool {
    if (current != nullptr && in_section &&
        !StoreSection(current, header, lines, err)) {
      *err = path + ":" + std::to_string(number) + ": " + *err;
      return false;
    }
    lines.clear();
    in_section = false;
    return true;
  };
  std::string line;
  // The vector may already hold the cases of other files; the split below starts after them.
  const size_t first = cases->size();
  while (std::getline(in, line)) {
    ++number;
    // Headers are recognised by these prefixes even inside a section, so a section's text cannot
    // hold a line that starts with "=== " or "--- ".
    if (line.rfind("=== ", 0) == 0) {
      // Must come before push_back, which may move the cases and leave current dangling while its
      // last section is still unstored.
      if (!flush()) return false;
      cases->push_back(E2eCase{});
      current = &cases->back();
      current->file = base;
      current->name = Trim(line.substr(4));
      current->line = number;
    } else if (line.rfind("--- ", 0) == 0) {
      if (!flush()) return false;
      if (current == nullptr) {
        *err = path + ":" + std::to_string(number) + ": section before a case";
        return false;
      }
      header = Trim(line.substr(4));
      in_section = true;
    } else if (in_section) {
      lines.push_back(line);
    }
  }
  if (!flush()) return false;
  // A case of both programs is two, with the same expectations.
  for (size_t i = first; i < cases->size(); ++i) {
    if ((*cases)[i].program != "both") continue;
    // Copied before the renaming, so the copy's name gets one suffix, and before insert, which may
    // move the elements.
    E2eCase sim = (*cases)[i];
    sim.name += "__kq_sim";
    sim.program = "kq_sim";
    (*cases)[i].name += "__kq_cli";
    (*cases)[i].program.clear();
    // The copy goes right after its original, and the increment keeps the loop from visiting it:
    // for x at 0 it lands at 1, and the next case looked at is 2.
    cases->insert(cases->begin() + static_cast<std::ptrdiff_t>(++i), sim);
  }
  return true;
}
