#ifndef KQ_SHELL_SHELL_H_
#define KQ_SHELL_SHELL_H_

#include <cstdint>
#include <istream>
#include <sstream>
#include <string>

#include "core/object.h"

class ControllerMgr;
class Help;

/// The command interpreter, one per run. It is also the host object that a
/// path in host form names. Every other part of the command layer reaches
/// it through Shell::instance().
class Shell : public Object {
 public:
  /// Reads the environment, creates the Help and the operation log, and
  /// builds the host name, focus and prompt. Throws KQ_Exception.
  Shell();
  ~Shell() override;

  /// The process-wide Shell: null until main has created and set it.
  static Shell* instance();
  /// Set by main right after the Shell is built (tests set their own).
  static void setInstance(Shell* shell);

  // Settings of the run; these read the process-wide Shell.
  /// The process-wide Shell's Help, or null when there is no Shell.
  static Help* getHelp();
  /// True for the new (table) output style; true when there is no Shell.
  static bool isNewOutputStyle();
  /// True for the path syntax with focus; true when there is no Shell.
  static bool isNewInputStyle();
  /// True only in the interactive mode.
  static bool isInteractive();
  /// Set by main for the interactive mode; returns the stored value.
  bool setInteractive(bool interactive);
  /// Whether the operation log writes its lines.
  bool isLoggingOn() const;

  /// "/var/log/kq_mgmt.log".
  static std::string logFilePath();
  /// "Linux " and the kernel release ("Linux " alone when uname fails).
  static std::string osVersionText();
  /// True for the real user root; otherwise throws message 1.
  static bool requireRoot();

  // Reading lines.
  /// The interactive loop: prompt, read at most 254 characters, execute.
  int runInteractive();
  /// Runs each line of a command file, echoed after the prompt.
  int runCommandFile(const std::string& path);
  /// Joins "=" to the following word, single blanks between words, no
  /// blanks or tabs at either end.
  static void normalizeLine(std::string& line);
  /// The word lower-casing pass of typed and one-shot lines (keeps the
  /// case of a name= value and of a word after a leading "fw").
  static void lowerCaseLine(std::string& line);
  /// Lower-cases a word; a word beginning with "fw" only in those letters.
  static void lowerCaseWord(std::string& word);
  /// The same on a nul-terminated array, in place; returns the array.
  static char* lowerCaseWord(char* word);
  /// Replaces every occurrence of `c` by a blank.
  static void replaceCharWithBlank(std::string& text, char c);

  /// Runs one prepared line. 0 when the line asked to quit, else 1.
  int executeLine(std::istringstream& line);

  /// Asks "Do you want to continue ? Y|N [N]: " after the warning held in
  /// the stream; true for yes.
  static bool confirm(const std::stringstream& text);
  static bool confirm(const std::ostringstream& text);
  /// The same with the warning as a text; end of input counts as no.
  static bool confirmText(const std::string& text);
  /// One line of standard input, at most 254 characters; a longer line
  /// leaves the stream failed, so that reading ends after it. End of input
  /// reads empty. Every answer and typed command line is read by it.
  static std::string readTypedLine();

  // Host name, focus and prompt.
  /// Fills the host name from the system ("localhost" for an unusable one).
  void resolveHostName();
  /// The host name, or its part before the first "." when `shortForm`.
  std::string hostName(bool shortForm) const;
  /// The focus path, "//" and the short host name at first.
  std::string focusPath() const;
  /// The focus path followed by "> ".
  std::string promptText() const;
  /// Puts the focus in front of a relative line (new input style only).
  void applyFocus(std::string& line) const;
  /// The focus command; the rest of the line holds the new focus.
  void setFocus(std::istream& rest);

  // Paths and host verbs.
  /// The object that a path word names in the line's registry.
  Object* resolvePath(ControllerMgr* registry, const std::string& path);
  /// The host object's command handler.
  int execute(std::istream& rest) override;
  void show(ControllerMgr* registry, std::istream& rest);
  void flush(ControllerMgr* registry, std::istream& rest);
  void commit(ControllerMgr* registry, std::istream& rest);
  void rescan(ControllerMgr* registry, std::istream& rest);
  void update(ControllerMgr* registry, std::istream& rest);
  void infoOld(ControllerMgr* registry, std::istream& rest);
  void maintOld(ControllerMgr* registry, std::istream& rest);

  // Table cells and value texts (they read no state of the Shell).
  static std::string cellFromString(const std::string& value, int32_t width);
  static std::string cellFromText(const char* value, int32_t width);
  static std::string cellFromInt(int32_t value, int32_t width);
  static std::string cellFromUnsigned(uint32_t value, int32_t width);
  static std::string cellFromInt64(int64_t value, int32_t width);
  static int32_t unitTypeText(int32_t type, char* buffer);
  static int32_t unitModeText(int32_t status, char* buffer);
  static int32_t capacityText(uint64_t sectors, char* buffer);

 private:
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  void deleteHelp();

  void runPlainVerb(ControllerMgr* registry, const std::string& verb,
                    const std::string& text, std::istream& rest);

  std::string hostName_;
  ControllerMgr* controllerMgr_ = nullptr;
  std::string prompt_;
  std::string focus_;
  bool interactive_ = false;
  bool newOutputStyle_ = true;
  bool newInputStyle_ = true;
  bool loggingOn_ = true;
  std::string logPath_;
  Help* help_ = nullptr;
};

#endif  // KQ_SHELL_SHELL_H_
