// What the enclosure element classes share: how their lines name them,
// the library's error text, the identify check and texts, how they read
// their verbs and words.
#ifndef KQ_DEVICES_ELEMENT_SUPPORT_H_
#define KQ_DEVICES_ELEMENT_SUPPORT_H_

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <istream>
#include <string>

#include "core/kq_exception.h"
#include "library/os/object_id.h"

class Enclosure;
class Help;

namespace element {

/// "/c", the enclosure's controller number and the element's path.
std::string linePath(const Enclosure* enclosure, const std::string& path);
/// The text after the word's first "=" (may be empty).
std::string valueOf(const std::string& word);
/// A decimal integer from the start of a text: blanks and one sign
/// allowed, the digits end at the first other character, none reads 0.
int32_t leadingInt(const std::string& text);

/// The identify check: -1 failed (record set), else 0 with `supported`.
int identifySupport(const KQ_ObjectId& id, bool* supported);

using IdentifyGetter = int (*)(uint32_t, uint32_t, uint8_t*);
/// "N/A" when not supported, else "On"/"Off" from the getter; a failed
/// read gives "" (the caller decides what it shows).
std::string identifyText(const KQ_ObjectId& id, IdentifyGetter get, bool* readFailed);

/// The verb of an element command; none is the kind's syntax message.
std::string readVerb(std::istream& rest, int syntaxMessage);

/// The text a query gives, or "-" when it throws.
template <class Query>
std::string textOrDash(Query query) {
  std::string text;
  try {
    query(text);
  } catch (const KQ_Exception&) {
    return "-";
  }
  return text;
}

/// The identify status line of show identify.
void printIdentifyLine(const Enclosure* enclosure, const std::string& path,
                       const std::string& text);

using IdentifySetter = int (*)(uint32_t, uint32_t, uint32_t);
/// "Setting <kind> Identify on <path> to [value] ... " and the set; a value
/// other than on/off is `syntaxMessage`. False when the set fails (the
/// caller says how), else "Done." follows.
bool setIdentify(const Enclosure* enclosure, const std::string& path, const KQ_ObjectId& id,
                 const char* kind, IdentifySetter set, const std::string& value,
                 int syntaxMessage);

/// SES enclosures give a kind's controller-level help page, the others its
/// host-level one.
using HelpTopicPage = void (Help::*)(const std::string&) const;
void printHelp(bool ses, HelpTopicPage sesPage, HelpTopicPage otherPage,
               const std::string& topic);
using HelpPage = void (Help::*)() const;
void printHelp(bool ses, HelpPage sesPage, HelpPage otherPage);

using Action = std::function<void()>;
using WordsAction = std::function<void(std::istream&)>;
/// The verb of an element command: help or ? prints `help`, show and set
/// take the rest; none is `syntaxMessage`, any other `commandMessage`.
void runVerb(std::istream& rest, int syntaxMessage, int commandMessage, const Action& help,
             const WordsAction& show, const WordsAction& set);

/// How a kind reads the words after its show or set.
struct Words {
  int refusal;      // the message of a word it does not take
  Action help;      // what help or ? prints
  bool helpEnds;    // help ends the words (else the next word is read)
};

/// show: no words is the `table`; the word "identify" runs `identify`
/// where one is given.
void showWords(std::istream& rest, const Words& words, const Action& table,
               const Action& identify);

/// A word of set holding `key` ("speed=") applies the text after its "=".
struct Setting {
  const char* key;
  std::function<void(const std::string&)> apply;
};
/// set: each word is help or one of `settings`, tried in order.
void setWords(std::istream& rest, const Words& words, std::initializer_list<Setting> settings);

}  // namespace element

#endif  // KQ_DEVICES_ELEMENT_SUPPORT_H_
