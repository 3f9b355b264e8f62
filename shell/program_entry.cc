/*
 * Turns a process start into one Shell run and an exit status. The machine check comes before any
 * Shell exists; then the Shell is created, published as the instance and given a mode by argument
 * count. Errors travel as exceptions to runProgram, which deletes the Shell, prints the message
 * and returns 1.
 */
#include "shell/program_entry.h"

#include <sys/utsname.h>

#include <cstring>
#include <exception>
#include <iostream>
#include <new>
#include <sstream>
#include <string>

#include "core/kq_exception.h"
#include "library/os/platform.h"
#include "shell/shell.h"

namespace {

constexpr int kSyntaxError = 2;
constexpr int kNoObject = 21;
constexpr int kWrongMachine = 94;

// True on a 64-bit kernel, whose first letter may vary ("x86_64").
bool wrongMachine() {
  struct utsname name;
  std::memset(&name, 0, sizeof name);
  if (platform().Uname(&name) != 0) return false;
  std::string machine(name.machine, strnlen(name.machine, sizeof name.machine));
  // Overwriting the first letter makes "a86_64" and "X86_64" match as well, while "i686" becomes
  // "x686" and does not.
  if (!machine.empty()) machine[0] = 'x';
  return machine == "x86_64";
}

int runMode(Shell* shell, int argc, char** argv) {
  Shell::requireRoot();
  if (argc == 1) {
    shell->setInteractive(true);
    return shell->runInteractive();
  }
  // Only the first two characters are compared, so "-fx" also selects a command file. A lone "-f"
  // falls through and runs as a command.
  if (argc == 3 && std::strncmp(argv[1], "-f", 2) == 0) {
    return shell->runCommandFile(argv[2]);
  }
  // Reached with an argc of 0, when not even the program name was passed.
  if (argc < 2) throw KQ_Exception(kSyntaxError);
  std::string line;
  for (int i = 1; i < argc; ++i) {
    line += argv[i];
    line += " ";
  }
  Shell::normalizeLine(line);
  Shell::lowerCaseLine(line);
  std::istringstream in(line);
  shell->executeLine(in);
  return 0;
}

void deleteShell(Shell*& shell) {
  // Deleted through the Object interface, as every addressable object is.
  delete static_cast<Object*>(shell);
  shell = nullptr;
}

}  // namespace

int runProgram(int argc, char** argv) {
  if (wrongMachine()) {
    KQ_Exception error(kWrongMachine);
    std::cerr << error.getMessage() << std::endl << std::endl;
    return 1;
  }
  Shell* shell = nullptr;
  try {
    shell = new (std::nothrow) Shell();
    if (shell == nullptr) throw KQ_Exception(kNoObject);
    Shell::setInstance(shell);
    // The returned value is dropped: any run that ends without an exception exits with 0.
    runMode(shell, argc, argv);
    deleteShell(shell);
    return 0;
  } catch (const KQ_Exception& caught) {
    deleteShell(shell);
    KQ_Exception error(caught);
    std::cerr << error.getMessage() << std::endl << std::endl;
  } catch (const std::exception& caught) {
    deleteShell(shell);
    std::cerr << "std::exception: " << caught.what() << std::endl;
  } catch (...) {
    deleteShell(shell);
    std::cerr << "Error: Unexpected exception was caught!" << std::endl;
  }
  return 1;
}
