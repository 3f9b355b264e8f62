#include "tests/e2e/case_file.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::string Join(const std::vector<std::string>& lines, bool final_newline) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  if (!final_newline && !text.empty()) text.pop_back();
  return text;
}

bool SplitPair(const std::string& line, char sep, std::string* key,
               std::string* value) {
  size_t at = line.find(sep);
  if (at == std::string::npos) return false;
  *key = Trim(line.substr(0, at));
  *value = Trim(line.substr(at + 1));
  return !key->empty();
}

// Stores one finished section into the case.
bool StoreSection(E2eCase* c, const std::string& header,
                  const std::vector<std::string>& lines, std::string* err) {
  std::istringstream words(header);
  std::string kind, option;
  words >> kind >> option;
  bool no_final = option == "-n";
  if (kind == "world") {
    c->world = option;
  } else if (kind == "setup") {
    for (const std::string& l : lines)
      if (!Trim(l).empty()) c->setup.push_back(l);
  } else if (kind == "env") {
    for (const std::string& l : lines) {
      if (Trim(l).empty()) continue;
      size_t at = l.find('=');
      if (at == std::string::npos) {
        *err = "env line without '=': " + l;
        return false;
      }
      c->env.emplace_back(l.substr(0, at), l.substr(at + 1));
    }
  } else if (kind == "file") {
    if (option.empty()) {
      *err = "file section without a name";
      return false;
    }
    c->files.emplace_back(option, Join(lines, true));
  } else if (kind == "args") {
    std::string all;
    for (const std::string& l : lines) all += l + " ";
    c->args = SplitArgs(all);
  } else if (kind == "then") {
    std::string all;
    for (const std::string& l : lines) all += l + " ";
    c->then_args = SplitArgs(all);
  } else if (kind == "then-stdout") {
    c->then_stdout = Join(lines, !no_final);
  } else if (kind == "stdin") {
    c->stdin_text = Join(lines, !no_final);
  } else if (kind == "stdout") {
    c->stdout_text = Join(lines, !no_final);
  } else if (kind == "stderr") {
    c->stderr_text = Join(lines, !no_final);
  } else if (kind == "status") {
    c->status = std::stoi(Trim(Join(lines, false)));
  } else if (kind == "log") {
    c->log = Join(lines, !no_final);
  } else if (kind == "state") {
    if (!option.empty()) c->state_file = option;
    for (const std::string& l : lines) {
      if (Trim(l).empty()) continue;
      std::string key, value;
      if (!SplitPair(l, '=', &key, &value)) {
        *err = "state line without '=': " + l;
        return false;
      }
      c->state.emplace_back(key, value);
    }
  } else if (kind == "requests") {
    for (const std::string& l : lines) {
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
  } else if (kind == "program") {
    c->program = option;
  } else if (kind == "unchanged") {
    for (const std::string& l : lines)
      if (!Trim(l).empty()) c->unchanged.push_back(Trim(l));
  } else if (kind == "link") {
    if (option.empty()) {
      *err = "link section without a name";
      return false;
    }
    c->links.emplace_back(option, Trim(Join(lines, false)));
  } else if (kind == "hold") {
    c->hold = option;
  } else if (kind == "fifo" || kind == "folder") {
    if (option.empty()) {
      *err = kind + " section without a name";
      return false;
    }
    (kind == "fifo" ? c->fifos : c->folders).push_back(option);
  } else if (kind == "mode") {
    // "0600", or "0600 1234:1234" with the owner's user and group numbers.
    E2eCase::FileMode m;
    m.name = option;
    const std::string text = Trim(Join(lines, false));
    char extra = 0;
    const int fields =
        std::sscanf(text.c_str(), "%o %ld:%ld %c", &m.mode, &m.uid, &m.gid, &extra);
    const bool alone = fields == 1 && text.find_first_not_of("01234567") == std::string::npos;
    if (option.empty() || !(alone || (fields == 3 && m.uid >= 0 && m.gid >= 0))) {
      *err = "mode section is not a name and a line 'MODE [UID:GID]': " + text;
      return false;
    }
    c->modes.push_back(m);
  } else if (kind == "gone") {
    for (const std::string& l : lines)
      if (!Trim(l).empty()) c->gone.push_back(Trim(l));
  } else {
    *err = "unknown section: " + kind;
    return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> SplitArgs(const std::string& line) {
  std::vector<std::string> args;
  std::string current;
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
  std::string base = path.substr(path.find_last_of('/') + 1);
  if (base.size() > 4 && base.compare(base.size() - 4, 4, ".txt") == 0)
    base.resize(base.size() - 4);

  E2eCase* current = nullptr;
  std::string header;
  std::vector<std::string> lines;
  bool in_section = false;
  int number = 0;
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
  while (std::getline(in, line)) {
    ++number;
    if (line.rfind("=== ", 0) == 0) {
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
  return flush();
}
