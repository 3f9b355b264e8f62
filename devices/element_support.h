// What the enclosure element classes share: how their lines name them,
// the library's error text, the identify check and texts.
#ifndef KQ_DEVICES_ELEMENT_SUPPORT_H_
#define KQ_DEVICES_ELEMENT_SUPPORT_H_

#include <cstdint>
#include <istream>
#include <string>

#include "core/kq_exception.h"
#include "library/api/object_id.h"

class Enclosure;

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

}  // namespace element

#endif  // KQ_DEVICES_ELEMENT_SUPPORT_H_
