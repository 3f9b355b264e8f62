/*
 * Builds the text of a command layer failure once, at construction, from a catalogue number, a C
 * text or a composed string. A handler reads it with getMessage(), which changes the stored text,
 * so the object has to be caught or copied as non-const to be read.
 */
#include "core/kq_exception.h"

#include "core/message_catalog.h"

// The full text is looked up here, so a number the catalogue does not have still gives a printable
// exception instead of a second failure.
KQ_Exception::KQ_Exception(int32_t messageNumber)
    : message(MessageCatalog::instance()->getMessage(messageNumber)),
      number(0),
      code(messageNumber) {}

KQ_Exception::KQ_Exception(const char* text) : number(0), code(0) {
  // Tested before the text is read, because neither *text nor a std::string may be given a null
  // pointer.
  if (text == nullptr) {
    message = "Invalid Error Message.";
  } else if (*text == '\0') {
    message = "An Unknown Error Occurred.";
  } else {
    message = text;
  }
}

// Unlike the C text constructor, an empty string stays empty here and prints as a bare newline.
KQ_Exception::KQ_Exception(const std::string& text)
    : message(text), number(0), code(0) {}

KQ_Exception::KQ_Exception() : number(0), code(0) {}

// The parameters hide the members of the same names; inside each pair of parentheses the parameter
// is meant.
KQ_Exception::KQ_Exception(const std::string& message,
                           const std::string& secondText,
                           const std::string& thirdText, int32_t number)
    : message(message),
      secondText(secondText),
      thirdText(thirdText),
      number(number),
      code(0) {}

KQ_Exception::KQ_Exception(const KQ_Exception& other) = default;

KQ_Exception::~KQ_Exception() = default;

std::string KQ_Exception::getMessage() {
  // The newline goes into the member itself, so a second call returns two in front.
  message.insert(0, "\n");
  return message;
}
