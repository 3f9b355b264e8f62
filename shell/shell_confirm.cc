#include <iostream>
#include <sstream>
#include <string>

#include "library/os/read_cache.h"
#include "shell/shell.h"

bool Shell::confirm(const std::stringstream& text) {
  return confirmText(text.str());
}

bool Shell::confirm(const std::ostringstream& text) {
  return confirmText(text.str());
}

bool Shell::confirmText(const std::string& text) {
  std::string answer = "any";
  while (answer != "y" && answer != "yes" && answer != "n" && answer != "no") {
    std::cout << text << std::endl;
    std::cout << "Do you want to continue ? Y|N [N]: ";
    std::cout.flush();
    // The answer is read as a typed line; end of input reads as empty.
    answer = readTypedLine();
    if (answer.empty()) answer = "n";
    lowerCaseWord(answer);
    if (answer == "n" || answer == "no") {
      std::cout << "The command is aborted." << std::endl;
      return false;
    }
  }
  // While the user thought, another process may have changed a controller.
  read_cache().ForgetAll();
  return true;
}
