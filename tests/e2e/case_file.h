// End-to-end cases as data: the parser of the case files.
#ifndef KQ_TESTS_E2E_CASE_FILE_H_
#define KQ_TESTS_E2E_CASE_FILE_H_

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

/// One run of kq_cli and what it must leave behind.
struct E2eCase {
  std::string file;   ///< case file's name without folder and ".txt"
  std::string name;   ///< the name after "==="
  int line = 0;       ///< where the case starts, for failure messages
  std::string world;  ///< world file name, empty for the built-in example
  std::vector<std::string> setup;  ///< kq_sim argument lines
  std::vector<std::pair<std::string, std::string>> env;
  std::vector<std::pair<std::string, std::string>> files;  ///< name, content
  std::vector<std::string> args;
  std::string stdin_text;
  std::string stdout_text;
  std::string stderr_text;
  int status = 0;
  std::optional<std::string> log;
  std::vector<std::pair<std::string, std::string>> state;  ///< pointer, JSON
  /// Driver requests of the run, counted through the emulator's trace:
  /// all of them, and the distinct ones.
  std::optional<int> requests;
  std::optional<int> distinct_requests;
  /// A second run on the world the first one left ("then" and
  /// "then-stdout"): what a later command reads back.
  std::vector<std::string> then_args;
  std::string then_stdout;
  std::string state_file = "world.json";  ///< the file the state checks read
  /// "kq_sim" runs kq_sim instead of kq_cli; "both" in the file makes two
  /// cases of one, "<name>__kq_cli" and "<name>__kq_sim".
  std::string program;
  std::vector<std::string> unchanged;  ///< files that must keep every byte
  std::vector<std::pair<std::string, std::string>> links;  ///< name, target
  std::string hold;  ///< a file another process holds an flock on during the run
  /// With `hold`: held only from kq_cli's K-th prompt to its next one (the
  /// line read at that prompt); 0: through the whole run.
  int hold_prompt = 0;
  /// kq_sim argument lines run between two lines of kq_cli: once it has
  /// printed its K-th prompt (K, the lines), before the next line is sent.
  std::vector<std::pair<int, std::vector<std::string>>> meanwhile;
  /// Files of the scratch folder removed at kq_cli's K-th prompt, before
  /// that prompt's kq_sim lines (K, the names).
  std::vector<std::pair<int, std::vector<std::string>>> removals;
  std::vector<std::string> fifos;    ///< made FIFOs before the run
  std::vector<std::string> folders;  ///< made folders before the run
  /// A file's mode bits and owner, given before the run and checked after it.
  struct FileMode {
    std::string name;
    unsigned mode = 0;
    long uid = -1;  ///< -1: the owner is neither given nor checked
    long gid = -1;
  };
  std::vector<FileMode> modes;
  std::vector<std::string> gone;  ///< files that must not exist after the run
  /// Bytes added to the end of a file after setup ("append"): made when
  /// the case runs, since repeated ones may be large.
  struct Append {
    std::string name;
    std::vector<std::string> pieces;  ///< split where the repetition's number goes
    long long times = 1;
    /// The bytes, the pieces joined by each repetition's number.
    std::string Bytes() const {
      std::string all;
      for (long long i = 0; i < times; ++i) {
        for (size_t k = 0; k < pieces.size(); ++k) {
          if (k > 0) all += std::to_string(i);
          all += pieces[k];
        }
      }
      return all;
    }
  };
  std::vector<Append> appends;
  /// The length a file is then given ("size"; a longer end is a hole).
  std::vector<std::pair<std::string, long long>> sizes;
  /// The address space the run may map, in KiB ("limit"); 0: no limit.
  long long address_space_kib = 0;
};

/// How a case names itself in test output: its file and name.
inline void PrintTo(const E2eCase& c, std::ostream* out) {
  *out << c.file << ".txt:" << c.line << " " << c.name;
}

/// The prompts kq_cli has printed in its standard output so far: a word
/// that starts with "//" and ends in ">" and a blank ("//kqhost> ",
/// "//kqhost/c0> /c0 show"), at the start of a line or right after
/// another prompt (a line that printed nothing).
int CountPrompts(const std::string& out);

/// Splits an argument line on blanks; '...' quotes one argument.
std::vector<std::string> SplitArgs(const std::string& line);

/// Parses one case file. Returns false and sets *err on a malformed file.
bool ParseCaseFile(const std::string& path, std::vector<E2eCase>* cases,
                   std::string* err);

#endif  // KQ_TESTS_E2E_CASE_FILE_H_
