#include <sys/stat.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "core/kq_exception.h"
#include "library/os/platform.h"
#include "shell/shell.h"

namespace {

constexpr std::streamsize kTypedLineLimit = 254;
const char kCannotOpen[] = "Failed to open input command file";

bool isQuitWord(const std::string& line) {
  return line == "quit" || line == "exit" || line == "q";
}

}  // namespace

std::string Shell::readTypedLine() {
  char buffer[kTypedLineLimit + 1];
  buffer[0] = '\0';
  std::cin.getline(buffer, sizeof buffer);
  std::streamsize length = std::cin.gcount();
  // A stream still good has consumed the end of line, counted in gcount.
  if (std::cin.good() && length > 0) --length;
  if (length < 0) length = 0;
  return std::string(buffer, static_cast<size_t>(length));
}

int Shell::runInteractive() {
  platform().EndCommandLine();  // the start-up's hold, before the first wait
  int goOn = 1;
  do {
    try {
      std::cout.flush();
      std::cout << promptText();
      std::cout.flush();
      std::string line = readTypedLine();
      normalizeLine(line);
      lowerCaseLine(line);
      if (isQuitWord(line)) return 0;
      if (!line.empty()) {
        std::istringstream in(line);
        goOn = executeLine(in);
      }
    } catch (const KQ_Exception& caught) {
      if (!interactive_) throw;
      KQ_Exception error(caught);
      std::cerr << error.getMessage() << std::endl;
    }
    // While the prompt waits, other programs may change the machine.
    platform().EndCommandLine();
  } while (std::cin.good() && goOn != 0);
  return 0;
}

int Shell::runCommandFile(const std::string& path) {
  // A directory opens for reading but yields no line: refuse it the same way.
  struct stat info;
  if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    throw KQ_Exception(kCannotOpen);
  }
  std::ifstream file(path.c_str());
  if (!file.is_open()) throw KQ_Exception(kCannotOpen);
  platform().EndCommandLine();
  int goOn = 1;
  while (file.good() && goOn != 0) {
    std::string line;
    std::getline(file, line);
    normalizeLine(line);
    std::cout << promptText() << line << std::endl;
    std::istringstream in(line);
    goOn = executeLine(in);
    // An error ends the run, and the machine is let go at its end.
    platform().EndCommandLine();
  }
  return 0;
}
