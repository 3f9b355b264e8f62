#include "devices/element_support.h"

#include <cctype>
#include <cstdlib>
#include <iostream>

#include "core/command_words.h"
#include "core/kq_exception.h"
#include "devices/enclosure.h"
#include "library/api/api_enclosures.h"
#include "shell/help.h"
#include "shell/shell.h"

namespace element {

std::string linePath(const Enclosure* enclosure, const std::string& path) {
  return "/c" + std::to_string(enclosure->getControllerNumber()) + path;
}

std::string valueOf(const std::string& word) {
  const size_t at = word.find('=');
  return at == std::string::npos ? std::string() : word.substr(at + 1);
}

int32_t leadingInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > 0x7FFFFFFF) value = 0x80000000LL;  // stays out of every range
  }
  return static_cast<int32_t>(negative ? -value : value);
}

int identifySupport(const KQ_ObjectId& id, bool* supported) {
  int32_t flag = 0;
  if (get_identify_support(id.lo(), id.hi(), &flag) != 0) return -1;
  *supported = flag == 1;
  return 0;
}

std::string identifyText(const KQ_ObjectId& id, IdentifyGetter get, bool* readFailed) {
  *readFailed = false;
  bool supported = true;
  if (identifySupport(id, &supported) == 0 && !supported) return "N/A";
  uint8_t state = 0;
  if (get(id.lo(), id.hi(), &state) != 0) {
    *readFailed = true;
    return "";
  }
  return state == 1 ? "On" : "Off";
}

std::string readVerb(std::istream& rest, int syntaxMessage) {
  rest >> std::ws;
  std::string verb;
  if (rest.eof() || !(rest >> verb)) throw KQ_Exception(syntaxMessage);
  return verb;
}

void printIdentifyLine(const Enclosure* enclosure, const std::string& path,
                       const std::string& text) {
  std::cout << linePath(enclosure, path) << " Identify status = " << text << std::endl;
}

bool setIdentify(const Enclosure* enclosure, const std::string& path, const KQ_ObjectId& id,
                 const char* kind, IdentifySetter set, const std::string& value,
                 int syntaxMessage) {
  if (value != "on" && value != "off") throw KQ_Exception(syntaxMessage);
  std::cout << "Setting " << kind << " Identify on " << linePath(enclosure, path) << " to ["
            << value << "] ... " << std::flush;
  if (set(id.lo(), id.hi(), value == "on" ? 1 : 0) != 0) return false;
  std::cout << "Done.\n" << std::endl;
  return true;
}

void printHelp(bool ses, HelpTopicPage sesPage, HelpTopicPage otherPage,
               const std::string& topic) {
  (Shell::getHelp()->*(ses ? sesPage : otherPage))(topic);
}

void printHelp(bool ses, HelpPage sesPage, HelpPage otherPage) {
  (Shell::getHelp()->*(ses ? sesPage : otherPage))();
}

void runVerb(std::istream& rest, int syntaxMessage, int commandMessage, const Action& help,
             const WordsAction& show, const WordsAction& set) {
  const std::string verb = readVerb(rest, syntaxMessage);
  if (verb == "help" || verb == "?") {
    help();
  } else if (verb == "show") {
    show(rest);
  } else if (verb == "set") {
    set(rest);
  } else {
    throw KQ_Exception(commandMessage);
  }
}

void showWords(std::istream& rest, const Words& words, const Action& table,
               const Action& identify) {
  if (atEnd(rest)) {
    table();
    return;
  }
  std::string word;
  while (rest >> word) {
    if (word == "help" || word == "?") {
      words.help();
      if (words.helpEnds) return;
    } else if (word == "identify" && identify) {
      identify();
    } else {
      throw KQ_Exception(words.refusal);
    }
  }
}

void setWords(std::istream& rest, const Words& words, std::initializer_list<Setting> settings) {
  std::string word;
  while (rest >> word) {
    if (word == "help" || word == "?") {
      words.help();
      if (words.helpEnds) return;
      continue;
    }
    const Setting* match = nullptr;
    for (const Setting& setting : settings) {
      if (word.find(setting.key) != std::string::npos) {
        match = &setting;
        break;
      }
    }
    if (match == nullptr) throw KQ_Exception(words.refusal);
    match->apply(valueOf(word));
  }
}

}  // namespace element
