// The word tables of the controller grammar whose order decides what a word
// reaches: their keys are found anywhere in a word, so a word may hold two.
#ifndef KQ_CONTROLLERS_CONTROLLER_WORDS_H_
#define KQ_CONTROLLERS_CONTROLLER_WORDS_H_

#include <istream>
#include <string>

class Controller;

/// One key of the set command and the setting it reaches.
struct ControllerSetKey {
  const char* word;
  void (*run)(Controller& controller, std::istream& rest, const std::string& word);
};

/// The first set key the word holds; null for a word that holds none.
const ControllerSetKey* controllerSetKey(const std::string& word);

/// The schedule task ("rebuild", "verify" or "selftest") of an add or del
/// word; null for a word that names none.
const char* scheduleTaskOf(const std::string& word);

#endif  // KQ_CONTROLLERS_CONTROLLER_WORDS_H_
